// BrowserSettingsStore: the web build's settings store, on the page's own
// storage (localStorage). Each key is one item named "spinfall:" + key whose
// text is "i:" and a decimal int or "s:" and the string. localStorage writes
// are synchronous, so a change that returned survives a page reload or a
// closed tab. An item that is neither (an older or foreign value, an edited
// one) is logged and read as absent, and replaced when the game saves that
// key again; nothing else is touched. A write the browser refuses (storage
// turned off, quota full) is the write-through store's trouble: the value is
// kept for the session and tried again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/WriteThroughSettingsStore.h"

namespace sf {

class BrowserSettingsStore final : public WriteThroughSettingsStore {
 public:
  static constexpr std::string_view kItemPrefix = "spinfall:";

  /// Reads every item of the game from the page's storage.
  BrowserSettingsStore();
  ~BrowserSettingsStore() override { Close(); }
  BrowserSettingsStore(const BrowserSettingsStore&) = delete;
  BrowserSettingsStore& operator=(const BrowserSettingsStore&) = delete;

  /// The item text a value is stored as.
  static std::string Encode(const SettingsValue& value);
  /// The value an item's text holds, or nothing (with `problem` set) when it holds none.
  static std::optional<SettingsValue> Decode(std::string_view text, std::string& problem);

 private:
  bool WriteValue(std::string_view key, const SettingsValue& value, std::string& error) override;
  std::string Where() const override { return "the browser's storage"; }
};

}  // namespace sf
