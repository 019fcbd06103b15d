// LabelPass: world text labels (bot names with their flags, hazard
// counters). Each label's rich text is laid out once and again only when its
// text, size or colour changes; glyphs are drawn from the font's distance
// field (smooth at any size, with an optional outline) and inline sprites
// from their SpriteSet packed into a sheet. Labels are sorted far to near and
// batched into one vertex buffer: a draw for each run of labels sharing a
// sprite set. They are depth tested and alpha blended, after everything else.
// DrawLabels is where labels plug into a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/gl/DynamicBuffer.h"
#include "engine/render/gl/FontTexture.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/SpriteSheet.h"
#include "engine/render/text/TextLayout.h"

namespace sf {

class FontAtlas;
class TextLabel;
struct FrameView;
struct RenderStats;

class LabelPass {
 public:
  LabelPass();
  ~LabelPass();

  void DrawLabels(const std::vector<TextLabel*>& labels, const FrameView& view, RenderStats& stats);

 private:
  struct Vertex {
    float position[3];
    float uv[2];
    uint8_t color[4];
    uint8_t outlineColor[4];
    float kind;         // 0: glyph, 1: sprite
    float outlineEdge;  // distance value of the outline's outer edge; above 1 when there is none
  };
  struct CachedLayout {
    std::string text;
    float fontSize = 0;
    Color color;
    TextLayout layout;
    bool valid = false;
    uint64_t frame = 0;
  };
  struct SheetEntry {
    std::weak_ptr<const SpriteSet> set;
    std::unique_ptr<SpriteSheet> sheet;
  };
  struct Batch {
    const SpriteSheet* sheet;
    size_t first, count;
  };

  const TextLayout& LayoutOf(const TextLabel& label);
  const SpriteSheet* SheetOf(const SpriteSetPtr& set);
  void AppendLabel(const TextLabel& label, const TextLayout& layout, const SpriteSheet* sheet,
                   const FrameView& view);

  ShaderProgram program_;
  GLint sdfEdge_ = -1;
  GlVertexArray vertexArray_;
  DynamicBuffer vertices_;
  std::shared_ptr<FontAtlas> font_;
  FontTexture fontTexture_;
  std::unordered_map<ObjectId, CachedLayout> layouts_;
  std::unordered_map<const SpriteSet*, SheetEntry> sheets_;
  std::vector<Vertex> buffer_;
  std::vector<Batch> batches_;
  uint64_t frame_ = 0;
};

}  // namespace sf
