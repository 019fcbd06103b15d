/*
 * Folds the arguments from left to right over a default-built options struct, so a repeated key
 * takes its last readable value, and each refusal costs a warning but never stops the loop.
 */
#include "app/web/PageOptions.h"

#include <charconv>

namespace sf {

PageOptions PageOptions::Read(const std::vector<std::string>& arguments) {
  PageOptions options;
  for (const std::string& argument : arguments) {
    // Only the first '=' splits: "a=b=c" gives the value "b=c", and a bare "seed" becomes a key
    // with an empty value.
    const size_t equals = argument.find('=');
    const std::string key = argument.substr(0, equals);
    const std::string value = equals == std::string::npos ? std::string() : argument.substr(equals + 1);
    if (key == "seed") {
      uint64_t seed = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
      // Parsing stops quietly at the first non-digit, so the end check is what refuses "7x"; "-1"
      // and numbers beyond 64 bits come back as errors.
      if (error == std::errc() && end == value.data() + value.size() && !value.empty())
        options.seed = seed;
      else
        Log::Warnf("page: the seed {:?} is not a whole number from 0 up; playing seed {}",
                   Log::Shortened(value), options.seed);
    } else if (key == "ads") {
      if (auto mode = SimulatedAdNetwork::ParseMode(value))
        options.ads = *mode;
      else
        Log::Warnf("page: ads={:?} is none of ready, none, flaky, instant; the videos are ready",
                   Log::Shortened(value));
    } else if (key == "log") {
      // main applies this level after Read returns, so it does not govern the warnings given here.
      if (!Log::ParseLevel(value, options.logLevel))
        Log::Warnf("page: log={:?} is none of debug, info, warn, error, off; logging warnings",
                   Log::Shortened(value));
    } else if (key == "remote-config") {
      options.remoteConfigFile = value;
    } else {
      Log::Warnf("page: ignoring the unknown option {:?}", Log::Shortened(key));
    }
  }
  return options;
}

}  // namespace sf
