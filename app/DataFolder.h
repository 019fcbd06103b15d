// Where progress is saved: --data-dir (or SPINFALL_DATA_DIR) when given, else
// $XDG_DATA_HOME/spinfall, else ~/.local/share/spinfall.
#pragma once

#include <filesystem>
#include <string>

namespace sf {

/// The data folder for an explicit choice (may be empty) and the environment.
std::filesystem::path ResolveDataFolder(const std::string& explicitFolder);

}  // namespace sf
