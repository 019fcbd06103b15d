// UiPass: draws the user interface over the finished 3D frame: the UI draw
// list of every active canvas, in its order, one draw per batch. Plain
// geometry samples a white texture, sprites their own image (uploaded once
// per image and freed when the game lets go of it), text the font's distance
// field with its outline. No depth test; straight alpha blending.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/gl/DynamicBuffer.h"
#include "engine/render/gl/FontTexture.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/ui/UiDrawList.h"

namespace sf {

class FontAtlas;
class World;
struct RenderStats;

class UiPass {
 public:
  UiPass();
  ~UiPass();

  /// Builds the world's UI draw list and draws it over a drawable of this many pixels.
  void Draw(const World& world, int width, int height, RenderStats& stats);

 private:
  struct Vertex {
    float position[2];
    float uv[2];
    uint8_t color[4];
  };
  struct SpriteTexture {
    std::weak_ptr<const Image> image;
    GlTexture texture;
  };
  struct AtlasTexture {
    std::weak_ptr<const FontAtlas> font;
    FontTexture texture;
  };

  void Bind(const UiMaterial& material);
  void Collect();

  ShaderProgram program_;
  GLint screenSize_ = -1, mode_ = -1, sdfEdge_ = -1, outlineEdge_ = -1, outlineColor_ = -1;
  GlVertexArray vertexArray_;
  DynamicBuffer vertices_;
  DynamicBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
  GlTexture white_;
  std::unordered_map<const Image*, SpriteTexture> sprites_;
  std::unordered_map<const FontAtlas*, AtlasTexture> atlases_;
  UiDrawList list_;
  std::vector<Vertex> buffer_;
};

}  // namespace sf
