/*
 * Chooses the picture and fill origin an image is drawn with, and passes the drawing on to
 * AppendImageMesh. The picture is resolved anew at each request, so changes to the public fields
 * take effect without a setter.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/UiImageMesh.h"

namespace sf {

void UiImage::SetSprite(SpriteSetPtr set, int index) {
  // A direct sprite takes precedence over the set, so it must be cleared for the set to show.
  sprite = nullptr;
  spriteSet = std::move(set);
  spriteIndex = index;
  warnedMissingSprite_ = false;
}

std::shared_ptr<const Image> UiImage::ResolvedSprite() const {
  // An empty direct sprite gives null and does not fall back to the set.
  if (sprite) return sprite->Empty() ? nullptr : sprite;
  if (!spriteSet) return nullptr;
  if (spriteIndex < 0 || static_cast<size_t>(spriteIndex) >= spriteSet->sprites.size() ||
      spriteSet->sprites[static_cast<size_t>(spriteIndex)].Empty()) {
    // Warns once, until SetSprite resets the flag, rather than at each draw.
    if (!warnedMissingSprite_) {
      warnedMissingSprite_ = true;
      Log::Warnf("UiImage '{}': sprite set '{}' has no sprite {}; drawing white", GetNode().Name(),
                 spriteSet->name, spriteIndex);
    }
    return nullptr;
  }
  // Shares the set's ownership, so the picture lives as long as anyone draws it.
  return std::shared_ptr<const Image>(spriteSet, &spriteSet->sprites[static_cast<size_t>(spriteIndex)]);
}

bool UiImage::IsSliced() const { return !border.IsZero() && ResolvedSprite() != nullptr; }

UiFillOrigin UiImage::EffectiveFillOrigin() const {
  switch (fillMethod) {
    case UiFillMethod::Horizontal:
      // Origins that do not fit the method fall back: Top, Bottom and Auto all fill from the left
      // here.
      return fillOrigin == UiFillOrigin::Right ? UiFillOrigin::Right : UiFillOrigin::Left;
    case UiFillMethod::Vertical:
      return fillOrigin == UiFillOrigin::Top ? UiFillOrigin::Top : UiFillOrigin::Bottom;
    case UiFillMethod::Radial360:
      return fillOrigin == UiFillOrigin::Auto ? UiFillOrigin::Top : fillOrigin;
    case UiFillMethod::None:
      break;
  }
  return UiFillOrigin::Auto;
}

void UiImage::AppendTo(UiDrawList& list, const UiFrame& frame, float groupAlpha) const {
  AppendImageMesh(list, *this, frame, DrawColor(groupAlpha));
}

}  // namespace sf
