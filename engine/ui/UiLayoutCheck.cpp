#include "engine/ui/UiLayoutCheck.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTreeWalker.h"

namespace sf {

namespace {

constexpr float kSlack = 1;      // screen pixels: rounding, not a fault
constexpr float kFaint = 0.02f;  // an alpha below this shows nothing a player sees
// Fractions of a control's rect: the centre and the corners of its middle half. A rect 200 wide is
// probed at 50, 100 and 150 from its left edge.
constexpr std::array<Vec2, 5> kTapPoints{
    {{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}};

/// A graphic as drawn: where it shows on screen (a text: its text block, not its box).
struct Drawn {
  const Node* node;
  UiFrame shape;
};

/// A text on screen and how many graphics were drawn before it.
struct DrawnText {
  Drawn text;
  size_t drawnBefore;
};

/// A full-screen element that takes taps (a modal panel's dimmer or backdrop).
struct Modal {
  const Node* node;
  size_t drawnBefore;
};

struct Control {
  const Node* node;
  UiFrame frame;
  // Also the index in drawn_ where DrawnOver starts its scan.
  size_t drawnBefore;  // graphics drawn before the control's own node
};

bool IsAtOrBelow(const Node& node, const Node& top) { return &node == &top || node.IsChildOf(top); }

/// Two rects as drawn (each scaled and rotated its own way) share more than a sliver: no edge of
/// either separates them, the separating-axis test for two parallelograms.
bool Overlap(const UiFrame& a, const UiFrame& b) {
  const std::array<Vec2, 4> ca = a.ScreenCorners(), cb = b.ScreenCorners();
  const std::array<Vec2, 4> axes{
      Vec2{ca[1].x - ca[0].x, ca[1].y - ca[0].y}, Vec2{ca[3].x - ca[0].x, ca[3].y - ca[0].y},
      Vec2{cb[1].x - cb[0].x, cb[1].y - cb[0].y}, Vec2{cb[3].x - cb[0].x, cb[3].y - cb[0].y}};
  for (Vec2 edge : axes) {
    float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
    if (length < kSlack) return false;  // a squashed rect shows nothing to overlap
    Vec2 normal{-edge.y / length, edge.x / length};
    auto project = [normal](const std::array<Vec2, 4>& corners) {
      float lo = corners[0].x * normal.x + corners[0].y * normal.y, hi = lo;
      for (Vec2 p : corners) {
        float d = p.x * normal.x + p.y * normal.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
      }
      return std::array<float, 2>{lo, hi};
    };
    auto [aLo, aHi] = project(ca);
    auto [bLo, bHi] = project(cb);
    if (std::min(aHi, bHi) - std::max(aLo, bLo) <= kSlack) return false;
  }
  return true;
}

bool CoversScreen(const UiRect& r, Vec2 screen) {
  return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= screen.x - kSlack &&
         r.y + r.height >= screen.y - kSlack;
}

enum class Placement { Inside, Partly, Away };

// Slack widens the screen for Inside, while Away is tested on the bare screen. On a screen 1080
// wide, a rect from -1 to 1081 is Inside and one from -2 to 1081 is Partly.
Placement PlaceOnScreen(const UiRect& r, Vec2 screen) {
  UiRect inner{-kSlack, -kSlack, screen.x + 2 * kSlack, screen.y + 2 * kSlack};
  if (!r.Overlaps({0, 0, screen.x, screen.y})) return Placement::Away;
  bool inside = r.x >= inner.x && r.y >= inner.y && r.x + r.width <= inner.x + inner.width &&
                r.y + r.height <= inner.y + inner.height;
  return inside ? Placement::Inside : Placement::Partly;
}

bool TakesTaps(const Node& node) {
  bool surface = false;
  UiTreeWalker::ForEach<UiGraphic>(
      node, [&](const UiGraphic& g) { surface = surface || (g.Enabled() && g.raycastTarget); });
  return surface;
}

// Asks for an enabled handler, not an interactable one, so a control whose IsInteractable is false
// still counts.
bool IsControl(const Node& node) {
  for (const auto& b : node.Behaviours())
    if (!b->IsDestroying() && b->Enabled() && UiRaycaster::AsHandler(b.get())) return true;
  return false;
}

class Checker {
 public:
  // The span is kept, not copied: the caller's strings must outlive Run.
  Checker(const World& world, std::span<const std::string> required) : world_(world), required_(required) {
    const Input* input = world.Find<Input>();
    screen_ = input ? input->ScreenSize() : Input::kDefaultScreenSize;
  }

  UiLayoutReport Run() {
    UiTreeWalker::Walk(world_, [&](const UiVisit& visit) { Look(visit); });
    for (const Control& control : controls_) CheckControl(control);
    CheckTextsApart();
    for (const std::string& name : required_) {
      if (!std::count(shownControls_.begin(), shownControls_.end(), name))
        report_.issues.push_back({UiLayoutIssue::Kind::OffScreen, name, "not shown"});
    }
    return std::move(report_);
  }

 private:
  void Look(const UiVisit& visit) {
    const Node& node = visit.node;
    // Recorded before this node's own graphics join drawn_, so the scan for covers meets them and
    // has to skip them itself.
    if (visit.blocksRaycasts && IsControl(node) && TakesTaps(node) && visit.alpha > kFaint)
      controls_.push_back({&node, visit.frame, drawn_.size()});
    UiTreeWalker::ForEach<UiGraphic>(node, [&](const UiGraphic& graphic) {
      if (graphic.Enabled() && graphic.raycastTarget && visit.interactable && visit.blocksRaycasts &&
          CoversScreen(visit.frame.ScreenBounds(), screen_))
        modals_.push_back({&node, drawn_.size()});  // even a clear one takes every tap
      if (!graphic.Enabled() || graphic.DrawColor(visit.alpha).a < kFaint) return;
      UiFrame shape = visit.frame;
      if (const auto* text = dynamic_cast<const UiText*>(&graphic)) {
        if (text->text.empty()) return;
        shape.rect = text->TextBoundsIn(visit.frame.rect);
        CheckText(*text, visit.frame, shape);
      }
      // Left out because a full-screen graphic holds practically every tap point and would be
      // named as the cover of whatever lies under it.
      if (!CoversScreen(shape.ScreenBounds(), screen_)) drawn_.push_back({&node, shape});
    });
  }

  void CheckText(const UiText& text, const UiFrame& box, const UiFrame& shape) {
    const std::string& name = text.GetNode().Name();
    Placement placed = PlaceOnScreen(shape.ScreenBounds(), screen_);
    if (placed == Placement::Away) return;  // slid away with its screen
    ++report_.texts;
    UiText::Fitting fit = text.FittingIn(box.rect.Size());
    if (!fit.fits) report_.issues.push_back({UiLayoutIssue::Kind::Overflow, name, {}});
    if (fit.wrapped) report_.issues.push_back({UiLayoutIssue::Kind::Wrapped, name, {}});
    if (fit.cut) report_.cut.push_back(name);
    if (placed == Placement::Partly) report_.issues.push_back({UiLayoutIssue::Kind::OffScreen, name, {}});
    texts_.push_back({{&text.GetNode(), shape}, drawn_.size()});
  }

  /// Every text drawn over another one (not its own parent's or child's) runs into it.
  void CheckTextsApart() {
    for (size_t top = 0; top < texts_.size(); ++top) {
      for (size_t under = 0; under < top; ++under) {
        const Drawn& a = texts_[top].text;
        const Drawn& b = texts_[under].text;
        if (IsAtOrBelow(*a.node, *b.node) || b.node->IsChildOf(*a.node)) continue;
        if (ModalBetween(texts_[under], texts_[top]) || HiddenByPanelOf(texts_[under], texts_[top])) continue;
        if (Overlap(a.shape, b.shape))
          report_.issues.push_back({UiLayoutIssue::Kind::Overlap, a.node->Name(), b.node->Name()});
      }
    }
  }

  void CheckControl(const Control& control) {
    const std::string& name = control.node->Name();
    Placement placed = PlaceOnScreen(control.frame.ScreenBounds(), screen_);
    if (placed == Placement::Away || CoversScreen(control.frame.ScreenBounds(), screen_)) return;
    if (BehindModal(control)) return;
    std::string cover;
    // A tap can be lost in two ways: the raycast finds another element that takes it, and
    // DrawnOver finds one that merely hides the spot. The first name found is kept, but the loop
    // goes on, since a later point may hit a full-screen panel and drop the control from the
    // report.
    for (Vec2 at : kTapPoints) {
      Vec2 p = control.frame.toScreen.Apply(control.frame.rect.PointAt(at));
      UiHit hit = UiRaycaster::Raycast(world_, p);
      // A hit on the control's own children, such as a label, counts as its own tap; a point that
      // hits nothing is not reported by itself.
      if (hit && !IsAtOrBelow(hit.graphic->GetNode(), *control.node)) {
        UiFrame hitFrame = FrameOf(hit.graphic->GetNode());
        if (CoversScreen(hitFrame.ScreenBounds(), screen_)) return;  // behind a modal panel
        if (cover.empty()) cover = hit.graphic->GetNode().Name();
      }
      if (cover.empty()) cover = DrawnOver(control, p);
    }
    ++report_.controls;
    shownControls_.push_back(name);
    if (placed == Placement::Partly) report_.issues.push_back({UiLayoutIssue::Kind::OffScreen, name, {}});
    if (!cover.empty()) report_.issues.push_back({UiLayoutIssue::Kind::Covered, name, cover});
  }

  /// A graphic that `top` sits on (its panel or button) is drawn over `under`, hiding it.
  bool HiddenByPanelOf(const DrawnText& under, const DrawnText& top) const {
    for (size_t i = under.drawnBefore + 1; i < top.drawnBefore && i < drawn_.size(); ++i) {
      const Drawn& d = drawn_[i];
      if (IsAtOrBelow(*top.text.node, *d.node) && !IsAtOrBelow(*under.text.node, *d.node) &&
          Overlap(d.shape, under.text.shape))
        return true;
    }
    return false;
  }

  /// A modal panel's full-screen backdrop is drawn over `under` and under `top`: `under` is behind it.
  bool ModalBetween(const DrawnText& under, const DrawnText& top) const {
    for (const Modal& modal : modals_) {
      if (modal.drawnBefore > under.drawnBefore && modal.drawnBefore <= top.drawnBefore &&
          !IsAtOrBelow(*under.text.node, *modal.node))
        return true;
    }
    return false;
  }

  /// A full-screen element that takes taps is drawn above the control (not its own panel's).
  bool BehindModal(const Control& control) const {
    for (const Modal& modal : modals_) {
      if (modal.drawnBefore < control.drawnBefore) continue;
      if (!IsAtOrBelow(*modal.node, *control.node) && !control.node->IsChildOf(*modal.node)) return true;
    }
    return false;
  }

  /// The first element drawn above the control (outside it) that shows at `p`.
  std::string DrawnOver(const Control& control, Vec2 p) const {
    for (size_t i = control.drawnBefore; i < drawn_.size(); ++i) {
      const Drawn& d = drawn_[i];
      if (IsAtOrBelow(*d.node, *control.node) || control.node->IsChildOf(*d.node)) continue;
      if (d.shape.Contains(p)) return d.node->Name();
    }
    return {};
  }

  const World& world_;
  std::span<const std::string> required_;
  Vec2 screen_;
  std::vector<Drawn> drawn_;
  std::vector<DrawnText> texts_;  // the texts on screen, in drawing order
  std::vector<Control> controls_;
  std::vector<Modal> modals_;
  std::vector<std::string> shownControls_;
  UiLayoutReport report_;
};

}  // namespace

std::string UiLayoutIssue::Describe() const {
  switch (kind) {
    case Kind::Overflow:
      return element + " overflows its box";
    case Kind::Wrapped:
      return element + " wraps in a box one line tall";
    case Kind::OffScreen:
      return element + (other.empty() ? " reaches off screen" : " is " + other);
    case Kind::Covered:
      return element + " is covered by " + other;
    case Kind::Overlap:
      return element + " overlaps " + other;
  }
  return element;
}

UiLayoutReport CheckLayout(const World& world, std::span<const std::string> required) {
  return Checker(world, required).Run();
}

}  // namespace sf
