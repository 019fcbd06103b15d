// A settings store that lives in memory only: the store of tests and of a game
// that cannot write its settings file, and the read cache of the SQLite store.
// The game's fallback store is made with the reason nothing is saved, and
// gives it as the UnsavedReason of every key. Lookups by string_view do not allocate.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/storage/SettingsStore.h"

namespace sf {

class MemorySettingsStore final : public SettingsStore {
 public:
  using Map = std::map<std::string, SettingsValue, std::less<>>;

  MemorySettingsStore() = default;
  /// A store standing in for one that cannot be kept, for `whyNothingIsSaved`.
  explicit MemorySettingsStore(std::string whyNothingIsSaved)
      : whyNothingIsSaved_(std::move(whyNothingIsSaved)) {}

  int GetInt(std::string_view key, int def) const override;
  std::string GetString(std::string_view key, std::string_view def) const override;
  void SetInt(std::string_view key, int v) override;
  void SetString(std::string_view key, std::string_view v) override;
  bool HasKey(std::string_view key) const override;
  std::optional<SettingsValue> Raw(std::string_view key) const override;
  bool IsPersistent() const override { return false; }
  std::string UnsavedReason(std::string_view /*key*/) const override { return whyNothingIsSaved_; }

  /// Stores `value` under `key`, replacing whatever the key held.
  void Set(std::string_view key, SettingsValue value);
  /// The value under `key`, or null; valid until that key is set again.
  const SettingsValue* Find(std::string_view key) const;
  /// Every key with its value.
  const Map& Values() const { return values_; }

 private:
  Map values_;
  std::string whyNothingIsSaved_;
};

}  // namespace sf
