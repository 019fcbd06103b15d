// AudioClip: a named sound. The samples (mono float at 44.1 kHz) are made
// by code; the null device only needs the name.
#pragma once

#include <string>
#include <vector>

namespace sf {

struct AudioClip {
  std::string name;
  std::vector<float> samples;
  int sampleRate = 44100;
};

}  // namespace sf
