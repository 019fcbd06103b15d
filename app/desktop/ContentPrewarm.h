// ContentPrewarm: makes the game scene's shared assets (content/GameSceneAssets:
// the text font and the spinning tops' models on one worker thread, the
// pictures and clips on another) while the window and its GL context open, so the scene finds them
// made when it is built. A scene that asks for a piece before a worker is done
// waits for that one piece, and nothing is ever made twice. The workers are
// joined when the object goes.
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
