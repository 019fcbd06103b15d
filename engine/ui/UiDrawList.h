// UiDrawList: the whole user interface of a frame as flat triangles in
// screen pixels ((0,0) at the bottom-left, y up), ready for the renderer to
// draw over the 3D scene. Canvases come in sortOrder and each canvas in tree
// order, so later geometry covers earlier geometry. Consecutive geometry with
// the same material shares a batch (draw order is never changed to make
// batches), so drawing the list is one loop:
//
//   list.Build(world);
//   upload(list.Vertices(), list.Indices());
//   for (const sf::UiBatch& batch : list.Batches()) {
//     bind(batch.material);  // texture, sdf edges, outline colour
//     drawTriangles(batch.firstIndex, batch.indexCount);
//   }
//
// Vertex colours are straight (not premultiplied) alpha with every tint and
// CanvasGroup alpha already applied; the renderer multiplies them with the
// texture sample (a White texture samples as 1). Texture coordinates have
// v = 0 at the image's first row (its top), as Image stores it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/ui/UiMaterial.h"

namespace sf {

class World;

struct UiVertex {
  Vec2 position;  ///< screen pixels
  Vec2 uv;
  Color color;
};

struct UiBatch {
  UiMaterial material;
  uint32_t firstIndex = 0;  ///< into Indices()
  uint32_t indexCount = 0;  ///< three per triangle
};

class UiDrawList {
 public:
  /// Empties the list and fills it with every active canvas of the world.
  void Build(const World& world);
  void Clear();

  /// A quad from corners in order around it (bottom-left, top-left, top-right, bottom-right).
  void AddQuad(const UiMaterial& material, const UiVertex (&corners)[4]);
  /// A convex polygon drawn as a fan around its first vertex (at least three vertices).
  void AddFan(const UiMaterial& material, std::span<const UiVertex> polygon);

  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<UiBatch>& Batches() const { return batches_; }
  size_t TriangleCount() const { return indices_.size() / 3; }

 private:
  /// The batch new triangles of this material go into: the last one when it matches.
  UiBatch& BatchFor(const UiMaterial& material);

  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UiBatch> batches_;
};

}  // namespace sf
