/*
 * Looks up a spinner's named children once and then works on them through handles, so a child that
 * is missing or destroyed is passed over. Find has to run first; ShowBody then puts a model on the
 * rig and records it in gfx, which FreezeBody, HideBody and Inside act on. FreezeBody and HideBody
 * both turn the live collider off, and nothing here turns it on again, so bringing a spinner back
 * into play is up to the caller. The splash and growth effects need only the root node.
 */
#include "game/combat/SpinnerParts.h"

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/combat/SpinnerInside.h"
#include "game/match/K.h"

namespace sf {

namespace {
const Quat kModelTurn = Quat::AngleAxis(-90, Vec3::Right());  // the model's Z axis points up

/// The model's own collider and rigid body: those on the model node, not the spinner's.
Collider* ModelCollider(Node& model) { return model.GetBehaviour<Collider>(); }
Rigidbody* ModelBody(Node& model) { return model.GetBehaviour<Rigidbody>(); }
}  // namespace

void SpinnerParts::Find(Node& root) {
  if (Node* n = root.Find("Collider")) gfxCol = n->GetBehaviour<Collider>();
  spinnerRig = root.Find("SpinnerRig");
  crown = root.Find("Crown");
  if (Node* n = root.Find("Trail")) trail = n->GetBehaviour<TrailRenderer>();
  fireTrail01 = root.Find("FireTrail01");
  fireTrail02 = root.Find("FireTrail02");
  fireTrail03 = root.Find("FireTrail03");
}

Color SpinnerParts::ShowBody(Node& root, const Prefab& model, const std::optional<Palette>& colors) {
  World& world = root.GetWorld();
  Node* rig = spinnerRig.Get();
  // The rig is levelled before the new body is built, because the body is given a world rotation.
  // Built under a leaning rig, it would get a local turn that cancels the lean. The lean is put
  // back at the end and then tilts rig and body together.
  if (rig) rig->SetLocalRotation(Quat{});
  if (Node* old = gfx.Get()) {
    // Out of the tree at once, so nothing finds the old body before it goes.
    old->SetActive(false);
    world.Destroy(old);
  }
  // From here until the new body is stored, no method can reach the old one through gfx.
  gfx.Reset();
  Node& body = world.Instantiate(model, root.Position(), kModelTurn, rig ? rig : &root);
  Color primary = Color::White();
  if (SpinnerInside* inside = body.GetBehaviour<SpinnerInside>()) {
    if (colors) inside->SetColors(*colors, trail.Get(), FireTrails());
    // Read even when no colours were given, so the result is then the model's own main colour.
    primary = inside->GetPrimaryColor();
  }
  // The model carries the root's tag until FreezeBody clears it.
  body.SetTag(root.Tag());
  gfx = &body;
  if (rig) rig->SetLocalRotation(Quat::AngleAxis(kRigLean, Vec3::Right()));
  return primary;
}

SpinnerInside* SpinnerParts::Inside() const {
  Node* body = gfx.Get();
  return body ? body->GetBehaviour<SpinnerInside>() : nullptr;
}

ParticleSystem* SpinnerParts::Particles(const Handle<Node>& node) const {
  Node* n = node.Get();
  return n ? n->GetBehaviourInChildren<ParticleSystem>(true) : nullptr;
}

std::vector<ParticleSystem*> SpinnerParts::FireTrails() const {
  std::vector<ParticleSystem*> out;
  for (const Handle<Node>* h : {&fireTrail01, &fireTrail02, &fireTrail03})
    if (ParticleSystem* p = Particles(*h)) out.push_back(p);
  return out;
}

void SpinnerParts::PlayFireTrail(int which) {
  // Any number other than 2 or 3 plays the first trail.
  const Handle<Node>& node = which == 3 ? fireTrail03 : which == 2 ? fireTrail02 : fireTrail01;
  Node* n = node.Get();
  if (!n) return;
  // The object is activated before its particles are started, since StopFireTrails stops the
  // particles but leaves activation alone.
  n->SetActive(true);
  if (ParticleSystem* p = Particles(node)) p->Play();
}

void SpinnerParts::StopFireTrails() {
  for (ParticleSystem* p : FireTrails()) p->Stop();
}

void SpinnerParts::FreezeBody(Rigidbody& rb) {
  rb.SetVelocity(Vec3::Zero());
  // Only the position is frozen, so the body can still rotate.
  rb.constraints = RigidbodyConstraints::FreezePosition;
  // The colliders change places: the live one goes off here and the model's own comes on below.
  if (Collider* live = gfxCol.Get()) live->SetEnabled(false);
  Node* body = gfx.Get();
  if (!body) return;
  // Without its tag the fallen model no longer matches checks for the spinner's tag.
  body->SetTag(K::Tag::Untagged);
  if (Collider* own = ModelCollider(*body)) own->SetEnabled(true);
  if (Rigidbody* own = ModelBody(*body)) {
    own->isKinematic = false;
    own->constraints = RigidbodyConstraints::FreezePosition;
  }
  if (SpinnerInside* inside = body->GetBehaviour<SpinnerInside>()) inside->StopRotation();
}

void SpinnerParts::HideBody() {
  if (Node* body = gfx.Get())
    if (auto* renderer = body->GetBehaviourInChildren<MeshRenderer>(true)) renderer->SetEnabled(false);
  if (Collider* live = gfxCol.Get()) live->SetEnabled(false);
}

void SpinnerParts::Splash(Node& root, const Prefab& splashEffect) {
  Vec3 at = root.Position();
  Node* splash =
      Spawn(root.GetWorld(), splashEffect, {at.x, kSplashHeight, at.z}, Quat::Euler({-90, 0, -180}));
  if (splash) splash->SetLocalScale(root.LocalScale());
}

void SpinnerParts::Grow(Node& root, const Prefab& sizeIncreaseEffect, int value) {
  World& world = root.GetWorld();
  Vec3 at = root.TransformPoint(kGrowthEffectOffset);
  Spawn(world, sizeIncreaseEffect, at, Quat::AngleAxis(-90, Vec3::Right()), &root);
  // The extra 1 makes a kill worth 0 still count as one unit. A value of 2 gives 3 units, which
  // adds 0.6 to x and z and 0.42 to y.
  float units = static_cast<float>(value + 1);
  Vec3 target = root.LocalScale() + kGrowthPerUnit * units;
  if (auto* tweens = world.Find<TweenManager>()) {
    ScaleTo(*tweens, root, target, kGrowthTime);
  } else {
    // Without a tween manager the spinner takes its full new size at once.
    root.SetLocalScale(target);
  }
}

Node* SpinnerParts::Spawn(World& world, const Prefab& prefab, Vec3 position, Quat rotation, Node* parent) {
  if (!prefab.build) return nullptr;
  return &world.Instantiate(prefab, position, rotation, parent);
}

}  // namespace sf
