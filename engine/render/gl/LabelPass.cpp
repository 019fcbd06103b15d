/*
 * Turns the labels of a frame into one list of world-space triangles and draws it in as few calls
 * as the sprite sheets allow. DrawLabels sorts the labels far to near, takes each one's layout
 * from a cache, skips those outside the frustum and has AppendLabel add their quads to `buffer_`.
 * Neighbours in that order share a batch unless they need different sheets. Only then are the font
 * texture and the vertices uploaded, as the layouts must be complete first. Glyphs and sprites go
 * through one shader, told apart by a per-vertex flag, and its output has premultiplied alpha.
 */
#include "engine/render/gl/LabelPass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Node.h"
#include "engine/render/TextLabel.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/VertexColor.h"
#include "engine/render/text/FontAtlas.h"

namespace sf {

namespace {
constexpr int kFontUnit = 0;
constexpr int kSpriteUnit = 1;

// `params.x` is above 0.5 for a sprite quad, whose uv then refers to the sheet instead of the font
// atlas; `params.y` is the distance value at which the outline ends.
const char* const kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec2 params;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out vec2 vParams;
void main() {
  vUv = uv;
  vColor = color;
  vOutline = outlineColor;
  vParams = params;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Both textures are read before any branch, so the derivatives stay defined.
const char* const kFragment = R"(
uniform sampler2D fontAtlas;
uniform sampler2D sprites;
uniform float sdfEdge;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in vec2 vParams;
out vec4 fragColor;
void main() {
  float d = texture(fontAtlas, vUv).r;
  vec4 sprite = texture(sprites, vUv);
  float w = max(fwidth(d) * 0.7, 1e-4);
  vec4 result;
  if (vParams.x > 0.5) {
    float a = sprite.a * vColor.a;
    result = vec4(sprite.rgb * a, a);
  } else {
    float fill = smoothstep(sdfEdge - w, sdfEdge + w, d);
    float ring = smoothstep(vParams.y - w, vParams.y + w, d);
    vec4 inside = vec4(vColor.rgb * vColor.a, vColor.a);
    vec4 outline = vec4(vOutline.rgb * vOutline.a, vOutline.a) * ring;
    result = mix(outline, inside, fill);
  }
  if (result.a < 0.004) discard;
  fragColor = result;
}
)";

}  // namespace

LabelPass::LabelPass() : program_("labels", std::string(FrameUniforms::kGlsl) + kVertex, kFragment) {
  sdfEdge_ = program_.Uniform("sdfEdge");
  if (program_.Valid()) {
    program_.Use();
    program_.SetSampler("fontAtlas", kFontUnit);
    program_.SetSampler("sprites", kSpriteUnit);
    glUseProgram(0);
  }
  // The vertex array remembers the buffer bound while each attribute is set, so `vertices_` is
  // bound first. Later uploads replace the storage under the same buffer name, so this setup stays
  // valid.
  glBindVertexArray(vertexArray_.Name());
  vertices_.Bind();
  auto attribute = [](GLuint slot, GLint size, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalized, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv));
  // Normalized: a byte of 255 reaches the shader as 1.0.
  attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color));
  attribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, outlineColor));
  // Reads two floats starting at `kind`, so `outlineEdge` must stay directly behind it in Vertex.
  attribute(4, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, kind));
  glBindVertexArray(0);
}

LabelPass::~LabelPass() = default;

// Lays the text out again only when something baked into the quads has changed: text, size or
// colour. The outline is not compared because AppendLabel applies it anew each frame. Needs
// `font_` to be set.
const TextLayout& LabelPass::LayoutOf(const TextLabel& label) {
  CachedLayout& cached = layouts_[label.Id()];
  // Marks the entry as used, or the clean-up at the end of DrawLabels drops it.
  cached.frame = frame_;
  const bool fresh = cached.valid && cached.text == label.text && cached.fontSize == label.fontSize &&
                     cached.color == label.color;
  if (!fresh) {
    TextStyle style;
    style.fontSize = label.fontSize;
    style.align = HAlign::Center;
    style.valign = VAlign::Middle;
    style.color = label.color;
    cached.layout = LayoutText(*font_, label.text, style);
    cached.text = label.text;
    cached.fontSize = label.fontSize;
    cached.color = label.color;
    cached.valid = true;
  }
  return cached.layout;
}

const SpriteSheet* LabelPass::SheetOf(const SpriteSetPtr& set) {
  if (!set) return nullptr;
  SheetEntry& entry = sheets_[set.get()];
  // The key is a bare address, which a new set may reuse after the old one is freed; the expired
  // check rebuilds the sheet in that case.
  if (!entry.sheet || entry.set.expired()) {
    entry.sheet = std::make_unique<SpriteSheet>(*set);
    entry.set = set;
  }
  return entry.sheet.get();
}

namespace {

/// Where `point` lands across the screen: -1 at the left edge, 1 at the right; nothing behind the eye.
std::optional<float> ScreenX(const Mat4& viewProjection, Vec3 point) {
  const float x = viewProjection.At(0, 0) * point.x + viewProjection.At(0, 1) * point.y +
                  viewProjection.At(0, 2) * point.z + viewProjection.At(0, 3);
  const float w = viewProjection.At(3, 0) * point.x + viewProjection.At(3, 1) * point.y +
                  viewProjection.At(3, 2) * point.z + viewProjection.At(3, 3);
  if (w <= 1e-6f) return std::nullopt;
  return x / w;
}

/// How far along `right` (a world vector of one layout unit) the label's centre `origin` moves so
/// that its text, `halfWidth` layout units either side, lies inside the screen's width.
float ShiftOntoScreen(const FrameView& view, Vec3 origin, Vec3 right, float halfWidth) {
  constexpr float kEdge = 0.98f;  // a hair inside the edge, so the outline shows too
  const std::optional<float> left = ScreenX(view.viewProjection, origin - right * halfWidth);
  const std::optional<float> rightEdge = ScreenX(view.viewProjection, origin + right * halfWidth);
  if (!left || !rightEdge || halfWidth <= 0) return 0;
  // The label faces the camera: across its width the screen position moves evenly.
  const float perUnit = (*rightEdge - *left) / (2 * halfWidth);
  // Text seen edge-on or mirrored has no usable width on screen; this also keeps the divisions
  // below from dividing by zero.
  if (perUnit <= 1e-6f) return 0;
  if (*rightEdge - *left >= 2 * kEdge) return -(*left + *rightEdge) / 2 / perUnit;  // wider than the screen
  if (*left < -kEdge) return (-kEdge - *left) / perUnit;
  // With edges at 0.7 and 1.1 and a half width of 2, one unit covers 0.1 of the screen, so the
  // label moves (0.98 - 1.1) / 0.1 = -1.2 units.
  if (*rightEdge > kEdge) return (kEdge - *rightEdge) / perUnit;
  return 0;
}

}  // namespace

void LabelPass::AppendLabel(const TextLabel& label, const TextLayout& layout, const SpriteSheet* sheet,
                            const FrameView& view) {
  const Node& node = label.GetNode();
  Vec3 origin = node.Position();
  const Vec3 scale = node.LossyScale();
  const Vec3 right = (label.billboard ? view.cameraRight : node.Right()) * scale.x;
  const Vec3 up = (label.billboard ? view.cameraUp : node.Up()) * scale.y;
  if (label.keepOnScreen && label.billboard)
    origin += right * ShiftOntoScreen(view, origin, right, 0.5f * layout.size.x);

  // The outline's outer edge in the distance field, no wider than the field reaches.
  const float pixels = std::min(std::max(label.outlineWidth, 0.0f) * font_->SdfPixelsPerEm(),
                                static_cast<float>(font_->SdfPadding()));
  // A lower threshold lies further outside the glyph. For instance, an edge of 0.5, 4 pixels and a
  // scale of 16 give 0.5 - 64 / 255, about 0.25. Without an outline, 2 lies above every value the
  // texture can return, which leaves the ring empty.
  const float outlineEdge =
      pixels > 0 ? font_->SdfEdge() - pixels * font_->SdfPixelDistScale() / 255.0f : 2.0f;

  for (const GlyphQuad& q : layout.quads) {
    Vec2 uv0 = q.uv0, uv1 = q.uv1;
    if (q.sprite >= 0) {
      const auto place = sheet ? sheet->Find(q.sprite) : std::nullopt;
      // An unknown sprite number, or a label without a sheet, loses just this quad; the rest of
      // the text is still drawn.
      if (!place) continue;
      const Vec2 span = place->uv1 - place->uv0;
      // The quad's uv is a fraction of its sprite, mapped here into the sprite's place in the
      // sheet: 0.5 in a place from 0.25 to 0.5 becomes 0.375.
      uv0 = {place->uv0.x + q.uv0.x * span.x, place->uv0.y + q.uv0.y * span.y};
      uv1 = {place->uv0.x + q.uv1.x * span.x, place->uv0.y + q.uv1.y * span.y};
    }
    auto corner = [&](float x, float y, float u, float v) {
      Vertex vertex{};
      const Vec3 p = origin + right * x + up * y;
      vertex.position[0] = p.x, vertex.position[1] = p.y, vertex.position[2] = p.z;
      vertex.uv[0] = u, vertex.uv[1] = v;
      PutBytes(vertex.color, q.color);
      PutBytes(vertex.outlineColor, label.outlineColor);
      vertex.kind = q.sprite >= 0 ? 1.0f : 0.0f;
      vertex.outlineEdge = outlineEdge;
      return vertex;
    };
    const Vertex a = corner(q.min.x, q.min.y, uv0.x, uv0.y), b = corner(q.max.x, q.min.y, uv1.x, uv0.y);
    const Vertex c = corner(q.max.x, q.max.y, uv1.x, uv1.y), d = corner(q.min.x, q.max.y, uv0.x, uv1.y);
    // Two triangles sharing the diagonal a-c, so six vertices per quad; the statistics in
    // DrawLabels divide by that.
    buffer_.insert(buffer_.end(), {a, b, c, a, c, d});
  }
}

void LabelPass::DrawLabels(const std::vector<TextLabel*>& labels, const FrameView& view, RenderStats& stats) {
  ++frame_;
  buffer_.clear();
  batches_.clear();
  struct Visible {
    const TextLabel* label;
    float depth;
  };
  std::vector<Visible> visible;
  for (const TextLabel* label : labels) {
    if (label->text.empty()) continue;
    const Vec3 toLabel = label->GetNode().Position() - view.cameraPosition;
    // Depth is measured along the view direction, not as the distance to the eye.
    visible.push_back(Visible{label, Dot(toLabel, view.cameraForward)});
  }
  if (!visible.empty() && !font_) font_ = FontAtlas::Default();
  // Far to near, because blended labels write no depth and must be painted over one another in
  // order.
  std::sort(visible.begin(), visible.end(),
            [](const Visible& a, const Visible& b) { return a.depth > b.depth; });

  for (const Visible& v : visible) {
    const TextLayout& layout = LayoutOf(*v.label);
    const Vec3 scale = v.label->GetNode().LossyScale();
    // Half the diagonal at the larger scale, plus one font size as slack: a 4 by 3 layout at scale
    // 2 and font size 1 gives 0.5 * 5 * 2 + 1 = 6.
    const float radius =
        0.5f * layout.size.Length() * std::max(std::fabs(scale.x), std::fabs(scale.y)) + v.label->fontSize;
    if (!view.frustum.SphereVisible(v.label->GetNode().Position(), radius)) continue;
    const SpriteSheet* sheet = SheetOf(v.label->sprites);
    const size_t before = buffer_.size();
    AppendLabel(*v.label, layout, sheet, view);
    if (buffer_.size() == before) continue;
    // A label without sprites fits any batch; labels with different sheets need their own draw.
    if (!batches_.empty() && (!sheet || !batches_.back().sheet || batches_.back().sheet == sheet)) {
      // A batch without a sheet takes the first one that joins it. Labels with no sheet, A, none,
      // B make two batches: the first three together, then B. Only the last batch can grow, which
      // preserves the depth order.
      if (!batches_.back().sheet) batches_.back().sheet = sheet;
      batches_.back().count += buffer_.size() - before;
    } else {
      batches_.push_back(Batch{sheet, before, buffer_.size() - before});
    }
  }
  // Labels skipped by the frustum test were laid out before it, so they keep their entry; those
  // not laid out this frame lose it.
  std::erase_if(layouts_, [this](const auto& item) { return item.second.frame != frame_; });
  std::erase_if(sheets_, [](const auto& item) { return item.second.set.expired(); });
  if (buffer_.empty() || !program_.Valid()) return;
  stats.labelQuads += buffer_.size() / 6;

  fontTexture_.Refresh(*font_);
  vertices_.Upload(buffer_);
  program_.Use();
  glUniform1f(sdfEdge_, font_->SdfEdge());
  fontTexture_.Bind(kFontUnit);
  glBindVertexArray(vertexArray_.Name());
  glEnable(GL_DEPTH_TEST);
  // Labels are still hidden by nearer geometry, but their quads, transparent corners included, do
  // not block each other.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The source factor is one since the shader has already multiplied colour by alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Batch& batch : batches_) {
    if (batch.sheet) batch.sheet->Bind(kSpriteUnit);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    stats.AddDraw(batch.count / 3);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  // Depth writes go back on because the mask also applies to clearing the depth buffer.
  glDepthMask(GL_TRUE);
}

}  // namespace sf
