/*
 * Builds tweens whose getter and setter read and write one transform property of a node. Each
 * function captures the node as a raw pointer, creates the tween through the TweenManager and
 * passes it to Bind, which sets the target and the life link. The world and local variants differ
 * only in the accessors they use.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/core/Handle.h"

namespace sf {

namespace {
/// Binds a tween to the node: target for KillTarget, link for its life.
TweenRef Bind(TweenRef tween, Node& node) {
  // The link holds its own copy of the handle and reports whether the node still exists. The
  // getters and setters do not check their raw pointer, so a tween made here without Bind could
  // reach a destroyed node.
  Handle<Node> handle(&node);
  return tween.SetTarget(&node).SetLink([handle] { return static_cast<bool>(handle); });
}
}  // namespace

TweenRef MoveTo(TweenManager& tweens, Node& node, Vec3 worldEnd, float duration) {
  Node* n = &node;
  return Bind(tweens.To<Vec3>([n] { return n->Position(); }, [n](const Vec3& v) { n->SetPosition(v); },
                              worldEnd, duration),
              node);
}

TweenRef LocalMoveTo(TweenManager& tweens, Node& node, Vec3 localEnd, float duration) {
  Node* n = &node;
  return Bind(tweens.To<Vec3>([n] { return n->LocalPosition(); },
                              [n](const Vec3& v) { n->SetLocalPosition(v); }, localEnd, duration),
              node);
}

TweenRef RotateTo(TweenManager& tweens, Node& node, Quat worldEnd, float duration) {
  Node* n = &node;
  return Bind(tweens.To<Quat>([n] { return n->Rotation(); }, [n](const Quat& q) { n->SetRotation(q); },
                              worldEnd, duration),
              node);
}

TweenRef LocalRotateTo(TweenManager& tweens, Node& node, Quat localEnd, float duration) {
  Node* n = &node;
  return Bind(tweens.To<Quat>([n] { return n->LocalRotation(); },
                              [n](const Quat& q) { n->SetLocalRotation(q); }, localEnd, duration),
              node);
}

TweenRef LocalEulerTo(TweenManager& tweens, Node& node, Vec3 localEulerEnd, float duration) {
  Node* n = &node;
  // The angles live in the tween, not in the node, so 720 degrees stay 720.
  auto angles = std::make_shared<Vec3>(n->LocalEulerAngles());
  // Getter and setter share one Vec3 that lives as long as either lambda. It is filled when
  // LocalEulerTo is called, so a rotation made between that call and the tween's start is not
  // picked up. Going from 0 to 720, the halfway value of a linear tween is 360, which an
  // orientation alone could not tell from 0.
  return Bind(tweens.To<Vec3>([angles] { return *angles; },
                              [n, angles](const Vec3& v) {
                                *angles = v;
                                // Replaces the node's whole local rotation, so anything else
                                // turning the node meanwhile is overwritten.
                                n->SetLocalEulerAngles(v);
                              },
                              localEulerEnd, duration),
              node);
}

TweenRef ScaleTo(TweenManager& tweens, Node& node, Vec3 localEnd, float duration) {
  Node* n = &node;
  return Bind(tweens.To<Vec3>([n] { return n->LocalScale(); }, [n](const Vec3& v) { n->SetLocalScale(v); },
                              localEnd, duration),
              node);
}

TweenRef ScaleTo(TweenManager& tweens, Node& node, float uniformEnd, float duration) {
  return ScaleTo(tweens, node, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

TweenRef ShakePosition(TweenManager& tweens, Random& random, Node& node, float duration, Vec3 strength,
                       int vibrato, float randomness, bool fadeOut) {
  Node* n = &node;
  // Works on the local position, so the shake is relative to the parent.
  return Bind(tweens.ShakePosition(
                  random, [n] { return n->LocalPosition(); }, [n](const Vec3& v) { n->SetLocalPosition(v); },
                  duration, strength, vibrato, randomness, fadeOut),
              node);
}

}  // namespace sf
