// The per-frame state of one button or key: went down this frame, is held,
// went up this frame. A press and a release inside one frame report both Down
// and Up, and the button is not held afterwards, so a quick tap is never lost.
#pragma once

namespace sf {

class ButtonState {
 public:
  /// Starts a new frame: forgets this frame's Down/Up, keeps Held.
  void BeginFrame() { down_ = up_ = false; }
  /// A press while already held (key auto-repeat) changes nothing.
  void Press() {
    if (held_) return;
    held_ = true;
    down_ = true;
  }
  /// A release while not held changes nothing.
  void Release() {
    if (!held_) return;
    held_ = false;
    up_ = true;
  }

  bool Down() const { return down_; }
  bool Held() const { return held_; }
  bool Up() const { return up_; }

 private:
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
};

}  // namespace sf
