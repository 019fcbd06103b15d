// ContentPrewarm: makes the game's shared art and sounds (the text font, the
// lobby's avatars, the flags, the icons, the prize wheel's disc, the synthesized
// clips) on two worker threads while the window and its GL context open, so
// the scene finds them made when it is built. Each of them is made once per
// process behind a thread-safe first use: a scene that asks before a worker
// is done waits for that one piece, and nothing is ever made twice. The
// workers are joined when the object goes.
#pragma once

#include <thread>
#include <vector>

namespace sf {

class ContentPrewarm {
 public:
  ContentPrewarm();
  ~ContentPrewarm();
  ContentPrewarm(const ContentPrewarm&) = delete;
  ContentPrewarm& operator=(const ContentPrewarm&) = delete;

 private:
  std::vector<std::jthread> workers_;
};

}  // namespace sf
