/*
 * Walks the UI once in draw order, then judges the controls. During the walk Look measures texts
 * at once but only records controls, visible graphics and full-screen tap takers, because what
 * covers a control is met later in the walk. CheckControl then tests points of each recorded
 * control against those lists and against real raycasts, and notes the names that pass as shown
 * for the required list. The lists hold plain node pointers, so the world must not change while a
 * check runs.
 */
#include "engine/ui/UiLayoutCheck.h"

#include <algorithm>
#include <array>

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
    for (const std::string& name : required_) {
      // Matched by name, so one shown control is enough when several share it. A control that is
      // missing, away, behind a modal panel or itself full-screen is reported alike.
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
  std::vector<Control> controls_;
  std::vector<Modal> modals_;
  std::vector<std::string> shownControls_;
  UiLayoutReport report_;
};

}  // namespace

// For OffScreen, other holds a state rather than an element: "not shown" gives "retryRect is not
// shown", and empty gives "retryRect reaches off screen".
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
  }
  return element;
}

UiLayoutReport CheckLayout(const World& world, std::span<const std::string> required) {
  return Checker(world, required).Run();
}

}  // namespace sf
