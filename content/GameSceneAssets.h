// GameSceneAssets: the game scene's shared pieces that take real work to make
// (the text font's glyphs, the flags, the icons, the lobby's avatars, the prize
// wheel's disc, the transition circle, the spinning tops' models, the
// synthesized clips). Each is made once per process behind a thread-safe first
// use, so these run on any thread: whoever asks first makes a piece, and anyone
// asking meanwhile waits for that one piece. They touch no world.
#pragma once

namespace sf {

/// The text font with its first glyphs, the largest single piece.
void PrepareTextFont();
/// The spinning tops' models.
void PrepareModels();
/// The pictures and clips.
void PrepareArtAndSounds();
/// Everything above: the game scene's preparation before an asynchronous load.
void PrepareGameScene();

}  // namespace sf
