#include "engine/ui/UiImageMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiImage.h"

namespace sf {

namespace {

/// Builds vertices of one image: local points of its rect carried to the screen.
struct MeshWriter {
  UiDrawList& list;
  const UiFrame& frame;
  UiMaterial material;
  Color color;

  UiVertex At(Vec2 local, Vec2 uv) const { return {frame.toScreen.Apply(local), uv, color}; }

  /// The part of `rect` between fractions lo and hi, with the matching part of the picture.
  void Quad(const UiRect& rect, Vec2 lo, Vec2 hi) const {
    auto corner = [&](float fx, float fy) { return At(rect.PointAt({fx, fy}), {fx, 1 - fy}); };
    const UiVertex corners[4] = {corner(lo.x, lo.y), corner(lo.x, hi.y), corner(hi.x, hi.y),
                                 corner(hi.x, lo.y)};
    list.AddQuad(material, corners);
  }

  /// A quad between local points lo and hi showing the picture between uvLo and uvHi.
  void Piece(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) const {
    if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) return;
    const UiVertex corners[4] = {At(lo, uvLo), At({lo.x, hi.y}, {uvLo.x, uvHi.y}), At(hi, uvHi),
                                 At({hi.x, lo.y}, {uvHi.x, uvLo.y})};
    list.AddQuad(material, corners);
  }
};

float SafeFill(float amount) { return std::isfinite(amount) ? Clamp01(amount) : 0.0f; }

/// The rect shrunk to the sprite's proportions, the pivot keeping its place.
UiRect FitAspect(const UiRect& rect, const Image& sprite) {
  float spriteAspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
  float rectAspect = rect.width / rect.height;
  Vec2 pivot{-rect.x / rect.width, -rect.y / rect.height};  // the pivot as a fraction of the rect
  UiRect fitted = rect;
  if (rectAspect > spriteAspect) {
    fitted.width = rect.height * spriteAspect;
    fitted.x = rect.x + (rect.width - fitted.width) * pivot.x;
  } else {
    fitted.height = rect.width / spriteAspect;
    fitted.y = rect.y + (rect.height - fitted.height) * pivot.y;
  }
  return fitted;
}

void BarFill(const MeshWriter& out, const UiRect& rect, UiFillOrigin origin, float amount) {
  switch (origin) {
    case UiFillOrigin::Right:
      out.Quad(rect, {1 - amount, 0}, {1, 1});
      break;
    case UiFillOrigin::Bottom:
      out.Quad(rect, {0, 0}, {1, amount});
      break;
    case UiFillOrigin::Top:
      out.Quad(rect, {0, 1 - amount}, {1, 1});
      break;
    case UiFillOrigin::Left:
    case UiFillOrigin::Auto:
      out.Quad(rect, {0, 0}, {amount, 1});
      break;
  }
}

/// The direction the sweep starts from, in the rect's normalised square (-1..1).
Vec2 StartDirection(UiFillOrigin origin) {
  switch (origin) {
    case UiFillOrigin::Right:
      return {1, 0};
    case UiFillOrigin::Bottom:
      return {0, -1};
    case UiFillOrigin::Left:
      return {-1, 0};
    case UiFillOrigin::Top:
    case UiFillOrigin::Auto:
      break;
  }
  return {0, 1};
}

void RadialFill(const MeshWriter& out, const UiRect& rect, UiFillOrigin origin, bool clockwise,
                float amount) {
  const Vec2 start = StartDirection(origin);
  const float sweep = amount * 360.0f;
  // A point on the square's edge `degrees` along the sweep (clockwise turns the other way with y up).
  auto edgePoint = [&](float degrees) {
    Vec2 d = Affine2::Rotation(clockwise ? -degrees : degrees).ApplyVector(start);
    float reach = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / reach;
  };
  auto vertex = [&](Vec2 n) {
    Vec2 f{(n.x + 1) * 0.5f, (n.y + 1) * 0.5f};
    return out.At(rect.PointAt(f), {f.x, 1 - f.y});
  };
  std::vector<UiVertex> fan;
  fan.reserve(7);
  fan.push_back(vertex({0, 0}));
  fan.push_back(vertex(edgePoint(0)));
  for (float corner = 45.0f; corner < sweep; corner += 90.0f) fan.push_back(vertex(edgePoint(corner)));
  fan.push_back(vertex(edgePoint(sweep)));
  out.list.AddFan(out.material, fan);
}

/// The border widths in local units, shrunk evenly on an axis where they do not fit.
UiBorder FittedBorder(const UiImage& image, const UiRect& rect) {
  float s = image.borderScale > 0 ? image.borderScale : 1.0f;
  UiBorder b{std::max(0.0f, image.border.left) * s, std::max(0.0f, image.border.bottom) * s,
             std::max(0.0f, image.border.right) * s, std::max(0.0f, image.border.top) * s};
  if (float across = b.left + b.right; across > rect.width) {
    float k = rect.width / across;
    b.left *= k, b.right *= k;
  }
  if (float up = b.bottom + b.top; up > rect.height) {
    float k = rect.height / up;
    b.bottom *= k, b.top *= k;
  }
  return b;
}

void Sliced(const MeshWriter& out, const UiImage& image, const UiRect& rect, const Image& sprite) {
  const UiBorder b = FittedBorder(image, rect);
  const auto w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
  const UiBorder px = image.border;  // in sprite pixels, for the picture's side
  const float xs[4] = {rect.x, rect.x + b.left, rect.x + rect.width - b.right, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + b.bottom, rect.y + rect.height - b.top, rect.y + rect.height};
  const float us[4] = {0, Clamp01(px.left / w), Clamp01(1 - px.right / w), 1};
  const float vs[4] = {1, Clamp01(1 - px.bottom / h), Clamp01(px.top / h), 0};  // v = 0 is the top row
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !image.fillCenter) continue;
      out.Piece({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                {us[col + 1], vs[row + 1]});
    }
  }
}

}  // namespace

void AppendImageMesh(UiDrawList& list, const UiImage& image, const UiFrame& frame, Color color) {
  UiRect rect = frame.rect;
  if (!(rect.width > 0) || !(rect.height > 0)) return;
  std::shared_ptr<const Image> sprite = image.ResolvedSprite();
  MeshWriter out{list, frame, UiMaterial::Plain(sprite ? UiTexture::Sprite(sprite) : UiTexture::White()),
                 color};

  if (sprite && image.IsSliced()) {
    Sliced(out, image, rect, *sprite);
    return;
  }
  if (sprite && image.preserveAspect) rect = FitAspect(rect, *sprite);
  const float amount = image.fillMethod == UiFillMethod::None ? 1.0f : SafeFill(image.fillAmount);
  if (amount <= 0) return;
  if (amount >= 1) {
    out.Quad(rect, {0, 0}, {1, 1});
    return;
  }
  if (image.fillMethod == UiFillMethod::Radial360) {
    RadialFill(out, rect, image.EffectiveFillOrigin(), image.fillClockwise, amount);
  } else {
    BarFill(out, rect, image.EffectiveFillOrigin(), amount);
  }
}

}  // namespace sf
