// SdlDisplay: the game window as the app's Display. It owns the SDL window
// (and so the GL context) and answers its drawable size and buffer swaps.
#pragma once

#include <memory>

#include "engine/platform/Display.h"
#include "engine/platform/sdl/SdlWindow.h"

namespace sf {

class SdlDisplay final : public Display {
 public:
  explicit SdlDisplay(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {}
  void DrawableSize(int& width, int& height) const override {
    IntSize size = window_->DrawableSize();
    width = size.width;
    height = size.height;
  }
  void Present() override { window_->Swap(); }
  SdlWindow& Window() { return *window_; }

 private:
  std::unique_ptr<SdlWindow> window_;
};

}  // namespace sf
