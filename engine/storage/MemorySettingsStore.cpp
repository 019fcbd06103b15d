/*
 * Keeps settings in an ordered map whose transparent comparator lets a string_view be looked up
 * without building a string. Reads go through one lookup that yields a pointer into the map, and
 * both typed setters pass through one write path.
 */
#include "engine/storage/MemorySettingsStore.h"

namespace sf {

const SettingsValue* MemorySettingsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int MemorySettingsStore::GetInt(std::string_view key, int def) const {
  const SettingsValue* value = Find(key);
  // A key holding the other kind gives null here, just as an absent key does, so both cases end in
  // the caller's default.
  const int* held = value ? std::get_if<int>(value) : nullptr;
  return held ? *held : def;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view def) const {
  const SettingsValue* value = Find(key);
  const std::string* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? *held : std::string(def);
}

void MemorySettingsStore::Set(std::string_view key, SettingsValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // The owned key string is built only for a key not seen before.
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void MemorySettingsStore::SetInt(std::string_view key, int v) { Set(key, v); }

void MemorySettingsStore::SetString(std::string_view key, std::string_view v) { Set(key, std::string(v)); }

bool MemorySettingsStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<SettingsValue> MemorySettingsStore::Raw(std::string_view key) const {
  const SettingsValue* value = Find(key);
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace sf
