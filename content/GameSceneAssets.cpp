#include "content/GameSceneAssets.h"

#include "content/prefabs/SkinBodies.h"
#include "content/screens/Avatars.h"
#include "content/screens/PrizeWheelLayout.h"
#include "content/sounds/SoundClips.h"
#include "content/sprites/CircleSprite.h"
#include "content/sprites/FlagSprites.h"
#include "content/sprites/UiSprites.h"
#include "engine/render/text/FontAtlas.h"

namespace sf {

void PrepareTextFont() { FontAtlas::Default(FontWeight::Bold); }

void PrepareArtAndSounds() {
  AvatarSprites();
  FlagSprites();
  UiSprites();
  WheelDiscSprite();
  CircleSprite();
  SkinMesh(0);  // makes every skin's model
  ImpactClip();
  WaterDropClip();
  LevelWinClips();
  ClickClip();
  WheelTickClip();
  CoinClip();
}

void PrepareGameScene() {
  PrepareTextFont();
  PrepareArtAndSounds();
}

}  // namespace sf
