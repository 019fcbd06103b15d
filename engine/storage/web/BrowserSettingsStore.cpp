#include "engine/storage/web/BrowserSettingsStore.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace {

struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};
using JsText = std::unique_ptr<char, FreeDeleter>;

// The names of the game's items, joined by "\n" (keys never hold a line break: the game's keys
// are fixed names); null when the page's storage cannot be read.
// clang-format off
EM_JS(char*, sf_storage_item_names, (const char* prefix), {
  try {
    var p = UTF8ToString(prefix);
    var names = [];
    for (var i = 0; i < localStorage.length; ++i) {
      var k = localStorage.key(i);
      if (k !== null && k.startsWith(p)) names.push(k.substring(p.length));
    }
    var s = names.join("\n");
    return allocateUTF8(s);
  } catch (e) {
    console.warn("settings: the browser's storage cannot be read: " + e);
    return 0;
  }
});
// clang-format on

// The text of one item, or null when it is missing.
// clang-format off
EM_JS(char*, sf_storage_get, (const char* name), {
  try {
    var v = localStorage.getItem(UTF8ToString(name));
    if (v === null) return 0;
    return allocateUTF8(v);
  } catch (e) {
    return 0;
  }
});
// clang-format on

// Stores one item; null on success, else why the browser refused it.
// clang-format off
EM_JS(char*, sf_storage_set, (const char* name, const char* text), {
  try {
    localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
    return 0;
  } catch (e) {
    var s = String(e && e.name ? e.name + ": " + e.message : e);
    return allocateUTF8(s);
  }
});
// clang-format on

}  // namespace

namespace sf {
// Texts handed over from JavaScript are malloc'd UTF-8 that the caller frees.

std::string BrowserSettingsStore::Encode(const SettingsValue& value) {
  if (const int* number = std::get_if<int>(&value)) return "i:" + std::to_string(*number);
  return "s:" + std::get<std::string>(value);
}

std::optional<SettingsValue> BrowserSettingsStore::Decode(std::string_view text, std::string& problem) {
  if (text.starts_with("s:")) return SettingsValue(std::string(text.substr(2)));
  if (text.starts_with("i:")) {
    std::string_view digits = text.substr(2);
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty())
      return SettingsValue(number);
    problem = "its number is missing or out of range";
    return std::nullopt;
  }
  problem = "it is not a value the game wrote";
  return std::nullopt;
}

BrowserSettingsStore::BrowserSettingsStore() {
  const std::string prefix(kItemPrefix);
  JsText names(sf_storage_item_names(prefix.c_str()));
  if (!names) {
    Log::Warnf("settings: the browser's storage cannot be read; this session starts from nothing saved");
    return;
  }
  std::string_view list(names.get());
  while (!list.empty()) {
    size_t end = list.find('\n');
    std::string key(list.substr(0, end));
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    JsText text(sf_storage_get((prefix + key).c_str()));
    if (!text) continue;
    std::string problem;
    if (auto value = Decode(text.get(), problem)) {
      Cache().Set(key, std::move(*value));
    } else {
      Log::Warnf("settings: ignoring the saved value of {:?} in {}: {}", key, Where(), problem);
    }
  }
}

bool BrowserSettingsStore::WriteValue(std::string_view key, const SettingsValue& value, std::string& error) {
  const std::string name = std::string(kItemPrefix) + std::string(key);
  JsText refusal(sf_storage_set(name.c_str(), Encode(value).c_str()));
  if (!refusal) return true;
  error = refusal.get();
  return false;
}

// The page has one store: the path the desktop would give its file names nothing here.
std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& /*path*/) {
  return std::make_unique<BrowserSettingsStore>();
}

}  // namespace sf
