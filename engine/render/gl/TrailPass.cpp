/*
 * Turns the recorded points of each trail into camera-facing triangles and blends them over the
 * scene. Draw first records where each node is, then widens the ribbons into one shared buffer,
 * alpha blended trails before additive ones, and finally issues at most one draw call per kind.
 * The frame counter stamps each history it visits, so those left out of a call are dropped.
 * Recording goes on even when the program is not valid.
 */
#include "engine/render/gl/TrailPass.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/VertexColor.h"

namespace sf {

namespace {
const char* const kVertex = R"(
layout(location = 0) in vec4 positionAcross;
layout(location = 1) in vec4 color;
out float vAcross;
out vec4 vColor;
void main() {
  vAcross = positionAcross.w;
  vColor = color;
  gl_Position = viewProjection * vec4(positionAcross.xyz, 1.0);
}
)";

// Soft edges across the ribbon, a little brighter down its middle: a glow, not a flat band.
const char* const kFragment = R"(
in float vAcross;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float edge = 1.0 - abs(vAcross);
  float alpha = vColor.a * smoothstep(0.0, 0.6, edge);
  vec3 color = mix(vColor.rgb, vec3(1.0), 0.25 * edge * edge);
  fragColor = vec4(color * alpha, alpha);
}
)";

}  // namespace

TrailPass::TrailPass() : program_("trails", std::string(FrameUniforms::kGlsl) + kVertex, kFragment) {
  glBindVertexArray(vertexArray_.Name());
  vertices_.Bind();
  glEnableVertexAttribArray(0);
  // Four floats are read from position onwards, so across must directly follow it in Vertex; it
  // arrives as w.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
  glBindVertexArray(0);
}

void TrailPass::AppendRibbon(const TrailRenderer& trail, const TrailHistory& history, const FrameView& view) {
  const auto& points = history.Ribbon();
  if (points.size() < 2) return;
  const float lifetime = std::max(trail.time, 0.001f);
  struct Edge {
    Vertex left, right;
  };
  auto edgeAt = [&](size_t i) {
    const Vec3 p = points[i].position;
    // The neighbours on both sides give the direction; at either end the point itself stands in
    // for the missing one.
    const Vec3 tangent =
        points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    Vec3 side = Cross(tangent, view.cameraPosition - p).Normalized();
    // A stretch seen end on, or one without length, gives no sideways direction, so the camera's
    // right is used instead.
    if (side.SqrLength() == 0) side = view.cameraRight;
    // With a lifetime of 2 seconds, a point laid 0.5 seconds ago has age 0.25; widths from 1 to 0
    // then give a half width of 0.375.
    const float age = Clamp01(static_cast<float>((view.gameTime - points[i].time) / lifetime));
    const float halfWidth = 0.5f * Lerp(trail.startWidth, trail.endWidth, age);
    const Color c = Lerp(trail.startColor, trail.endColor, age);
    Edge e{Vertex{p - side * halfWidth, -1, {}}, Vertex{p + side * halfWidth, 1, {}}};
    PutBytes(e.left.rgba, c);
    PutBytes(e.right.rgba, c);
    return e;
  };
  Edge previous = edgeAt(0);
  for (size_t i = 1; i < points.size(); ++i) {
    const Edge next = edgeAt(i);
    buffer_.insert(buffer_.end(),
                   {previous.left, previous.right, next.right, previous.left, next.right, next.left});
    previous = next;
  }
}

void TrailPass::Draw(const std::vector<TrailRenderer*>& trails, const FrameView& view, RenderStats& stats) {
  ++frame_;
  buffer_.clear();
  size_t alphaVertices = 0;
  for (bool additive : {false, true}) {
    for (const TrailRenderer* trail : trails) {
      if (trail->additive != additive) continue;
      Entry& entry = histories_[trail->Id()];
      entry.frame = frame_;
      entry.history.Record(trail->GetNode().Position(), view.gameTime, trail->emitting, trail->time,
                           trail->minVertexDistance);
      AppendRibbon(*trail, entry.history, view);
    }
    if (!additive) alphaVertices = buffer_.size();
  }
  std::erase_if(histories_, [this](const auto& item) { return item.second.frame != frame_; });
  if (buffer_.empty() || !program_.Valid()) return;
  stats.trailSegments += buffer_.size() / 6;

  vertices_.Upload(buffer_);
  program_.Use();
  glBindVertexArray(vertexArray_.Name());
  glEnable(GL_DEPTH_TEST);
  // Solid things in front still hide the ribbons, but ribbons write no depth, so they cannot cut
  // each other off.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // With 12 alpha vertices out of 30, the runs are {0, 12} and {12, 18}.
  const size_t runs[2][2] = {{0, alphaVertices}, {alphaVertices, buffer_.size() - alphaVertices}};
  for (int additive = 0; additive < 2; ++additive) {
    if (runs[additive][1] == 0) continue;
    // The shader has already multiplied the colour by alpha, so the source factor is GL_ONE in
    // both runs; only the share of the background that stays differs.
    glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(runs[additive][0]),
                 static_cast<GLsizei>(runs[additive][1]));
    stats.AddDraw(runs[additive][1] / 3);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace sf
