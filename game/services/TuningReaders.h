// TuningReaders: the readers of the tuning record's JSON remote values (the
// win-rate tables and the spinners' base values). Every number is written as
// text and must lie in its range (RemoteRanges); anything else answers nothing,
// so the caller falls back to the key's default.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/services/Controllers.h"

namespace sf {

/// A win-rate table of `key` (winDiffMaxSpeed or winDiffStrong): [{"perc":"30","val":"1"},...].
std::optional<std::vector<WinDiffStep>> ParseWinDiff(std::string_view json, std::string_view key);

/// The spinners' base values, the members of spinnerData.
struct SpinnerData {
  float power, maxSpeed, strong, impactDur, rotationSpeed;
};
std::optional<SpinnerData> ParseSpinnerData(std::string_view json);

}  // namespace sf
