#include "game/combat/KillFeedRow.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/combat/KillFeed.h"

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

/// A name as plain text: '<' and '>' (which would open or close a tag) and control characters
/// (which would break the one-line row) become look-alikes and spaces.
std::string PlainName(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (c == '<') {
      out += "\u2039";
    } else if (c == '>') {
      out += "\u203A";
    } else if (u < 0x20 || u == 0x7F) {
      out += ' ';
    } else {
      out += c;
    }
  }
  if (out != name) Log::Warnf("Kill feed: the name '{}' holds tag or control characters; shown as '{}'", name, out);
  return out;
}

std::string Colored(Color c, const std::string& plain) {
  return "<color=#" + c.ToHexRGB() + ">" + plain + "</color>";
}
}  // namespace

std::string KillFeedRow::Message(Color byColor, const std::string& by, Color toColor, const std::string& to) {
  return Colored(byColor, PlainName(by)) + "<color=#FFFFFF> killed </color>" + Colored(toColor, PlainName(to));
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

  if (auto* tweens = GetWorld().Find<TweenManager>()) {
    Animate(*tweens, ContentY, 0);
    Animate(*tweens, BgAlpha, kBgShownAlpha);
    Animate(*tweens, TextAlpha, 1);
    Animate(*tweens, StrokeAlpha, 1);
  }
  Invoke("SlideOut", kShownFor, [this] { SlideOut(); });
}

void KillFeedRow::SlideOut() {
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
      .To<float>([self, field] { return field(*self); }, [self, field](const float& v) { field(*self) = v; }, end,
                 kSlideDur)
      .SetTarget(this)
      .SetLink([self] { return static_cast<bool>(self); });
}

}  // namespace sf
