/*
 * Makes the game scene's costly shared assets ahead of time by calling their accessors and
 * dropping the results, so that later callers find each piece already made.
 */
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

void PrepareModels() { SkinMesh(0); }  // makes every skin's model

void PrepareArtAndSounds() {
  AvatarSprites();
  FlagSprites();
  UiSprites();
  WheelDiscSprite();
  CircleSprite();
  ImpactClip();
  WaterDropClip();
  LevelWinClips();
  ClickClip();
  WheelTickClip();
  CoinClip();
}

// The three groups run one after another on the calling thread.
void PrepareGameScene() {
  PrepareTextFont();
  PrepareModels();
  PrepareArtAndSounds();
}

}  // namespace sf
