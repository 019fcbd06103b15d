/*
 * Holds the palettes as a list per skin, which Parse fills and Take and Pick draw from. Both draws
 * ask Candidates for the allowed positions and choose one at random; Take then moves that palette
 * out and erases it, while Pick copies it. An erase shifts the later positions, so they are worked
 * out anew for every draw.
 */
#include "game/match/SpinnerPalettes.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace sf {

SpinnerPalettes SpinnerPalettes::Parse(std::string_view json) {
  SpinnerPalettes out;
  // With exceptions switched off, broken text yields a discarded value, which fails the array
  // check below like any wrong root.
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
          // The list of this skin is not appended yet, so the size equals the index of the skin
          // being read.
          Log::Warnf("Spinner palettes: skin {} has a palette that is not a list of colours",
                     out.bySkin_.size());
        }
      }
    }
    // A skin entry that is not an array still gets an empty list, so the skins after it keep their
    // index.
    out.bySkin_.push_back(std::move(palettes));
  }
  return out;
}

size_t SpinnerPalettes::PaletteCount(int skin) const {
  return skin >= 0 && static_cast<size_t>(skin) < bySkin_.size() ? bySkin_[static_cast<size_t>(skin)].size()
                                                                 : 0;
}

bool SpinnerPalettes::SameColors(const Palette& a, const Palette& b) {
  const auto sameText = [](const std::string& x, const std::string& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
      return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
    });
  };
  // The four-iterator form makes palettes of different length unequal instead of reading past the
  // shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameText);
}

std::vector<size_t> SpinnerPalettes::Candidates(int skin, const Palette* unlike) const {
  std::vector<size_t> out;
  // This also catches a negative or too large skin, so Take and Pick may index bySkin_ once they
  // hold a candidate.
  if (PaletteCount(skin) == 0) return out;
  const auto& list = bySkin_[static_cast<size_t>(skin)];
  for (size_t i = 0; i < list.size(); ++i)
    if (!unlike || !SameColors(list[i], *unlike)) out.push_back(i);
  return out;
}

std::optional<Palette> SpinnerPalettes::Take(int skin, Random& random, const Palette* unlike) {
  const std::vector<size_t> candidates = Candidates(skin, unlike);
  if (candidates.empty()) return std::nullopt;
  auto& list = bySkin_[static_cast<size_t>(skin)];
  // The draw picks among candidates, not list positions: with palettes 0, 1, 2 and 1 left out, the
  // candidates are {0, 2} and a draw of 1 takes palette 2.
  size_t i = candidates[static_cast<size_t>(random.Below(static_cast<int>(candidates.size())))];
  Palette p = std::move(list[i]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  return p;
}

std::optional<Palette> SpinnerPalettes::Pick(int skin, Random& random, const Palette* unlike) const {
  const std::vector<size_t> candidates = Candidates(skin, unlike);
  if (candidates.empty()) return std::nullopt;
  return bySkin_[static_cast<size_t>(skin)]
                [candidates[static_cast<size_t>(random.Below(static_cast<int>(candidates.size())))]];
}

}  // namespace sf
