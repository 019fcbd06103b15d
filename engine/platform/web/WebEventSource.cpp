#include "engine/platform/web/WebEventSource.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/platform/web/WebCanvas.h"

namespace sf {

namespace {

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// The hidden text box that holds the focus while a text field is edited: focusing it brings up
// a phone's keyboard. Typed text is queued as it arrives and taken by sf_text_entry_take; the box
// itself stays empty.
// clang-format off
EM_JS(void, sf_text_entry_show, (int show), {
  var box = document.getElementById("spinfall-text-entry");
  if (!box) {
    box = document.createElement("input");
    box.id = "spinfall-text-entry";
    box.type = "text";
    box.autocomplete = "off";
    box.setAttribute("autocapitalize", "off");
    box.setAttribute("aria-hidden", "true");
    box.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px";
    Module.spinfallTyped = [];
    box.addEventListener("beforeinput", function(e) {
      if (e.inputType === "deleteContentBackward") Module.spinfallTyped.push("\b");
      else if (e.inputType === "insertLineBreak") Module.spinfallTyped.push("\n");
      else if (e.data) Module.spinfallTyped.push(e.data);
      e.preventDefault();
    });
    // Text put in without a beforeinput (an input method's commit, some virtual keyboards).
    box.addEventListener("input", function() {
      if (box.value) Module.spinfallTyped.push(box.value);
      box.value = "";
    });
    document.body.appendChild(box);
  }
  if (show) box.focus({preventScroll: true});
  else if (document.activeElement === box) box.blur();
});
// clang-format on

// What was typed since the last call ("\b" a deletion, "\n" Enter), joined; null for nothing.
// clang-format off
EM_JS(char*, sf_text_entry_take, (), {
  var typed = Module.spinfallTyped;
  if (!typed || typed.length === 0) return 0;
  var s = typed.join("");
  typed.length = 0;
  return allocateUTF8(s);
});
// clang-format on

// clang-format off
EM_JS(int, sf_text_entry_focused, (), {
  var box = document.getElementById("spinfall-text-entry");
  return box && document.activeElement === box ? 1 : 0;
});
// clang-format on

/// Turns what the text box took into the game's events.
void TypedEvents(std::string_view typed, std::vector<InputEvent>& out) {
  std::string text;
  const auto flush = [&] {
    if (!text.empty()) out.push_back(InputEvent::Text(std::move(text)));
    text.clear();
  };
  for (char c : typed) {
    if (c == '\b' || c == '\n') {
      flush();
      const Key key = c == '\b' ? Key::Backspace : Key::Return;
      out.push_back(InputEvent::KeyDown(key));
      out.push_back(InputEvent::KeyUp(key));
    } else {
      text.push_back(c);
    }
  }
  flush();
}

Key KeyFromDom(std::string_view key) {
  static constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"Escape", Key::Escape},    {"Enter", Key::Return}, {"Backspace", Key::Backspace},
      {"Tab", Key::Tab},          {" ", Key::Space},      {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},   {"ArrowDown", Key::Down},
      {"Home", Key::Home},        {"End", Key::End},      {"Delete", Key::Delete},
  };
  for (const auto& [name, value] : kKeys)
    if (name == key) return value;
  return Key::Other;
}

/// A key that types one character (the browser names it by that character).
bool TypesText(const EmscriptenKeyboardEvent& e) {
  if (e.ctrlKey || e.metaKey || e.altKey) return false;
  const size_t length = strnlen(e.key, sizeof(e.key));
  if (length == 0) return false;
  // One UTF-8 character: its first byte and continuation bytes only.
  size_t characters = 0;
  for (size_t i = 0; i < length; ++i)
    if ((static_cast<unsigned char>(e.key[i]) & 0xC0) != 0x80) ++characters;
  return characters == 1 && static_cast<unsigned char>(e.key[0]) >= 0x20;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  auto& source = *static_cast<WebEventSource*>(user);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const Vec2 pos = source.FromCss(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
    const std::int64_t finger = t.identifier;
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        source.Push(InputEvent::TouchBegan(finger, pos));
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        source.Push(InputEvent::TouchMoved(finger, pos));
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        source.Push(InputEvent::TouchEnded(finger, pos));
        break;
      default:
        source.Push(InputEvent::TouchCanceled(finger, pos));
        break;
    }
  }
  return EM_TRUE;  // no scrolling, no zoom, no mouse events made from the fingers
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  auto& source = *static_cast<WebEventSource*>(user);
  const int button = e->button <= 2 ? (e->button == 1 ? 2 : e->button == 2 ? 1 : 0) : e->button;
  const Vec2 pos = source.FromCss(static_cast<double>(e->targetX), static_cast<double>(e->targetY));
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      source.Push(InputEvent::PointerDown(pos, button));
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      source.Push(InputEvent::PointerUp(pos, button));
      return EM_FALSE;
    default:
      source.Push(InputEvent::PointerMove(pos));
      return EM_FALSE;
  }
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
  auto& source = *static_cast<WebEventSource*>(user);
  const Key key = KeyFromDom(e->key);
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    if (key != Key::Other) source.Push(InputEvent::KeyDown(key));
    // While the text box has the focus, the characters come from it (any keyboard, any language).
    if (TypesText(*e) && sf_text_entry_focused() == 0)
      source.Push(InputEvent::Text(std::string(e->key, strnlen(e->key, sizeof(e->key)))));
  } else if (key != Key::Other) {
    source.Push(InputEvent::KeyUp(key));
  }
  // Backspace and the arrows must not scroll or leave the page; other keys keep the browser's use.
  return key == Key::Backspace || key == Key::Space || key == Key::Up || key == Key::Down ? EM_TRUE
                                                                                          : EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* user) {
  static_cast<WebEventSource*>(user)->Focus(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  static_cast<WebEventSource*>(user)->Focus(!e->hidden);
  return EM_FALSE;
}

}  // namespace

namespace {
/// Hands the page's events to `source`, or stops handing them over when it is null.
void Listen(const char* canvas, WebEventSource* source) {
  const auto pick = [source](auto handler) { return source ? handler : nullptr; };
  emscripten_set_touchstart_callback(canvas, source, EM_TRUE, pick(OnTouch));
  emscripten_set_touchmove_callback(canvas, source, EM_TRUE, pick(OnTouch));
  emscripten_set_touchend_callback(canvas, source, EM_TRUE, pick(OnTouch));
  emscripten_set_touchcancel_callback(canvas, source, EM_TRUE, pick(OnTouch));
  emscripten_set_mousedown_callback(canvas, source, EM_TRUE, pick(OnMouse));
  emscripten_set_mousemove_callback(canvas, source, EM_TRUE, pick(OnMouse));
  emscripten_set_mouseup_callback(kWindow, source, EM_TRUE,
                                  pick(OnMouse));  // a release outside the canvas too
  emscripten_set_keydown_callback(kWindow, source, EM_TRUE, pick(OnKey));
  emscripten_set_keyup_callback(kWindow, source, EM_TRUE, pick(OnKey));
  // Not in the capture phase: the focus moving between the page's own elements (the canvas, the
  // text box) is not the window's.
  emscripten_set_blur_callback(kWindow, source, EM_FALSE, pick(OnFocus));
  emscripten_set_focus_callback(kWindow, source, EM_FALSE, pick(OnFocus));
  emscripten_set_visibilitychange_callback(source, EM_TRUE, pick(OnVisibility));
}
}  // namespace

WebEventSource::WebEventSource(const WebCanvas& canvas) : canvas_(canvas) {
  Listen(canvas_.Selector().c_str(), this);
}

WebEventSource::~WebEventSource() { Listen(canvas_.Selector().c_str(), nullptr); }

void WebEventSource::Poll(std::vector<InputEvent>& out) {
  out.insert(out.end(), std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  queue_.clear();
  if (char* typed = sf_text_entry_take()) {
    TypedEvents(typed, out);
    std::free(typed);
  }
}

void WebEventSource::SetTextEntry(bool editing) {
  if (editing == textEntry_) return;
  textEntry_ = editing;
  sf_text_entry_show(editing ? 1 : 0);
}

void WebEventSource::Push(InputEvent event) { queue_.push_back(std::move(event)); }

void WebEventSource::Focus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  if (!focused) Push(InputEvent::FocusLost());
  if (onFocus) onFocus(focused);
}

Vec2 WebEventSource::FromCss(double x, double y) const {
  double width = 0, height = 0;
  canvas_.CssSize(width, height);
  const double ratio = canvas_.PixelRatio();
  return {static_cast<float>(x * ratio), static_cast<float>((height - y) * ratio)};
}

}  // namespace sf
