// WebCanvas: the page's canvas as the app's Display, with its WebGL2 context.
// The canvas fills whatever box the page gives it; its drawing buffer follows
// that box at device pixels (a phone with a pixel ratio of 3 draws three
// pixels per CSS pixel), checked every frame, so a turned phone or a resized
// browser window redraws at its new size. The browser shows the frame when
// the animation-frame callback returns, so Present has nothing to do.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Display.h"

namespace sf {

class WebCanvas final : public Display {
 public:
  /// The canvas found by `selector` ("#canvas") with a current WebGL2 context; null with
  /// `error` set when the browser offers no WebGL2.
  static std::unique_ptr<WebCanvas> Create(const std::string& selector, std::string* error);
  ~WebCanvas() override;

  void DrawableSize(int& width, int& height) const override;
  void Present() override {}

  const std::string& Selector() const { return selector_; }
  /// CSS pixels to drawable pixels.
  double PixelRatio() const;
  /// The canvas' box in CSS pixels.
  void CssSize(double& width, double& height) const;

 private:
  WebCanvas(std::string selector, int context) : selector_(std::move(selector)), context_(context) {}
  /// Sets the drawing buffer to the box at device pixels when they differ.
  void FitBuffer() const;

  std::string selector_;
  int context_ = 0;
};

}  // namespace sf
