/*
 * Turns the world's UI draw list into one vertex and one index upload, then walks the batches in
 * order, since later ones blend over earlier ones. Bind picks the texture and shader mode for a
 * batch and creates textures on first use. The texture maps are keyed by raw address, with a weak
 * pointer in each entry to tell whether the object uploaded from there is still alive. Collect
 * drops the dead entries on each Draw. The constructor and Draw need a current GL context.
 */
#include "engine/render/gl/UiPass.h"

#include <cstddef>

#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/VertexColor.h"
#include "engine/render/text/FontAtlas.h"

namespace sf {

namespace {
constexpr int kTextureUnit = 0;

// Pixels map to clip space with y running up from the bottom edge: on a 1920 pixel wide screen, x
// 480 gives 480 / 1920 * 2 - 1 = -0.5.
const char* const kVertex = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// mode 0: colour x texture (white or a sprite); mode 1: distance-field text with an outline.
const char* const kFragment = R"(
uniform sampler2D image;
uniform int mode;
uniform float sdfEdge;
uniform float outlineEdge;
uniform vec4 outlineColor;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 texel = texture(image, vUv);
  if (mode == 0) {
    fragColor = texel * vColor;
  } else {
    float d = texel.r;
    float w = max(fwidth(d) * 0.7, 1e-4);
    float fill = smoothstep(sdfEdge - w, sdfEdge + w, d);
    float ring = outlineEdge < sdfEdge ? smoothstep(outlineEdge - w, outlineEdge + w, d) : 0.0;
    vec4 outline = vec4(outlineColor.rgb, outlineColor.a * vColor.a * ring);
    fragColor = mix(outline, vColor, fill);
  }
  if (fragColor.a < 0.004) discard;
}
)";

void UploadRgba(GLuint texture, const Image& image) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

UiPass::UiPass() : program_("ui", kVertex, kFragment) {
  screenSize_ = program_.Uniform("screenSize");
  mode_ = program_.Uniform("mode");
  sdfEdge_ = program_.Uniform("sdfEdge");
  outlineEdge_ = program_.Uniform("outlineEdge");
  outlineColor_ = program_.Uniform("outlineColor");
  if (program_.Valid()) {
    program_.Use();
    program_.SetSampler("image", kTextureUnit);
    glUseProgram(0);
  }
  glBindVertexArray(vertexArray_.Name());
  vertices_.Bind();
  // A vertex array remembers the index buffer bound while it is current, so this has to come
  // before the array is unbound.
  indices_.Bind();
  auto attribute = [](GLuint slot, GLint size, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalized, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
  glBindVertexArray(0);

  // A white texel times the vertex colour leaves that colour unchanged, so plain shapes can share
  // the sprite path of the shader.
  Image white(1, 1);
  white.Set(0, 0, Color::White());
  UploadRgba(white_.Name(), white);
}

UiPass::~UiPass() = default;

// The program must be in use, as this sets its uniforms. A sprite whose image is missing or empty
// falls through to the white texture and shows as a plain coloured shape.
void UiPass::Bind(const UiMaterial& material) {
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  const UiTexture& t = material.texture;
  bool text = false;
  if (t.kind == UiTextureKind::Sprite && t.image && !t.image->Empty()) {
    SpriteTexture& entry = sprites_[t.image.get()];
    if (entry.image.expired()) {  // new, or another image now lives at that address
      entry.image = t.image;
      UploadRgba(entry.texture.Name(), *t.image);
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture.Name());
  } else if (t.kind == UiTextureKind::FontAtlas && t.font) {
    AtlasTexture& entry = atlases_[t.font.get()];
    if (entry.font.expired()) {
      entry.font = t.font;
      // The old texture belonged to a font that is gone, so the new font at that address starts
      // with a fresh one.
      entry.texture = FontTexture();
    }
    entry.texture.Refresh(*t.font);
    entry.texture.Bind(kTextureUnit);
    text = material.sdf;
  } else {
    glBindTexture(GL_TEXTURE_2D, white_.Name());
  }
  // Uniforms keep their values between batches, so the mode is written for each one; the outline
  // values are read only in mode 1 and may go stale in between.
  glUniform1i(mode_, text ? 1 : 0);
  if (text) {
    glUniform1f(sdfEdge_, material.sdfEdge);
    glUniform1f(outlineEdge_, material.outlineEdge);
    glUniform4f(outlineColor_, material.outlineColor.r, material.outlineColor.g, material.outlineColor.b,
                material.outlineColor.a);
  }
}

void UiPass::Collect() {
  std::erase_if(sprites_, [](const auto& entry) { return entry.second.image.expired(); });
  std::erase_if(atlases_, [](const auto& entry) { return entry.second.font.expired(); });
}

void UiPass::Draw(const World& world, int width, int height, RenderStats& stats) {
  list_.Build(world);
  // Comes before the early return, so textures of released images are freed even in a frame
  // without any UI.
  Collect();
  if (list_.Batches().empty() || !program_.Valid()) return;
  buffer_.resize(list_.Vertices().size());
  for (size_t i = 0; i < buffer_.size(); ++i) {
    const UiVertex& v = list_.Vertices()[i];
    buffer_[i].position[0] = v.position.x, buffer_[i].position[1] = v.position.y;
    buffer_[i].uv[0] = v.uv.x, buffer_[i].uv[1] = v.uv.y;
    PutBytes(buffer_[i].color, v.color);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(screenSize_, static_cast<float>(width), static_cast<float>(height));
  // Bound before the uploads because the index buffer binding belongs to whichever vertex array is
  // current.
  glBindVertexArray(vertexArray_.Name());
  vertices_.Upload(buffer_);
  indices_.Upload(list_.Indices());
  for (const UiBatch& batch : list_.Batches()) {
    Bind(batch.material);
    // GL takes the start as a byte offset: first index 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(batch.firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
  }
  stats.triangles += list_.TriangleCount();
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
  // Depth writes must be back on, or a later clear of the depth buffer would do nothing.
  glDepthMask(GL_TRUE);
}

}  // namespace sf
