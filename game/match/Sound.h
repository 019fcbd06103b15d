// Sound: the two global sound switches. Both are set when the game scene
// starts from the saved "Sound" and "Music" values; every sound effect plays
// only while soundOn is true, and musicOn only picks the settings icon.
#pragma once

namespace sf {

struct Sound {
  static inline bool soundOn = true;
  static inline bool musicOn = true;
};

}  // namespace sf
