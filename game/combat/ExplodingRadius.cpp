/*
 * Gives a node a short life as a trigger sphere that passes explosions on. Awake makes sure the
 * trigger collider exists, Start sets the growth tween whose end destroys the node, and
 * OnTriggerEnter hands a contact to the touched spinner's own Explode.
 */
#include "game/combat/ExplodingRadius.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/combat/EnemyScript.h"
#include "game/combat/PlayerScript.h"
#include "game/match/K.h"

namespace sf {

void ExplodingRadius::Awake() {
  auto* sphere = GetNode().GetBehaviour<SphereCollider>();
  if (!sphere) sphere = &GetNode().AddBehaviour<SphereCollider>();
  sphere->isTrigger = true;
}

void ExplodingRadius::Start() {
  Node& blast = GetNode();
  auto* tweens = GetWorld().Find<TweenManager>();
  if (!tweens) {
    // Without a tween manager the blast does not grow but still lasts the same 0.5 s.
    GetWorld().Destroy(&blast, kLifetime);
    return;
  }
  // The tween's callback holds a handle, since the node may be gone before the tween ends.
  Handle<Node> self = &blast;
  World* world = &GetWorld();
  ScaleTo(*tweens, blast, blast.LocalScale() * kGrowth, kLifetime).OnComplete([self, world] {
    if (Node* n = self.Get()) world->Destroy(n);
  });
}

void ExplodingRadius::OnTriggerEnter(Collider& other) {
  Node& node = other.GetNode();
  // The tag is read from the collider's node but the script from its parent, so a collider without
  // a parent is ignored.
  Node* spinner = node.Parent();
  if (!spinner) return;
  if (node.CompareTag(K::Tag::Enemy)) {
    if (auto* bot = spinner->GetBehaviour<EnemyScript>()) bot->Explode();
  } else if (node.CompareTag(K::Tag::Player)) {
    if (auto* player = spinner->GetBehaviour<PlayerScript>()) player->Explode();
  }
}

}  // namespace sf
