/*
 * Loops one tween sequence on its own node, built when the icon starts and killed when it is
 * destroyed.
 */
#include "game/scenes/LoadingImage.h"

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

namespace sf {

namespace {
constexpr Ease kEase = Ease::OutQuad;
}  // namespace

void LoadingImage::Start() {
  auto* tweens = GetWorld().Find<TweenManager>();
  if (!tweens) return;
  Node& node = GetNode();
  Handle<Node> alive(&node);
  // Read before any tween runs: the shrink ends at zero, so the grow needs this saved size to
  // return to.
  Vec3 fullSize = node.LocalScale();
  auto inGameTime = [](TweenRef tween) { return tween.SetEase(kEase).SetUpdate(false); };

  SequenceRef loop = tweens->Sequence();
  loop.Append(inGameTime(LocalEulerTo(*tweens, node, {0, 0, kTurnDegrees}, kTurnSeconds)))
      .AppendCallback([alive] {
        // Without this reset the next lap would turn from 180 to 180 degrees and stand still.
        if (Node* n = alive.Get()) n->SetLocalEulerAngles({0, 0, 0});
      })
      .Append(inGameTime(ScaleTo(*tweens, node, Vec3{0, 0, 0}, kShrinkSeconds)))
      .Append(inGameTime(ScaleTo(*tweens, node, fullSize, kGrowSeconds)));
  // -1 repeats without end; the link ties the loop to the node's life.
  loop.SetLoops(-1).SetUpdate(false).SetTarget(&node).SetLink([alive] { return static_cast<bool>(alive); });
  loop_ = loop;
}

void LoadingImage::OnDestroy() { loop_.Kill(); }

}  // namespace sf
