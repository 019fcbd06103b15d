// UiEventSystem: turns the pointer (the mouse's primary button, or the first
// finger on a touch screen) into presses on UI controls, once per frame. It
// is a behaviour: put one in the scene (on the main canvas's node, say); it
// serves every canvas of the world. It updates before any game behaviour
// (execution order kExecutionOrder), so when the game's Update asks
// PointerOverUi() or PressOnUi() the answer is about this frame's input, and
// control callbacks (a Button's onClick) run before the game's own Update.
// A second event system in the same world stays idle, with a warning, until
// the first one is gone.
//
// Per frame: the topmost UI graphic under the pointer (UiRaycaster) gives
// PointerOverUi() and the hovered control. A press that begins goes to the
// control under it (UiPointerHandler::OnPointerDown); while held, moves are
// delivered as drags; the end of the press always reaches the same control
// (Up) and clicks it only when it ends over that control. A press inside one
// frame (a quick tap) downs, ups and clicks in that frame. A finger the
// system takes away ends its press without a click. Only one press is
// followed at a time; other fingers are left to the game.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace sf {

class Input;
class World;

class UiEventSystem : public Behaviour {
 public:
  static constexpr int kExecutionOrder = -1000;

  UiEventSystem() { SetExecutionOrder(kExecutionOrder); }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  /// The event system serving this world, or null.
  static UiEventSystem* Of(const World& world);

  /// The pointer is over a UI graphic that takes presses, this frame.
  bool PointerOverUi() const { return overUi_; }
  /// A press that began over the UI is held, or ended this frame.
  bool PressOnUi() const { return pressOnUi_; }
  /// A press is being followed.
  bool IsPressing() const { return pressing_; }
  /// The control under the pointer this frame, or null.
  Behaviour* HoverTarget() const { return hover_.Get(); }
  /// The control the current press belongs to, or null.
  Behaviour* PressTarget() const { return pressing_ ? pressTarget_.Get() : nullptr; }

  /// The selected control (a focused text field), or null.
  Behaviour* Selected() const { return selected_.Get(); }
  /// Selects a control; the one selected before (if another) hears OnDeselect.
  void SetSelected(Behaviour* control);

 private:
  /// This frame's pointer: where it is and what the press did.
  struct PointerFrame {
    Vec2 position;
    bool released = false;       // a followed press ended (before any new press)
    bool canceled = false;       // ... taken away rather than released
    bool pressed = false;        // a press began
    bool releasedAgain = false;  // ... and ended in this same frame
  };
  PointerFrame ReadPointer(const Input& input);
  void Press(Vec2 position);
  void Drag(Vec2 position);
  void Release(Vec2 position, bool canceled);
  /// True when this is the world's event system (taking over when the first one is gone).
  bool IsServing();

  Handle<Behaviour> pressTarget_;
  Handle<Behaviour> hover_;
  Handle<Behaviour> selected_;
  Vec2 pressPosition_, lastPosition_;
  int64_t finger_ = -1;  // the followed finger; -1 for the mouse
  bool pressing_ = false;
  bool overUi_ = false;
  bool pressOnUi_ = false;
  bool warnedIdle_ = false;
};

}  // namespace sf
