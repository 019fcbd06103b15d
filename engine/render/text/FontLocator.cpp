/*
 * Builds an ordered list of font paths without testing that the files exist: the user's choice if
 * given, the fixed folders, then the home folder. The one-argument lookup reads the environment
 * and passes the value on, so the other can be called with a chosen value.
 */
#include "engine/render/text/FontLocator.h"

#include <cstdlib>
#include <filesystem>

namespace sf {

namespace {

constexpr const char* kFolders[] = {
    "/usr/share/fonts/truetype/dejavu",  // Debian, Ubuntu
    "/usr/share/fonts/dejavu",           // Fedora
    "/usr/share/fonts/dejavu-sans-fonts",
    "/usr/share/fonts/TTF",  // Arch
    "/usr/share/fonts/truetype",
    "/usr/local/share/fonts",
    "/Library/Fonts",  // macOS
};

}  // namespace

std::string_view DefaultFontFileName(FontWeight weight) {
  return weight == FontWeight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

FontSearch FindFontCandidates(FontWeight weight) {
  const char* value = std::getenv("SPINFALL_FONT");
  return FindFontCandidates(weight, value ? value : "");
}

FontSearch FindFontCandidates(FontWeight weight, std::string_view userChoice) {
  namespace fs = std::filesystem;
  FontSearch search;
  search.userChoice = std::string(userChoice);
  const std::string fileName(DefaultFontFileName(weight));
  if (!userChoice.empty()) {
    std::error_code code;
    const fs::path chosen(search.userChoice);
    // A path that is missing does not count as a directory, so it is kept as a file path; with the
    // error code passed, a failed test is not thrown.
    search.paths.push_back(fs::is_directory(chosen, code) ? (chosen / fileName).string() : chosen.string());
  }
  for (const char* folder : kFolders) search.paths.push_back((fs::path(folder) / fileName).string());
  if (const char* home = std::getenv("HOME"); home && *home)
    search.paths.push_back((fs::path(home) / ".local/share/fonts" / fileName).string());
  return search;
}

}  // namespace sf
