/*
 * Drains SDL's queue and sorts each event one of three ways: input is appended to the caller's
 * list, window and quit events run the callbacks, and pad connections go to the haptics. Positions
 * pass through a mapping built from the window's two sizes, which is rebuilt at the start of each
 * Poll and again when a size event turns up in the middle of one.
 */
#include "engine/platform/sdl/SdlEventSource.h"

#include "engine/platform/sdl/SdlGamepadHaptics.h"
#include "engine/platform/sdl/SdlKeyMap.h"
#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <utility>

namespace sf {

namespace {
// The game's button number for an SDL mouse button, or -1 for one the game does not track.
int GameButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    case SDL_BUTTON_X1:
      return 3;
    case SDL_BUTTON_X2:
      return 4;
    default:
      return -1;
  }
}
}  // namespace

SdlEventSource::SdlEventSource(SdlWindow& window, SdlGamepadHaptics* pads) : window_(window), pads_(pads) {
  RefreshMapping();
}

void SdlEventSource::Poll(std::vector<InputEvent>& out) {
  // Cleared per Poll, so a quit the game declined can be asked for again in a later frame.
  quitThisPoll_ = false;
  RefreshMapping();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event, out);
}

void SdlEventSource::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      const int button = GameButton(b.button);
      // Clicks made up from a finger are dropped here because the same finger also arrives as a
      // touch event below.
      if (b.which == SDL_TOUCH_MOUSEID || button < 0) return;
      const Vec2 pos = mapping_.FromWindowPoint(static_cast<float>(b.x), static_cast<float>(b.y));
      out.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown(pos, button)
                                                      : InputEvent::PointerUp(pos, button));
      return;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = event.motion;
      if (m.which == SDL_TOUCH_MOUSEID) return;
      out.push_back(InputEvent::PointerMove(
          mapping_.FromWindowPoint(static_cast<float>(m.x), static_cast<float>(m.y))));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return;
      // SDL gives finger positions as fractions of the window (0.5 is the middle), not in points
      // as for the mouse, hence the other conversion.
      const Vec2 pos = mapping_.FromNormalised(f.x, f.y);
      if (event.type == SDL_FINGERDOWN) {
        out.push_back(InputEvent::TouchBegan(f.fingerId, pos));
      } else if (event.type == SDL_FINGERMOTION) {
        out.push_back(InputEvent::TouchMoved(f.fingerId, pos));
      } else {
        out.push_back(InputEvent::TouchEnded(f.fingerId, pos));
      }
      return;
    }
    // The repeat flag is not looked at, so a held key yields a KeyDown for each repeat SDL sends.
    case SDL_KEYDOWN:
      out.push_back(InputEvent::KeyDown(KeyFromSdl(event.key.keysym.sym)));
      return;
    case SDL_KEYUP:
      out.push_back(InputEvent::KeyUp(KeyFromSdl(event.key.keysym.sym)));
      return;
    case SDL_TEXTINPUT: {
      if (SDL_IsTextInputActive() != SDL_TRUE) return;  // still queued from before StopTextInput
      const char* text = event.text.text;
      // The text sits in a fixed-size array; the bound keeps the read inside it even if no
      // terminator is found.
      std::string utf8(text, strnlen(text, sizeof(event.text.text)));
      if (!utf8.empty()) out.push_back(InputEvent::Text(std::move(utf8)));
      return;
    }
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event, out);
      return;
    case SDL_QUIT:
      RequestQuit();
      return;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pads_) pads_->HandleEvent(event);
      return;
    default:
      return;
  }
}

void SdlEventSource::TranslateWindowEvent(const SDL_Event& event, std::vector<InputEvent>& out) {
  if (event.window.windowID != window_.Id()) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The event waits in the list until the caller reads it, whereas onFocus runs at once, so
      // the callback comes first.
      out.push_back(InputEvent::FocusLost());
      if (onFocus) onFocus(false);
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (onFocus) onFocus(true);
      return;
    case SDL_WINDOWEVENT_CLOSE:
      RequestQuit();
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // Refreshed before the callback, so that onResize gets the new size and events still in the
      // queue are placed with it.
      RefreshMapping();
      const IntSize drawable = mapping_.Drawable();
      if (onResize) onResize(drawable.width, drawable.height);
      return;
    }
    default:
      return;
  }
}

void SdlEventSource::RequestQuit() {
  // Closing the last window brings SDL's own quit request right after: one request, one call.
  if (quitThisPoll_) return;
  // Set before onQuit runs, and also when no callback is installed.
  quitThisPoll_ = true;
  if (onQuit) onQuit();
}

void SdlEventSource::RefreshMapping() {
  // Mouse positions come in window points and the game wants drawable pixels, so both sizes are
  // needed; they differ on high-density screens.
  mapping_ = WindowPixelMapping(window_.WindowSize(), window_.DrawableSize());
}

// The on/off state lives in SDL, not in this object, so every event source shares it.
void SdlEventSource::StartTextInput() { SDL_StartTextInput(); }
void SdlEventSource::StopTextInput() { SDL_StopTextInput(); }
bool SdlEventSource::TextInputActive() const { return SDL_IsTextInputActive() == SDL_TRUE; }

}  // namespace sf
