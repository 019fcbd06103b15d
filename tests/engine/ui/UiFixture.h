// UiFixture: a world with the services the UI reads (Input on a 1080x1920
// screen, so canvas units are pixels unless a test changes the size, and a
// tween manager stepped in the late frame), an event system, and helpers to
// build rects and to feed scripted input frame by frame as the app loop does.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"

namespace sf {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const UiRect& r, std::ostream* os) {
  *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}
}  // namespace sf

namespace sf::test {

inline ::testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

inline ::testing::AssertionResult Near(const UiRect& actual, const UiRect& expected,
                                       float tolerance = 0.01f) {
  if (Near(actual.Min(), expected.Min(), tolerance) && Near(actual.Size(), expected.Size(), tolerance))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "{" << actual.x << ", " << actual.y << ", " << actual.width << ", "
                                       << actual.height << "} is not {" << expected.x << ", " << expected.y
                                       << ", " << expected.width << ", " << expected.height << "}";
}

class UiFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  UiFixture() {
    input.SetScreenSize(1080, 1920);
    world.SetService<Input>(&input);
    world.SetService<TweenManager>(&tweens);
    world.AddSystem(&driver);
    events = &world.CreateNode("EventSystem").AddBehaviour<UiEventSystem>();
  }

  Canvas& MakeCanvas(std::string name = "Canvas", int sortOrder = 0) {
    Canvas& canvas = world.CreateNode(std::move(name)).AddBehaviour<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
  }
  /// A rect with point anchors at `anchor`, its pivot at the centre unless given.
  RectTransform& MakeRect(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                          Vec2 pivot = {0.5f, 0.5f}) {
    RectTransform& rect = parent.CreateChild(std::move(name)).AddBehaviour<RectTransform>();
    rect.Place(anchor, pivot, position, size);
    return rect;
  }
  /// A white image of `size` whose centre is `center` canvas units from the parent's bottom-left.
  UiImage& MakeImage(Node& parent, std::string name, Vec2 center, Vec2 size) {
    RectTransform& rect = MakeRect(parent, std::move(name), {0, 0}, center, size);
    return rect.GetNode().AddBehaviour<UiImage>();
  }

  /// Steps frames the way the app does: scripted events, Input, then the world (tweens in its late frame).
  void Step(int frames = 1, double seconds = kFrame) {
    for (int i = 0; i < frames; ++i) {
      std::vector<InputEvent> pending;
      script.Poll(pending);
      input.BeginFrame(pending);
      world.Frame(seconds);
    }
  }
  /// Runs every scripted frame.
  void RunScript() {
    while (script.Pending() > 0) Step();
  }
  static Vec2 CenterOf(const Node& node) { return FrameOf(node).ScreenCenter(); }

  struct TweenDriver final : WorldSystem {
    explicit TweenDriver(TweenManager& t) : tweens(t) {}
    void LateFrame(float scaledDt, float unscaledDt) override { tweens.Update(scaledDt, unscaledDt); }
    TweenManager& tweens;
  };

  Input input;
  ScriptedInput script;
  TweenManager tweens;
  TweenDriver driver{tweens};
  World world;
  UiEventSystem* events = nullptr;
};

}  // namespace sf::test
