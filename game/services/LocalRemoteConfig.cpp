#include "game/services/LocalRemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Background.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "game/match/K.h"
#include "game/services/RemoteJson.h"

namespace sf {

namespace {
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
/// The file's object is level 1, so a remote value may nest this deep less one.
constexpr int kMaxFileDepth = kMaxRemoteJsonDepth + 1;

/// A JSON member as a remote value: numbers, booleans and texts as they are;
/// arrays and objects as their JSON text (what a console would store).
std::optional<RemoteValue> ToRemoteValue(const nlohmann::json& v) {
  if (v.is_boolean()) return RemoteValue(v.get<bool>());
  // An unsigned number beyond the signed range keeps its text, so it reads as too large, not wrapped.
  if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
    return RemoteValue(v.dump());
  if (v.is_number_integer()) return RemoteValue(v.get<int64_t>());
  if (v.is_number()) return RemoteValue(v.dump());
  if (v.is_string()) return RemoteValue(v.get<std::string>());
  if (v.is_array() || v.is_object()) return RemoteValue(v.dump());
  return std::nullopt;
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::optional<std::filesystem::path> file, AnalyticsLog& analytics,
                                     double latencySeconds)
    : file_(std::move(file)), analytics_(analytics), latency_(latencySeconds) {}

LocalRemoteConfig::~LocalRemoteConfig() {
  if (fetchResult_.valid()) fetchResult_.wait();
}

LocalRemoteConfig::FileResult LocalRemoteConfig::ReadValuesFile(const std::filesystem::path& file) {
  FileResult result;
  if (std::string why = WhyNotARegularFile(file); !why.empty()) {
    result.error = "will not read " + file.string() + ": " + why;
    return result;
  }
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    result.error = "cannot read " + file.string() + ": " + ec.message();
    return result;
  }
  if (size > kMaxFileBytes) {
    result.error = file.string() + " is larger than 1 MiB";
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    result.error = "cannot read " + file.string();
    return result;
  }
  // Read no more than the limit allows, whatever the file has grown to since it was measured.
  std::string content(kMaxFileBytes + 1, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<size_t>(in.gcount()));
  if (in.bad()) {
    result.error = "cannot read " + file.string();
    return result;
  }
  if (content.size() > kMaxFileBytes) {
    result.error = file.string() + " is larger than 1 MiB";
    return result;
  }
  return ParseValuesText(content, file.string());
}

LocalRemoteConfig::FileResult LocalRemoteConfig::ParseValuesText(std::string_view content,
                                                                 const std::string& name) {
  FileResult result;
  // The parser's own check reads the text without recursion, so text that is not JSON at all
  // (random bytes, whatever brackets they hold) is said to be so first.
  if (!nlohmann::json::accept(content)) {
    result.error = name + " is not JSON";
    return result;
  }
  // Turned away before parsing: every step after it (the parse, the conversion of each value
  // to its JSON text) walks the nesting.
  if (!JsonNestingWithin(content, kMaxFileDepth)) {
    result.error = name + " nests its values more than " + std::to_string(kMaxFileDepth) + " deep";
    return result;
  }
  nlohmann::json parsed = nlohmann::json::parse(content, nullptr, false);
  if (!parsed.is_object()) {
    result.error = name + " is not a JSON object of remote values";
    return result;
  }
  for (auto& [key, value] : parsed.items()) {
    if (auto remote = ToRemoteValue(value)) {
      result.values[key] = *remote;
    } else {
      Log::Warnf("Remote config file: the value of '{}' is null and is ignored", Log::Shortened(key));
    }
  }
  result.ok = true;
  return result;
}

void LocalRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  ready_.push_back([done = std::move(done)] { done(DependencyStatus::Available); });
}

void LocalRemoteConfig::SetDefaults(const RemoteValues& defaults) {
  for (auto& [key, value] : defaults) defaults_[key] = value;
}

void LocalRemoteConfig::SetSettings(int fetchTimeoutMs, int minimumFetchIntervalMs) {
  Log::Debugf("Remote config: fetch timeout {} ms, minimum fetch interval {} ms", fetchTimeoutMs,
              minimumFetchIntervalMs);
}

void LocalRemoteConfig::Fetch(std::function<void(FetchOutcome)> done) {
  if (fetchDone_) {
    Log::Warn("Remote config: a fetch is already running; this one is cancelled");
    ready_.push_back([done = std::move(done)] { done(FetchOutcome::Cancelled); });
    return;
  }
  fetchDone_ = std::move(done);
  fetchStarted_ = lastPump_;
  info_.lastFetchStatus = LastFetchStatus::Pending;
  if (file_) {
    fetchResult_ = RunInBackground([path = *file_] { return ReadValuesFile(path); });
  } else {
    std::promise<FileResult> none;
    none.set_value(FileResult{true, {}, {}});
    fetchResult_ = none.get_future();
  }
}

void LocalRemoteConfig::Activate() { Log::Debug("Remote config: values activated"); }

RemoteValue LocalRemoteConfig::GetValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return RemoteValue(std::string());
}

void LocalRemoteConfig::LogEvent(const std::string& name, const EventParams& params) {
  analytics_.Write(name, params);
}

void LocalRemoteConfig::Pump(double realNow) {
  lastPump_ = realNow;
  std::vector<std::function<void()>> due = std::move(ready_);
  ready_.clear();
  for (auto& f : due) f();

  if (!fetchDone_ || realNow + 1e-9 < fetchStarted_ + latency_) return;
  // The latency has passed: wait for the worker if it is still reading, so a
  // run with the same input always completes on the same frame.
  FileResult result = fetchResult_.get();
  auto done = std::move(fetchDone_);
  fetchDone_ = nullptr;
  info_.fetchTime = K::Time();
  if (result.ok) {
    active_ = std::move(result.values);
    info_.lastFetchStatus = LastFetchStatus::Success;
    if (file_) Log::Infof("Remote config: {} values from {}", active_.size(), file_->string());
    done(FetchOutcome::Completed);
  } else {
    Log::Warnf("Remote config: fetch failed: {}", result.error);
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    done(FetchOutcome::Faulted);
  }
}

}  // namespace sf
