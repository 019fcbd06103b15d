// Joystick: steering with one finger anywhere on the screen. It rides on the
// player's spinner and turns the finger's travel since touch-down (in screen
// fractions, no dead zone) into the local position of its child, the mover:
// horizontal travel along local x, vertical travel along local z. Every frame
// the finger is down it hands the mover to the steering handler; lifting the
// finger puts the mover back in the centre in that same frame. It does
// nothing until it has a spinner to follow, ignores presses that land on a UI
// control, and switches multi-touch off so only the first finger counts. It
// steers the spinner the world's SteeringInput is asked to steer, and tells
// the world's SteeringDrags listeners when the steering finger moves.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProvidedInstance.h"
#include "game/match/MatchLinks.h"
#include "game/match/SteeringDrags.h"

namespace sf {

class Input;

class Joystick final : public Behaviour, public SteeringInput, public SteeringDrags {
 public:
  /// Pointer depth of the viewport positions.
  static constexpr float kDepth = 5;

  static Joystick* Instance() { return instance.Get(); }
  /// Replaces the steering handler of the live joystick.
  static void OnSwerve(std::function<void(Node& mover)> handler);
  /// The spinner the live joystick follows and steers (nullptr: none).
  static void SetTarget(Node* target);
  /// The live joystick's mover, or nullptr.
  static Node* Mover();

  bool isPressed = false;
  Vec3 lastMousePos;                        ///< last pointer position in viewport fractions, z = kDepth
  Handle<Node> mover;                       ///< the marker; a child made at creation when the scene sets none
  Handle<Node> target;                      ///< the player's spinner
  std::function<void(Node& mover)> OnDrag;  ///< called every frame while pressed
  bool aimLock = false;                     ///< the finger does not move the mover; OnDrag still runs

  void SteerTarget(Node& spinner) override { SetTarget(&spinner); }
  void AddDragListener(ListenerKey key, std::function<void()> listener) override {
    fingerMoved_.Add(key, std::move(listener));
  }
  void RemoveDragListener(const ListenerKey& key) override { fingerMoved_.Remove(key); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline ProvidedInstance<Joystick> instance;
  /// The pointer in viewport fractions at depth kDepth.
  static Vec3 PointerViewport(const Input& input);
  static bool PressedThisFrame(const Input& input);
  static bool ReleasedThisFrame(const Input& input);

  EventList<> fingerMoved_;
};

}  // namespace sf
