// UiImage: a picture in a rect: a sprite (an image, or one sprite of a
// SpriteSet) or, with none, plain white, tinted by its colour. It can show
// only part of itself (fill): a bar growing from one side (Horizontal,
// Vertical) or a pie growing around the centre (Radial360, from the top
// edge's middle by default, clockwise unless told otherwise), for
// fillAmount 0..1. With a border it is a 9-slice: the corners keep their
// size and the edges and middle stretch, for rounded panels of any size; the
// border is in pixels of the sprite, drawn at borderScale canvas units per
// pixel, and shrinks evenly when the rect is smaller than the corners. A
// sliced image always draws whole (fill is for simple images).
// preserveAspect fits a sprite inside the rect without stretching it,
// keeping the pivot's place. A missing sprite of a set draws white, with
// one warning.
#pragma once

#include <memory>

#include "engine/render/Image.h"
#include "engine/ui/UiGraphic.h"

namespace sf {

enum class UiFillMethod { None, Horizontal, Vertical, Radial360 };
/// Where a fill starts. Auto: Left for Horizontal, Bottom for Vertical, Top for Radial360.
enum class UiFillOrigin { Auto, Left, Right, Bottom, Top };

/// Border widths of a 9-slice, in sprite pixels.
struct UiBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class UiImage : public UiGraphic {
 public:
  /// The sprite; when null, spriteSet's sprite at spriteIndex; when neither, white.
  std::shared_ptr<const Image> sprite;
  SpriteSetPtr spriteSet;
  int spriteIndex = 0;

  UiFillMethod fillMethod = UiFillMethod::None;
  UiFillOrigin fillOrigin = UiFillOrigin::Auto;
  bool fillClockwise = true;  ///< Radial360 only
  float fillAmount = 1;       ///< 0..1

  bool preserveAspect = false;

  UiBorder border;  ///< non-zero (with a sprite): draw as a 9-slice
  float borderScale = 1;
  bool fillCenter = true;  ///< a 9-slice draws its middle

  /// Shows sprite `index` of `set`.
  void SetSprite(SpriteSetPtr set, int index);
  /// The picture drawn, or null for plain white.
  std::shared_ptr<const Image> ResolvedSprite() const;
  /// True when the image draws as a 9-slice.
  bool IsSliced() const;
  /// The fill origin in effect: Auto resolved, and one that does not suit the method replaced.
  UiFillOrigin EffectiveFillOrigin() const;

  void AppendTo(UiDrawList& list, const UiFrame& frame, float groupAlpha) const override;

 private:
  mutable bool warnedMissingSprite_ = false;
};

}  // namespace sf
