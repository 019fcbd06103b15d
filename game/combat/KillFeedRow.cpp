#include "game/combat/KillFeedRow.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/combat/KillFeed.h"
#include "game/match/PlayerNameMarkup.h"

namespace sf {

namespace {
constexpr float kSlideFrom = -20;  // content's anchored Y before it slides in
constexpr float kSlideTo = 20;     // and after it slid out
constexpr float kBgShownAlpha = 0.5f;
const Color kDeathBg{0.7f, 0, 0, 0};  // the player's own death: dark red
const Color kOtherBg{0, 0, 0, 0};

float& RowY(KillFeedRow& r) { return r.anchoredPosition.y; }
float& ContentY(KillFeedRow& r) { return r.containerY; }
float& BgAlpha(KillFeedRow& r) { return r.bgColor.a; }
float& TextAlpha(KillFeedRow& r) { return r.textAlpha; }
float& StrokeAlpha(KillFeedRow& r) { return r.strokeAlpha; }

std::string Colored(Color c, const std::string& markup) {
  return "<color=#" + c.ToHexRGB() + ">" + markup + "</color>";
}
}  // namespace

std::string KillFeedRow::Message(Color byColor, const std::string& by, Color toColor, const std::string& to) {
  return Colored(byColor, PlayerNameMarkup(by)) + "<color=#FFFFFF> killed </color>" +
         Colored(toColor, PlayerNameMarkup(to));
}

void KillFeedRow::Awake() {
  // Listening from the moment the row exists: a row that leaves in the frame
  // this one was made in must move it up too.
  KillFeed::AddOnPosChangeListener(this, &KillFeedRow::PosChanged);
  subscribed_ = KillFeed::Instance() != nullptr;
}

void KillFeedRow::Start() {
  if (mine) {
    mineShown = true;
    if (Node* deco = mineO.Get()) deco->SetActive(true);
  }
  containerY = kSlideFrom;
  bgColor = meDead ? kDeathBg : kOtherBg;
  textAlpha = 0;
  strokeAlpha = 0;
  text = Message(byColor, name01, toColor, name02);
  if (leaving_) return;  // sent out before its first frame: it never shows

  if (auto* tweens = GetWorld().Find<TweenManager>()) {
    Animate(*tweens, ContentY, 0);
    Animate(*tweens, BgAlpha, kBgShownAlpha);
    Animate(*tweens, TextAlpha, 1);
    Animate(*tweens, StrokeAlpha, 1);
  }
  Invoke("SlideOut", kShownFor, [this] { SlideOut(); });
}

void KillFeedRow::SlideOutNow() {
  CancelInvoke("SlideOut");
  SlideOut();
}

void KillFeedRow::SlideOut() {
  if (leaving_) return;
  leaving_ = true;
  auto* tweens = GetWorld().Find<TweenManager>();
  if (!tweens) {
    Leave();
    return;
  }
  Animate(*tweens, ContentY, kSlideTo);
  Animate(*tweens, BgAlpha, 0);
  Animate(*tweens, TextAlpha, 0);
  Handle<KillFeedRow> self(this);
  Animate(*tweens, StrokeAlpha, 0).OnComplete([self] {
    if (KillFeedRow* row = self.Get()) row->Leave();
  });
}

void KillFeedRow::Leave() {
  Unsubscribe();
  KillFeed::RowCleared();
  GetWorld().Destroy(&GetNode());
}

void KillFeedRow::PosChanged() {
  // Moves that overlap add up: the next one starts from where this row is and
  // ends one slot above where the running one would have ended.
  slotY_ = (move_.IsActive() ? slotY_ : anchoredPosition.y) + kSlotHeight;
  move_.Kill();
  if (auto* tweens = GetWorld().Find<TweenManager>()) {
    move_ = Animate(*tweens, RowY, slotY_);
  } else {
    anchoredPosition.y = slotY_;
  }
}

void KillFeedRow::OnDestroy() { Unsubscribe(); }

void KillFeedRow::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  KillFeed::RemoveOnPosChangeListener(this, &KillFeedRow::PosChanged);
}

TweenRef KillFeedRow::Animate(TweenManager& tweens, float& (*field)(KillFeedRow&), float end) {
  Handle<KillFeedRow> self(this);
  return tweens
      .To<float>([self, field] { return field(*self); }, [self, field](const float& v) { field(*self) = v; },
                 end, kSlideDur)
      .SetTarget(this)
      .SetLink([self] { return static_cast<bool>(self); });
}

}  // namespace sf
