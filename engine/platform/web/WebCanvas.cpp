/*
 * Creates a WebGL2 context on the page's canvas and keeps the canvas' drawing buffer matched to
 * its box on the page. DrawableSize does the matching through FitBuffer before it reads the size,
 * so asking for the size is also what applies a resize. The canvas is found by selector on each
 * call, so the selector must keep naming the same element.
 */
#include "engine/platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <cmath>

#include "engine/core/Log.h"

namespace sf {

std::unique_ptr<WebCanvas> WebCanvas::Create(const std::string& selector, std::string* error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_TRUE;  // the water keeps to its outline with it
  // No multisampling: phones draw at device pixels, where the edges are already fine, and under
  // software WebGL it cost 54 ms a frame against 30 without (540x960, docs/web.md).
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_TRUE;
  attributes.preserveDrawingBuffer = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector.c_str(), &attributes);
  // Emscripten returns a handle above zero on success; zero or a negative error code means no
  // context.
  if (context <= 0) {
    if (error) *error = "this browser offers no WebGL2 on the canvas " + selector;
    return nullptr;
  }
  if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    emscripten_webgl_destroy_context(context);
    if (error) *error = "the WebGL2 context of " + selector + " cannot be made current";
    return nullptr;
  }
  // From here the object owns the context. The buffer is fitted at once, so it has its size before
  // the first frame.
  std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, static_cast<int>(context)));
  canvas->FitBuffer();
  return canvas;
}

WebCanvas::~WebCanvas() {
  emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
}

double WebCanvas::PixelRatio() const {
  const double ratio = emscripten_get_device_pixel_ratio();
  // A zero, negative or non-finite ratio would spoil every size derived from it, so it counts as
  // 1.
  return ratio > 0 && std::isfinite(ratio) ? ratio : 1.0;
}

void WebCanvas::CssSize(double& width, double& height) const {
  width = height = 0;
  emscripten_get_element_css_size(selector_.c_str(), &width, &height);
}

void WebCanvas::FitBuffer() const {
  double cssWidth = 0, cssHeight = 0;
  CssSize(cssWidth, cssHeight);
  const double ratio = PixelRatio();
  // A 360x640 box at ratio 3 gives 1080x1920; rounding keeps fractional ratios to the nearest
  // whole pixel.
  const int width = static_cast<int>(std::lround(cssWidth * ratio));
  const int height = static_cast<int>(std::lround(cssHeight * ratio));
  if (width <= 0 || height <= 0) return;  // hidden: keep the last buffer
  int current[2] = {0, 0};
  emscripten_get_canvas_element_size(selector_.c_str(), &current[0], &current[1]);
  // Setting a canvas' size clears it and reallocates its buffer even when the size is the same, so
  // this happens only on a real change.
  if (current[0] != width || current[1] != height)
    emscripten_set_canvas_element_size(selector_.c_str(), width, height);
}

void WebCanvas::DrawableSize(int& width, int& height) const {
  FitBuffer();
  width = height = 0;
  emscripten_get_canvas_element_size(selector_.c_str(), &width, &height);
}

}  // namespace sf
