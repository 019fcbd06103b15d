/*
 * Paints the pictures of the screens from geometric shapes, in pixel coordinates whose y grows
 * downward. Each function draws on its first call and keeps the result in a static, so later calls
 * return the same image. Pictures with two forms keep one static slot per form and go through one
 * caching helper. Later fills cover earlier ones, so the order of the drawing steps is part of the
 * picture.
 */
#include "content/screens/ScreenSprites.h"

#include <cmath>
#include <functional>

#include "content/sprites/Raster.h"

namespace sf {

namespace {
using S = RasterShape;

constexpr int kIcon = 96;
constexpr Color kIconWhite{1, 1, 1, 1};
constexpr Color kIconShade{0.1f, 0.08f, 0.25f, 0.35f};
constexpr Color kOffRed{0.93f, 0.23f, 0.25f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.2f, 1};
constexpr Color kGoldDeep{0.9f, 0.55f, 0.08f, 1};
constexpr Color kGoldEdge{0.55f, 0.3f, 0.05f, 1};
constexpr Color kUnlit{0.32f, 0.32f, 0.4f, 1};
constexpr Color kUnlitEdge{0.15f, 0.15f, 0.2f, 1};

SpritePtr Make(const Raster& raster) { return std::make_shared<const Image>(raster.ToImage()); }

/// Draws `shape` with a soft shadow below it, then in white: how every icon is painted.
void Icon(Raster& r, const S& shape) {
  // The shadow is the same shape tested 4 pixels higher: a point at y 83 is inside when y 79 is
  // inside the shape. Its lower bound grows by the same 4, or the strip that shows under the shape
  // would fall outside the bounds.
  S shadow = shape;
  auto inside = shape.contains;
  shadow.contains = [inside](Vec2 p) { return inside(p - Vec2{0, 4}); };
  shadow.max = shape.max + Vec2{0, 4};
  r.Fill(shadow, kIconShade);
  r.Fill(shape, kIconWhite);
}

/// The red slash across an icon that is off.
void Slash(Raster& r) {
  // The wider white band goes first, so that a white rim remains around the red one and parts it
  // from the white icon.
  r.Fill(S::Band({18, 18}, {78, 78}, 13), Color{1, 1, 1, 1});
  r.Fill(S::Band({20, 20}, {76, 76}, 8), kOffRed);
}

// The slot is a static of the caller, one for each form, so drawing the on form never fills the
// off form's slot.
SpritePtr Cached(std::function<SpritePtr()> draw, SpritePtr& slot) {
  if (!slot) slot = draw();
  return slot;
}
}  // namespace

SpritePtr RoundedBoxSprite() {
  static const SpritePtr sprite = [] {
    Raster r(96, 96);
    // The corner radius equals the 9-slice border, so the curves stay inside the corner pieces.
    // That leaves 96 - 2 * 44 = 8 pixels in the middle to stretch.
    r.Fill(S::RoundedRect({0, 0}, {96, 96}, kRoundedBoxBorder), kIconWhite);
    return Make(r);
  }();
  return sprite;
}

SpritePtr RingSprite() {
  static const SpritePtr sprite = [] {
    Raster r(160, 160);
    // The ring is 78 - 64 = 14 pixels thick and stays 2 pixels clear of the image's edges.
    r.Fill(S::Disc({80, 80}, 78).Minus(S::Disc({80, 80}, 64)), kIconWhite);
    return Make(r);
  }();
  return sprite;
}

SpritePtr StarSprite(bool lit) {
  static SpritePtr litStar, unlitStar;
  return Cached(
      [lit] {
        Raster r(128, 128);
        Vec2 c{64, 68};
        // Three stars are stacked: a slightly larger one 4 pixels lower as the shadow, the edge,
        // then a smaller face that leaves the edge showing.
        r.Fill(S::Star(c + Vec2{0, 4}, 62, 28), lit ? kGoldEdge : kUnlitEdge);
        r.Fill(S::Star(c, 60, 27), lit ? kGoldEdge : kUnlitEdge);
        // The gradient starts at y 16, as high as the face can reach: 68 - 52.
        r.Fill(S::Star(c, 52, 23), lit ? LinearGradient({64, 16}, kGold, {64, 116}, kGoldDeep)
                                       : LinearGradient({64, 16}, kUnlit, {64, 116}, kUnlitEdge));
        if (lit) r.Fill(S::Ellipse({50, 48}, {10, 5}), Color{1, 1, 1, 0.55f});
        return Make(r);
      },
      lit ? litStar : unlitStar);
}

SpritePtr VibrateIcon(bool on) {
  static SpritePtr onIcon, offIcon;
  return Cached(
      [on] {
        Raster r(kIcon, kIcon);
        // Cutting out the screen leaves a frame 5 pixels wide at the sides, 8 at the top and 12 at
        // the bottom.
        S phone = S::RoundedRect({34, 16}, {62, 80}, 6).Minus(S::RoundedRect({39, 24}, {57, 68}, 2));
        S waves = S::Band({22, 30}, {22, 66}, 5);
        S right = S::Band({74, 30}, {74, 66}, 5);
        S outer = S::Band({12, 38}, {12, 58}, 5);
        S outerRight = S::Band({84, 38}, {84, 58}, 5);
        Icon(r, phone);
        for (const S& w : {waves, right, outer, outerRight}) Icon(r, w);
        if (!on) Slash(r);
        return Make(r);
      },
      on ? onIcon : offIcon);
}

SpritePtr SoundIcon(bool on) {
  static SpritePtr onIcon, offIcon;
  return Cached(
      [on] {
        Raster r(kIcon, kIcon);
        Icon(r, S::Polygon({{14, 38}, {30, 38}, {50, 20}, {50, 76}, {30, 58}, {14, 58}}));
        // Each sound wave is a thin ring clipped to its right part: this one keeps x from 62 to
        // 78, the next x from 72 to 92.
        Icon(r, S::Disc({52, 48}, 26).Minus(S::Disc({52, 48}, 20)).Intersect(S::Rect({62, 20}, {90, 76})));
        Icon(r, S::Disc({52, 48}, 40).Minus(S::Disc({52, 48}, 34)).Intersect(S::Rect({72, 10}, {96, 86})));
        if (!on) Slash(r);
        return Make(r);
      },
      on ? onIcon : offIcon);
}

SpritePtr MusicIcon(bool on) {
  static SpritePtr onIcon, offIcon;
  return Cached(
      [on] {
        Raster r(kIcon, kIcon);
        // Each piece brings its own shadow, which falls on the pieces painted before it, so
        // reordering these calls changes the look where they overlap.
        Icon(r, S::Ellipse({30, 70}, {12, 9}));
        Icon(r, S::Ellipse({66, 62}, {12, 9}));
        Icon(r, S::Rect({37, 22}, {43, 70}));
        Icon(r, S::Rect({73, 14}, {79, 62}));
        Icon(r, S::Polygon({{37, 20}, {79, 12}, {79, 24}, {37, 32}}));
        if (!on) Slash(r);
        return Make(r);
      },
      on ? onIcon : offIcon);
}

SpritePtr GearIcon() {
  static const SpritePtr sprite = [] {
    Raster r(kIcon, kIcon);
    Vec2 c{48, 48};
    S gear = S::Disc(c, 28);
    for (int i = 0; i < 8; ++i) {
      float a = static_cast<float>(i) * 3.14159265f / 4;
      Vec2 dir{std::cos(a), std::sin(a)};
      // Each pass wraps the shape so far, captured by copy, in a new one that also accepts one
      // more tooth. For i = 2 the tooth runs from (48, 68) to (48, 88). Teeth start 20 pixels out,
      // inside the disc of radius 28, so no gap opens. The bounds are the whole icon because the
      // teeth reach past the disc.
      gear = S{Vec2{0, 0}, Vec2{96, 96}, [gear, tooth = S::Band(c + dir * 20, c + dir * 40, 14)](Vec2 p) {
                 return gear.contains(p) || tooth.contains(p);
               }};
    }
    Icon(r, gear.Minus(S::Disc(c, 12)));
    return Make(r);
  }();
  return sprite;
}

SpritePtr TrophyIcon() {
  static const SpritePtr sprite = [] {
    Raster r(kIcon, kIcon);
    // The clip cuts the ellipse flat at y 16 for the rim; its lowest point is 22 + 36 = 58, where
    // the clip ends too.
    S cup = S::Ellipse({48, 22}, {26, 36}).Intersect(S::Rect({20, 16}, {76, 58}));
    S handles = S::Disc({22, 32}, 12).Minus(S::Disc({22, 32}, 6));
    S handle2 = S::Disc({74, 32}, 12).Minus(S::Disc({74, 32}, 6));
    // The handles go first so that the cup, which starts at x 22, covers their inner parts.
    Icon(r, handles);
    Icon(r, handle2);
    Icon(r, cup);
    Icon(r, S::Rect({43, 56}, {53, 72}));
    Icon(r, S::RoundedRect({28, 72}, {68, 84}, 4));
    return Make(r);
  }();
  return sprite;
}

SpritePtr CloseIcon() {
  static const SpritePtr sprite = [] {
    Raster r(kIcon, kIcon);
    Icon(r, S::Band({22, 22}, {74, 74}, 14));
    Icon(r, S::Band({74, 22}, {22, 74}, 14));
    return Make(r);
  }();
  return sprite;
}

SpritePtr ArrowIcon(bool right) {
  static SpritePtr rightIcon, leftIcon;
  return Cached(
      [right] {
        Raster r(kIcon, kIcon);
        // The left arrow is the right one mirrored across the icon's width: 26 becomes 70.
        auto x = [right](float v) { return right ? v : 96 - v; };
        Icon(r, S::Polygon({{x(26), 10}, {x(46), 10}, {x(82), 48}, {x(46), 86}, {x(26), 86}, {x(62), 48}}));
        return Make(r);
      },
      right ? rightIcon : leftIcon);
}

SpritePtr LoaderIcon() {
  static const SpritePtr sprite = [] {
    constexpr float kCentre = kIcon / 2.0f;
    Raster r(kIcon, kIcon);
    S ring = S::Disc({kCentre, kCentre}, 44).Minus(S::Disc({kCentre, kCentre}, 32));
    // Removing the upper right quadrant leaves three quarters of the ring. It is filled directly,
    // without the shadow the other icons have.
    r.Fill(ring.Minus(S::Rect({kCentre, 0}, {kIcon, kCentre})), kIconWhite);
    // The tip sits at radius 38, midway between 32 and 44, and its radius of 6 is half the ring's
    // thickness.
    r.Fill(S::Disc({kCentre + 38, kCentre}, 6), kIconWhite);  // a round tip where the ring ends
    return Make(r);
  }();
  return sprite;
}

}  // namespace sf
