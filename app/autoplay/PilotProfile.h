// PilotProfile: how the autopilot plays. "expert" sees everything at once and
// steers straight; "newcomer" plays as a person new to the game does: it
// reacts late, its finger wanders off the line it means, and now and then it
// lifts the finger for a moment; "idle" never touches the screen. The balance
// lab measures the game with each of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sf {

struct PilotProfile {
  std::string name = "expert";
  bool touches = true;    ///< false: the finger never goes down
  float reactionMin = 0;  ///< seconds between seeing and steering, drawn per decision
  float reactionMax = 0;
  float noiseDegrees = 0;          ///< how far the steering wanders off the aimed line, at most
  float noiseChangeSeconds = 1;    ///< how often the wander picks a new angle
  float liftsPerMinute = 0;        ///< how often the finger lifts on its own
  float liftMin = 0, liftMax = 0;  ///< how long it stays up, seconds

  static PilotProfile Expert();
  static PilotProfile Newcomer();
  static PilotProfile Idle();
  /// The profile of this name, or nothing.
  static std::optional<PilotProfile> Named(std::string_view name);
  /// Profiles from a comma-separated list of names; nothing when one is unknown or the list is empty.
  static std::optional<std::vector<PilotProfile>> List(std::string_view names);
};

}  // namespace sf
