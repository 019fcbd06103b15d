/*
 * Flattens the world's UI into shared vertex and index arrays, with batches marking runs of one
 * material. Build walks the tree and lets each enabled graphic append itself, which leads back
 * into AddQuad and AddFan.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/World.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiTreeWalker.h"

namespace sf {

void UiDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void UiDrawList::Build(const World& world) {
  Clear();
  UiTreeWalker::Walk(world, [this](const UiVisit& visit) {
    if (visit.alpha <= 0) return;
    UiTreeWalker::ForEach<UiGraphic>(visit.node, [&](const UiGraphic& graphic) {
      if (graphic.Enabled()) graphic.AppendTo(*this, visit.frame, visit.alpha);
    });
  });
}

UiBatch& UiDrawList::BatchFor(const UiMaterial& material) {
  // Only the last batch is compared: materials A, B, A make three batches, since joining the third
  // to the first would draw it beneath B.
  if (batches_.empty() || !(batches_.back().material == material)) {
    batches_.push_back(UiBatch{material, static_cast<uint32_t>(indices_.size()), 0});
  }
  return batches_.back();
}

void UiDrawList::AddQuad(const UiMaterial& material, const UiVertex (&corners)[4]) {
  UiBatch& batch = BatchFor(material);
  // Taken before the insert, so that the indices count from the first new vertex.
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  batch.indexCount += 6;
}

void UiDrawList::AddFan(const UiMaterial& material, std::span<const UiVertex> polygon) {
  if (polygon.size() < 3) return;
  UiBatch& batch = BatchFor(material);
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
  // Five vertices give triangles 0-1-2, 0-2-3 and 0-3-4, which is nine indices.
  for (uint32_t i = 1; i + 1 < polygon.size(); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
  batch.indexCount += static_cast<uint32_t>(polygon.size() - 2) * 3;
}

}  // namespace sf
