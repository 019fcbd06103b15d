#include "content/sprites/GuideSprites.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/sprites/Raster.h"

namespace sf {

namespace {
using S = RasterShape;

constexpr Color kFill{1, 1, 1, 1};
constexpr Color kRim{0.08f, 0.07f, 0.2f, 1};
constexpr Color kTouchRing{1, 1, 1, 0.45f};
constexpr Color kCuff{0.55f, 0.75f, 1.0f, 1};

/// Every point of any of `parts`.
S Union(std::vector<S> parts) {
  Vec2 lo = parts.front().min, hi = parts.front().max;
  for (const S& part : parts) {
    lo = {std::min(lo.x, part.min.x), std::min(lo.y, part.min.y)};
    hi = {std::max(hi.x, part.max.x), std::max(hi.y, part.max.y)};
  }
  return S{lo, hi, [parts = std::move(parts)](Vec2 p) {
             for (const S& part : parts)
               if (part.contains(p)) return true;
             return false;
           }};
}

/// `shape` grown by `width` pixels every way (sampled in twelve directions: a rim, not a shadow).
S Grown(const S& shape, float width) {
  std::vector<S> copies;
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * 2 * kPi / 12;
    Vec2 shift{std::cos(a) * width, std::sin(a) * width};
    copies.push_back(S{shape.min - Vec2{width, width}, shape.max + Vec2{width, width},
                       [inside = shape.contains, shift](Vec2 p) { return inside(p - shift); }});
  }
  copies.push_back(shape);
  return Union(std::move(copies));
}

/// A shape of `fill` with a dark rim of `rim` pixels: tinting a white one keeps the rim dark and readable.
void Rimmed(Raster& r, const S& shape, float rim, Color fill = kFill) {
  r.Fill(Grown(shape, rim), kRim);
  r.Fill(shape, fill);
}

std::shared_ptr<const Image> Make(const Raster& raster) {
  return std::make_shared<const Image>(raster.ToImage());
}
}  // namespace

std::shared_ptr<const Image> RivalArrowSprite() {
  static const auto sprite = [] {
    Raster r(96, 96);
    // A dart: the tip on the right, a notch at the back.
    Rimmed(r, S::Polygon({{14, 16}, {86, 48}, {14, 80}, {32, 48}}), 6);
    return Make(r);
  }();
  return sprite;
}

std::shared_ptr<const Image> DragFingerSprite() {
  static const auto sprite = [] {
    Raster r(160, 200);
    r.Fill(S::Disc({70, 24}, 22).Minus(S::Disc({70, 24}, 15)), kTouchRing);
    S hand = Union({
        S::RoundedRect({56, 16}, {84, 124}, 14),   // the index finger, up
        S::RoundedRect({82, 84}, {104, 130}, 11),  // the folded fingers
        S::RoundedRect({100, 92}, {122, 134}, 11), S::RoundedRect({116, 102}, {136, 138}, 10),
        S::Band({52, 146}, {26, 108}, 24),          // the thumb
        S::RoundedRect({40, 106}, {136, 178}, 28),  // the palm
    });
    Rimmed(r, hand, 6);
    // The cuff of the sleeve under the palm.
    Rimmed(r, S::RoundedRect({58, 174}, {122, 194}, 6), 4, kCuff);
    return Make(r);
  }();
  return sprite;
}

}  // namespace sf
