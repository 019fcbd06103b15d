/*
 * Keeps the cache and the list of unsaved keys in step around each write. Set tries the medium
 * first, then updates the cache whatever the outcome, and a success also triggers a retry of the
 * backlog.
 */
#include "engine/storage/WriteThroughSettingsStore.h"

#include "engine/core/Log.h"

namespace sf {

std::string WriteThroughSettingsStore::UnsavedReason(std::string_view key) const {
  auto it = unsaved_.find(key);
  return it == unsaved_.end() ? std::string() : it->second;
}

void WriteThroughSettingsStore::MarkEverythingUnsaved(const std::string& why) {
  for (const auto& [key, value] : cache_.Values()) unsaved_.insert_or_assign(key, why);
}

void WriteThroughSettingsStore::Close() {
  if (unsaved_.empty()) return;
  RetryUnsaved();
  if (unsaved_.empty()) {
    Log::Infof("settings: every change of this session reached {} in the end", Where());
    return;
  }
  Log::Errorf("settings: {} change(s) could not be saved to {} ({}) and are lost with this session",
              unsaved_.size(), Where(), unsaved_.begin()->second);
}

void WriteThroughSettingsStore::Set(std::string_view key, SettingsValue value) {
  std::string error;
  const bool written = WriteValue(key, value, error);
  // Cached after the write because the value is moved from here, and before RetryUnsaved, which
  // reads the cache.
  cache_.Set(key, std::move(value));
  if (!written) {
    unsaved_.insert_or_assign(std::string(key), error);
    if (troubleReported_) return;
    troubleReported_ = true;
    Log::Warnf(
        "settings: could not save {:?} to {} ({}); keeping the values for this session and "
        "trying again after each change and at exit",
        key, Where(), error);
    return;
  }
  // WriteValue may itself have queued this key through MarkEverythingUnsaved; dropping it here
  // avoids writing it twice.
  if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
  RetryUnsaved();
  if (unsaved_.empty() && troubleReported_) {
    troubleReported_ = false;
    Log::Infof("settings: saving to {} works again; every kept value is saved", Where());
  }
}

void WriteThroughSettingsStore::RetryUnsaved() {
  // Each is its own change, so one value that keeps failing holds back no other.
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    std::string error;
    // Queued keys are in the cache, so Find has a value to give, and it is the latest: if 5 and
    // then 7 failed for one key, only 7 is written. WriteValue may add keys during this loop,
    // which leaves a std::map iterator valid.
    if (WriteValue(it->first, *cache_.Find(it->first), error)) {
      it = unsaved_.erase(it);
    } else {
      it->second = error;
      ++it;
    }
  }
}

}  // namespace sf
