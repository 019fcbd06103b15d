// WebEventSource: the page's input as the game's raw events. Fingers on the
// canvas arrive as touches (their ids as the browser numbers them), the mouse
// as pointer events, keys and typed characters from the window. Positions are
// turned into drawable pixels with y up, as every backend hands them over.
// Touches are taken with preventDefault, so the page neither scrolls nor zooms
// under a drag and the browser synthesises no mouse events from them (a tap
// must not press twice). A hidden page or a window that loses focus releases
// everything held, as a desktop window losing focus does. While the game edits
// a text field, a hidden text box of the page holds the focus, so a phone
// shows its on-screen keyboard; what is typed into it arrives as text (and
// deletions as Backspace), whichever keyboard typed it.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/InputSource.h"

namespace sf {

class WebCanvas;

class WebEventSource final : public InputSource {
 public:
  explicit WebEventSource(const WebCanvas& canvas);
  ~WebEventSource() override;
  WebEventSource(const WebEventSource&) = delete;
  WebEventSource& operator=(const WebEventSource&) = delete;

  void Poll(std::vector<InputEvent>& out) override;
  void SetTextEntry(bool editing) override;

  /// The page became visible and focused (true) or hidden or blurred (false).
  std::function<void(bool)> onFocus;

  // Called by the browser's event handlers.
  void Push(InputEvent event);
  void Focus(bool focused);
  /// A point of the canvas in CSS pixels from its top-left, as the game's pixels.
  Vec2 FromCss(double x, double y) const;

 private:
  const WebCanvas& canvas_;
  std::vector<InputEvent> queue_;
  bool focused_ = true;
  bool textEntry_ = false;
};

}  // namespace sf
