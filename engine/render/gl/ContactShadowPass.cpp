/*
 * Turns the list of shadows into one small record each on the CPU, then draws them all as
 * instances of one quad. Draw first works out fade, radius and centre, dropping shadows that are
 * too faint, have no size or lie outside the frustum. The survivors go into instances_, which
 * feeds the per-instance attributes, while the quad's corners stay attached to the vertex array
 * from construction.
 */
#include "engine/render/gl/ContactShadowPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/RenderStats.h"

namespace sf {

namespace {
// These slots must match the layout locations in kVertex; location 0 belongs to the quad's
// corners.
constexpr GLuint kCenterSlot = 1;
constexpr GLuint kAlphaSlot = 2;
// Below the ground the shadow is gone within this drop, in world units.
constexpr float kBelowFade = 0.4f;
// A shadow at full height is this share of its size on the ground.
constexpr float kHighShrink = 0.45f;
// Lifted off the ground so it never fights the surface it lies on.
constexpr float kLift = 0.015f;

// The corner's second coordinate goes to world z, which lays the quad flat. viewProjection comes
// from the FrameUniforms block placed ahead of this source.
const char* const kVertex = R"(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 centerRadius;
layout(location = 2) in float alpha;
out vec2 vCorner;
out float vAlpha;
void main() {
  vCorner = corner;
  vAlpha = alpha;
  vec3 world = centerRadius.xyz + vec3(corner.x, 0.0, corner.y) * centerRadius.w;
  gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// At half the radius r2 is 0.25 and about 40% of the alpha is left. The factor (1 - r2) brings the
// rim to exactly zero, where the exponential alone would leave about 8% and a visible edge.
const char* const kFragment = R"(
in vec2 vCorner;
in float vAlpha;
out vec4 fragColor;
void main() {
  float r2 = dot(vCorner, vCorner);
  if (r2 >= 1.0) discard;
  // A soft blob: dark in the middle, fading smoothly to nothing at the rim.
  float a = vAlpha * exp(-2.5 * r2) * (1.0 - r2);
  fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";
}  // namespace

ContactShadowPass::ContactShadowPass()
    : program_("contact shadows", std::string(FrameUniforms::kGlsl) + kVertex, kFragment) {
  // Attach writes into whichever vertex array is bound, so this one has to be bound first.
  glBindVertexArray(vertexArray_.Name());
  quad_.Attach();
  glBindVertexArray(0);
}

void ContactShadowPass::Draw(const std::vector<ContactShadow*>& shadows, const FrameView& view,
                             RenderStats& stats) {
  records_.clear();
  for (const ContactShadow* shadow : shadows) {
    const Node& node = shadow->GetNode();
    const Vec3 position = node.Position();
    const float height = position.y - shadow->groundHeight;
    // With fadeHeight 3, a node 1.5 up has rise 0.5: half the darkness and 0.725 of the radius. A
    // node 0.1 below the ground keeps 0.75 of the darkness at full size.
    const float rise = height >= 0 ? Clamp01(height / std::max(shadow->fadeHeight, 0.001f)) : 1.0f;
    const float fade = height >= 0 ? 1 - rise : 1 - Clamp01(-height / kBelowFade);
    const float alpha = view.light.shadowStrength * fade;
    if (alpha <= 0.002f) continue;
    const Vec3 scale = node.LossyScale();
    // The larger horizontal scale keeps the shadow round under an uneven scale, and fabs keeps a
    // mirrored node's radius positive.
    const float radius = shadow->radius * std::max(std::fabs(scale.x), std::fabs(scale.z)) *
                         Lerp(1.0f, kHighShrink, height >= 0 ? rise : 0.0f);
    const Vec3 center{position.x, shadow->groundHeight + kLift, position.z};
    if (radius <= 0 || !view.frustum.SphereVisible(center, radius)) continue;
    records_.push_back(Instance{{center.x, center.y, center.z, radius}, alpha});
  }
  if (records_.empty() || !program_.Valid()) return;

  instances_.Upload(records_);
  program_.Use();
  glBindVertexArray(vertexArray_.Name());
  // Each glVertexAttribPointer call records the array buffer bound at that moment, so the instance
  // buffer must be bound here.
  instances_.Bind();
  glEnableVertexAttribArray(kCenterSlot);
  glVertexAttribPointer(kCenterSlot, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(offsetof(Instance, centerRadius)));
  glVertexAttribDivisor(kCenterSlot, 1);
  glEnableVertexAttribArray(kAlphaSlot);
  glVertexAttribPointer(kAlphaSlot, 1, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(offsetof(Instance, alpha)));
  glVertexAttribDivisor(kAlphaSlot, 1);

  glEnable(GL_DEPTH_TEST);
  // Shadows are tested against the scene's depth but write none, so overlapping ones blend.
  // Writing is turned back on below because the mask also governs later passes and depth clears.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -2.0f);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, BillboardQuad::kVertexCount,
                        static_cast<GLsizei>(records_.size()));
  stats.AddDraw(2 * records_.size());
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace sf
