// The game's persistent key-value store: everything it remembers between
// launches (coins, mission, skins, streaks, the player's name...) is an int or
// a string under a text key. A key holds one value of one kind: reading it as
// the other kind gives the caller's default, and setting it as the other kind
// replaces it. Nothing is ever deleted. Implementations never throw at the
// game: storage trouble is logged and the game keeps running on what it has.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sf {

/// What a key holds: an int or a string, never both.
using SettingsValue = std::variant<int, std::string>;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  /// The int under `key`, or `def` when the key is absent or holds a string.
  virtual int GetInt(std::string_view key, int def) const = 0;
  /// The string under `key`, or `def` when the key is absent or holds an int.
  virtual std::string GetString(std::string_view key, std::string_view def) const = 0;
  /// Stores an int under `key`, replacing whatever the key held.
  virtual void SetInt(std::string_view key, int v) = 0;
  /// Stores a string under `key`, replacing whatever the key held.
  virtual void SetString(std::string_view key, std::string_view v) = 0;
  /// True when the key holds a value of either kind.
  virtual bool HasKey(std::string_view key) const = 0;
  /// The value under `key` with its kind, or nothing when absent.
  virtual std::optional<SettingsValue> Raw(std::string_view key) const = 0;
  /// True when changes reach the disk; false for a store that lives in memory only.
  virtual bool IsPersistent() const = 0;
  /// Why the value last set under `key` has not reached the disk (it is kept in
  /// memory meanwhile), or empty when it has. A store that lives in memory only
  /// promises nothing more, and answers empty, unless it stands in for a store
  /// that could not be kept: then it answers why, for every key.
  virtual std::string UnsavedReason(std::string_view /*key*/) const { return {}; }

  /// The store backed by the SQLite file at `path` (its folder is created when
  /// missing). When the file cannot be used at all, logs an error and returns
  /// an in-memory store so the game still runs; it is not persistent and
  /// every change on it tells why it was not saved.
  static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& path);
};

}  // namespace sf
