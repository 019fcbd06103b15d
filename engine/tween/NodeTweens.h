// Tweens of scene nodes: move, rotate, scale and shake a node's transform.
// Each tween carries the node as its target (TweenManager::KillTarget(&node))
// and is linked to the node's life, so it dies silently once the node is gone.
#pragma once

#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"

namespace sf {

TweenRef MoveTo(TweenManager& tweens, Node& node, Vec3 worldEnd, float duration);
TweenRef LocalMoveTo(TweenManager& tweens, Node& node, Vec3 localEnd, float duration);
/// Turns the node's world rotation to `worldEnd` along the shortest arc.
TweenRef RotateTo(TweenManager& tweens, Node& node, Quat worldEnd, float duration);
TweenRef LocalRotateTo(TweenManager& tweens, Node& node, Quat localEnd, float duration);
/// Animates the local Euler angles (degrees) component by component, so turns past 180 degrees
/// (a spinning wheel) go the long way as asked.
TweenRef LocalEulerTo(TweenManager& tweens, Node& node, Vec3 localEulerEnd, float duration);
TweenRef ScaleTo(TweenManager& tweens, Node& node, Vec3 localEnd, float duration);
TweenRef ScaleTo(TweenManager& tweens, Node& node, float uniformEnd, float duration);
/// Shakes the node's local position around where it is now; ends exactly there.
TweenRef ShakePosition(TweenManager& tweens, Random& random, Node& node, float duration, Vec3 strength,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

}  // namespace sf
