#include "game/match/SpinnerPalettes.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace sf {

SpinnerPalettes SpinnerPalettes::Parse(std::string_view json) {
  SpinnerPalettes out;
  nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_array()) {
    Log::Error("Spinner palettes: the asset is not a JSON array; spinners keep their model colours");
    return out;
  }
  for (const auto& skin : parsed) {
    std::vector<Palette> palettes;
    if (skin.is_array()) {
      for (const auto& palette : skin) {
        Palette p;
        bool ok = palette.is_array() && !palette.empty();
        if (ok)
          for (const auto& c : palette) {
            if (!c.is_string()) {
              ok = false;
              break;
            }
            p.push_back(c.get<std::string>());
          }
        if (ok) {
          palettes.push_back(std::move(p));
        } else {
          Log::Warnf("Spinner palettes: skin {} has a palette that is not a list of colours", out.bySkin_.size());
        }
      }
    }
    out.bySkin_.push_back(std::move(palettes));
  }
  return out;
}

size_t SpinnerPalettes::PaletteCount(int skin) const {
  return skin >= 0 && static_cast<size_t>(skin) < bySkin_.size() ? bySkin_[static_cast<size_t>(skin)].size() : 0;
}

std::optional<Palette> SpinnerPalettes::Take(int skin, Random& random) {
  if (PaletteCount(skin) == 0) return std::nullopt;
  auto& list = bySkin_[static_cast<size_t>(skin)];
  size_t i = static_cast<size_t>(random.Below(static_cast<int>(list.size())));
  Palette p = std::move(list[i]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  return p;
}

std::optional<Palette> SpinnerPalettes::Pick(int skin, Random& random) const {
  if (PaletteCount(skin) == 0) return std::nullopt;
  const auto& list = bySkin_[static_cast<size_t>(skin)];
  return list[static_cast<size_t>(random.Below(static_cast<int>(list.size())))];
}

}  // namespace sf
