// PageOptions: what the web page passes the game, read from its address
// (index.html?seed=7&ads=none&log=info): the page hands them over as
// "key=value" arguments. A value that does not read is logged and the
// default is kept; the game always starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/SimulatedAdNetwork.h"

namespace sf {

struct PageOptions {
  uint64_t seed = 1;
  SimulatedAdMode ads = SimulatedAdMode::Ready;
  LogLevel logLevel = LogLevel::Warn;
  /// Where the page put the fetched remote values in the game's file system; empty: none.
  std::string remoteConfigFile;

  static PageOptions Read(const std::vector<std::string>& arguments);
};

}  // namespace sf
