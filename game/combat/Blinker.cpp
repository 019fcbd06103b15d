/*
 * Pulses the node's scale with two chained tweens: the grow half's completion starts the shrink
 * half, whose completion calls Anim again.
 */
#include "game/combat/Blinker.h"

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"

namespace sf {

void Blinker::OnEnable() { start = true; }

void Blinker::OnDisable() { start = false; }

void Blinker::Start() { Anim(); }

void Blinker::Anim() {
  // After Stop or OnDisable, the shrink half's completion lands here and the chain ends.
  if (!start) {
    blinker.Kill();
    return;
  }
  auto* tweens = GetWorld().Find<TweenManager>();
  if (!tweens) return;
  // The callbacks check this handle, so a tween completing after the Blinker is gone does nothing.
  Handle<Blinker> self(this);
  blinker = ScaleTo(*tweens, GetNode(), scale, dur).OnComplete([self] {
    Blinker* b = self.Get();
    auto* manager = b ? b->GetWorld().Find<TweenManager>() : nullptr;
    if (!manager) return;
    b->shrink_ = ScaleTo(*manager, b->GetNode(), 1.0f, b->dur).OnComplete([self] {
      if (Blinker* again = self.Get()) again->Anim();
    });
  });
}

void Blinker::Stop() {
  start = false;
  blinker.Kill();
  GetNode().SetLocalScale(Vec3::One());
}

void Blinker::Blink() {
  start = true;
  blinker.Kill();
  // A shrink half still running would start a second pulse chain when it ends.
  shrink_.Kill();
  Anim();
}

}  // namespace sf
