// A settings store that lives in memory only: the store of tests and of a game
// that cannot write its settings file, and the read cache of the SQLite store.
// Lookups by string_view do not allocate.
#pragma once

#include <functional>
#include <map>

#include "engine/storage/SettingsStore.h"

namespace sf {

class MemorySettingsStore final : public SettingsStore {
 public:
  int GetInt(std::string_view key, int def) const override;
  std::string GetString(std::string_view key, std::string_view def) const override;
  void SetInt(std::string_view key, int v) override;
  void SetString(std::string_view key, std::string_view v) override;
  bool HasKey(std::string_view key) const override;
  std::optional<SettingsValue> Raw(std::string_view key) const override;
  bool IsPersistent() const override { return false; }

  /// Stores `value` under `key`, replacing whatever the key held.
  void Set(std::string_view key, SettingsValue value);
  /// The value under `key`, or null; valid until that key is set again.
  const SettingsValue* Find(std::string_view key) const;

 private:
  std::map<std::string, SettingsValue, std::less<>> values_;
};

}  // namespace sf
