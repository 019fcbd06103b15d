/*
 * Turns each kill into a row under the canvas, or under the feed's own node when no canvas is set.
 * The static calls go through the live instance and do nothing to the scene without one. Kill
 * takes the slot at posY and moves posY down; a leaving row calls RowCleared, which gives the slot
 * back and tells the remaining rows to move up.
 */
#include "game/combat/KillFeed.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/combat/KillFeedRow.h"

namespace sf {

void KillFeed::Awake() {
  GetWorld().Provide<KillFeed>(*this, this);
  GetWorld().Provide<KillFeedView>(*this, static_cast<KillFeedView*>(this));
}

void KillFeed::OnDestroy() {
  GetWorld().Withdraw<KillFeedView>(*this);
  GetWorld().Withdraw<KillFeed>(*this);
}

void KillFeed::SetQuiet(bool quiet) {
  quiet_ = quiet;
  if (!quiet) return;
  Node* parent = canvas.Get();
  if (!parent) parent = &GetNode();
  for (size_t i = 0; i < parent->ChildCount(); ++i)
    if (auto* row = parent->GetChild(i)->GetBehaviour<KillFeedRow>()) row->SlideOutNow();
}

void KillFeed::Kill(Color byColor, const std::string& by, Color toColor, const std::string& to, bool mine,
                    bool meDead) {
  KillFeed* feed = Instance();
  if (!feed) {
    Log::Debugf("Kill feed: no feed in this scene for '{}' killed '{}'", Log::Shortened(by),
                Log::Shortened(to));
    return;
  }
  if (feed->quiet_) {
    Log::Debugf("Kill feed: quiet behind the end screen; '{}' killed '{}' posts no row", Log::Shortened(by),
                Log::Shortened(to));
    return;
  }
  if (!feed->killFeedPrefab.build) {
    Log::Warn("Kill feed: no row template set; the kill is not shown");
    return;
  }
  Node* parent = feed->canvas.Get();
  if (!parent) parent = &feed->GetNode();
  World& world = feed->GetWorld();
  Node& rowNode = world.Instantiate(feed->killFeedPrefab, parent);
  rowNode.SetLocalScale(Vec3::One());
  KillFeedRow* row = rowNode.GetBehaviour<KillFeedRow>();
  if (!row) {
    Log::Warnf("Kill feed: the row template '{}' has no KillFeedRow; the kill is not shown",
               feed->killFeedPrefab.name);
    // Every early exit comes before posY changes, so a kill that shows no row leaves no gap.
    world.Destroy(&rowNode);
    return;
  }
  row->anchoredPosition = Vec2{0, static_cast<float>(feed->posY)};
  row->name01 = by;
  row->byColor = byColor;
  row->name02 = to;
  row->toColor = toColor;
  row->mine = mine;
  row->meDead = meDead;
  // From -100, two rows stand at -100 and -200 and posY is -300; when the first leaves, posY
  // returns to -200 and the second row moves to -100.
  feed->posY -= static_cast<int>(KillFeedRow::kSlotHeight);
}

void KillFeed::RowCleared() {
  KillFeed* feed = Instance();
  if (!feed) return;
  feed->posY += static_cast<int>(KillFeedRow::kSlotHeight);
  feed->OnPosChanged.Invoke();
}

}  // namespace sf
