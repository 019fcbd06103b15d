/*
 * Draws a list of mesh renderers with instancing, in three stages. Collect culls them, sorts the
 * rest and cuts them into groups that share a mesh and a handedness. Draw then writes one instance
 * record per sub-mesh and item into a single buffer, and DrawGroup points the instance attributes
 * at the matching slice before each draw call. The running instanceBase ties the last two stages
 * together, so both must walk groups and sub-meshes in the same order.
 */
#include "engine/render/gl/MeshPass.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/FrameView.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/LightingGlsl.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/NodeMatrix.h"
#include "engine/render/gl/RenderStats.h"
#include "engine/render/gl/VertexColor.h"

namespace sf {

namespace {
// The slots must match the layout locations in kVertex, where 0 and 1 belong to the mesh's own
// position and normal.
constexpr GLuint kModelSlot = 2;  // four slots: 2..5
constexpr GLuint kColorSlot = 6;
constexpr GLuint kMaterialSlot = 7;

// With a scale of (-1, 1, 1) the cofactor matrix is diag(1, -1, -1) and the determinant's sign is
// -1, so a normal (0, 1, 0) stays (0, 1, 0) and (1, 0, 0) becomes (-1, 0, 0), as a mirror should
// have it.
const char* const kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 model0;
layout(location = 3) in vec4 model1;
layout(location = 4) in vec4 model2;
layout(location = 5) in vec4 model3;
layout(location = 6) in vec4 color;
layout(location = 7) in vec4 material;
out vec3 vWorld;
out vec3 vNormal;
flat out vec4 vColor;
flat out vec2 vMaterial;
void main() {
  mat4 model = mat4(model0, model1, model2, model3);
  vec4 world = model * vec4(position, 1.0);
  mat3 m = mat3(model);
  // The cofactor matrix turns normals like the inverse transpose, up to the determinant's sign.
  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  vNormal = normalize(cofactor * normal) * sign(dot(m[0], cofactor[0]));
  vWorld = world.xyz;
  vColor = color;
  vMaterial = material.xy;
  gl_Position = viewProjection * world;
}
)";

// Unlit surfaces skip ShadeSurface but still get fog. On two-sided meshes the normal is flipped
// towards the eye, so the back is lit as a face of its own.
const char* const kFragment = R"(
uniform int twoSided;
uniform int blended;
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec2 vMaterial;
out vec4 fragColor;
void main() {
  vec3 toEye = cameraPosition.xyz - vWorld;
  float distanceToEye = length(toEye);
  toEye /= max(distanceToEye, 1e-4);
  vec3 n = normalize(vNormal);
  if (twoSided != 0 && dot(n, toEye) < 0.0) n = -n;
  vec3 color = vMaterial.y > 0.5 ? vColor.rgb : ShadeSurface(vColor.rgb, n, toEye, vMaterial.x);
  fragColor = vec4(ApplyFog(color, distanceToEye), blended != 0 ? vColor.a : 1.0);
}
)";

/// Which GL front face shows the outside of a mesh drawn with this matrix; 0 to draw both sides.
GLenum FrontFace(MeshWinding winding, bool mirrored) {
  if (winding == MeshWinding::TwoSided) return 0;
  // The content winds its outer faces clockwise as the eye sees them (left-handed world).
  const bool clockwise = (winding == MeshWinding::Outward) != mirrored;
  // An outward mesh gives GL_CW. Mirroring reverses its triangles on screen, so it then gives
  // GL_CCW; for a mesh wound the other way the two reversals cancel and it is GL_CW again.
  return clockwise ? GL_CW : GL_CCW;
}
}  // namespace

// The shared GLSL goes in front of each body because GLSL needs names such as viewProjection and
// ShadeSurface declared before their use.
MeshPass::MeshPass(MeshCache& meshes)
    : meshes_(meshes),
      program_("mesh", std::string(FrameUniforms::kGlsl) + kVertex,
               std::string(FrameUniforms::kGlsl) + kLightingGlsl + kFragment) {
  twoSidedUniform_ = program_.Uniform("twoSided");
  blendedUniform_ = program_.Uniform("blended");
}

void MeshPass::Collect(const std::vector<MeshRenderer*>& renderers, const FrameView& view) {
  items_.clear();
  for (const MeshRenderer* renderer : renderers) {
    if (!renderer->mesh || renderer->mesh->positions.empty()) continue;
    const GpuMesh& mesh = meshes_.Get(renderer->mesh);
    const Mat4 model = WorldMatrix(renderer->GetNode());
    const Vec3 center = model.TransformPoint(mesh.SphereCenter());
    // The radius grows by the largest axis scale, so the sphere still encloses a stretched mesh:
    // radius 2 under scale (1, 3, 1) is tested as 6.
    if (!view.frustum.SphereVisible(center, mesh.SphereRadius() * model.MaxAxisScale())) continue;
    items_.push_back(Item{&mesh, model.Determinant3() < 0, model, renderer});
  }
  // The order serves only to bring equal keys together. Handedness is part of the key because the
  // front face is GL state and cannot change within an instanced draw.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return a.mesh != b.mesh ? a.mesh < b.mesh : a.mirrored < b.mirrored;
  });
  groups_.clear();
  // Items A, A mirrored, B, B become the groups [0, 1), [1, 2) and [2, 4).
  for (size_t first = 0; first < items_.size();) {
    size_t last = first + 1;
    while (last < items_.size() && items_[last].mesh == items_[first].mesh &&
           items_[last].mirrored == items_[first].mirrored)
      ++last;
    groups_.push_back(Group{first, last});
    first = last;
  }
}

void MeshPass::Draw(const std::vector<MeshRenderer*>& renderers, const FrameView& view, RenderStats& stats,
                    Blend blend) {
  if (!program_.Valid()) return;
  Collect(renderers, view);
  if (items_.empty()) return;
  stats.meshInstances += items_.size();

  // Every instance record of the frame in one buffer: group by group, sub-mesh by sub-mesh.
  records_.clear();
  for (const Group& group : groups_) {
    // A group of 3 items with 2 sub-meshes takes 6 records: items 0, 1, 2 for the first sub-mesh,
    // then 0, 1, 2 again for the second, so each draw reads one unbroken run.
    for (size_t s = 0; s < items_[group.first].mesh->Submeshes().size(); ++s)
      for (size_t i = group.first; i < group.last; ++i) {
        Instance record{};
        std::copy(items_[i].model.m.begin(), items_[i].model.m.end(), record.model);
        const auto& materials = items_[i].renderer->materials;
        // A renderer with fewer materials than its mesh has sub-meshes shows the rest with a
        // default Material.
        const Material material = s < materials.size() ? materials[s] : Material{};
        PutFloats(record.color, material.color);
        record.material[0] = Clamp01(material.smoothness);
        record.material[1] = material.unlit ? 1.0f : 0.0f;
        records_.push_back(record);
      }
  }
  instances_.Upload(records_);

  program_.Use();
  const bool blended = blend == Blend::Alpha;
  glUniform1i(blendedUniform_, blended ? 1 : 0);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(blended ? GL_FALSE : GL_TRUE);
  if (blended) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  size_t instanceBase = 0;
  for (const Group& group : groups_) DrawGroup(group, instanceBase, stats);
  glBindVertexArray(0);
  // A two-sided group may have left culling off. Depth writes come back on too, since a depth
  // clear obeys the mask.
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::DrawGroup(const Group& group, size_t& instanceBase, RenderStats& stats) {
  const GpuMesh& mesh = *items_[group.first].mesh;
  const GLenum front = FrontFace(mesh.Winding(), items_[group.first].mirrored);
  if (front == 0) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(front);
  }
  glUniform1i(twoSidedUniform_, front == 0 ? 1 : 0);

  mesh.Bind();
  // glVertexAttribPointer records the array buffer bound at the time of the call, so the instance
  // buffer is bound after the mesh and before the pointers are set.
  instances_.Bind();
  const auto count = static_cast<GLsizei>(group.last - group.first);
  for (const GpuMesh::Range& range : mesh.Submeshes()) {
    // The draw call takes no first instance, so the attribute pointers move instead. A record is
    // 24 floats, or 96 bytes; after a first sub-mesh with 3 instances, the second starts at byte
    // 288.
    const size_t base = instanceBase * sizeof(Instance);
    // This has to come before the skip below: Draw writes records for empty sub-meshes as well,
    // and the later slices would shift without it.
    instanceBase += static_cast<size_t>(count);
    if (range.count == 0) continue;
    for (GLuint k = 0; k < 4; ++k) {
      glEnableVertexAttribArray(kModelSlot + k);
      // A mat4 takes four vec4 attributes, one per column, 16 bytes apart. The divisor of 1 moves
      // them on once per instance rather than once per vertex.
      glVertexAttribPointer(
          kModelSlot + k, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
          reinterpret_cast<const void*>(base + offsetof(Instance, model) + k * 4 * sizeof(float)));
      glVertexAttribDivisor(kModelSlot + k, 1);
    }
    glEnableVertexAttribArray(kColorSlot);
    glVertexAttribPointer(kColorSlot, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, color)));
    glVertexAttribDivisor(kColorSlot, 1);
    glEnableVertexAttribArray(kMaterialSlot);
    glVertexAttribPointer(kMaterialSlot, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, material)));
    glVertexAttribDivisor(kMaterialSlot, 1);
    glDrawElementsInstanced(GL_TRIANGLES, range.count, mesh.IndexType(),
                            reinterpret_cast<const void*>(range.byteOffset), count);
    stats.AddDraw(static_cast<size_t>(range.count / 3) * static_cast<size_t>(count));
  }
}

}  // namespace sf
