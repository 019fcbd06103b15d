// One reference to parts of SDL (video, game controllers, events), held for
// as long as the object lives. SDL counts these references, so several
// windows or pad readers in one program start and stop SDL independently:
// the last one to go shuts the part down. Keeps SDL's headers out of the
// header so the rest of the game never sees them.
#pragma once

#include <cstdint>
#include <string>

namespace sf {

class SdlSubsystem {
 public:
  /// Starts the parts named by SDL_INIT_* `flags`; check Started() for the outcome.
  explicit SdlSubsystem(std::uint32_t flags);
  /// A reference that never started, carrying the reason.
  static SdlSubsystem Failed(std::string error);
  ~SdlSubsystem();

  SdlSubsystem(SdlSubsystem&& other) noexcept;
  SdlSubsystem& operator=(SdlSubsystem&& other) noexcept;
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool Started() const { return flags_ != 0; }
  /// Why starting failed (empty when it started).
  const std::string& Error() const { return error_; }
  /// Gives the reference back now instead of at destruction.
  void Stop();

 private:
  SdlSubsystem() = default;

  std::uint32_t flags_ = 0;  // what this reference holds; zero once stopped or failed
  std::string error_;
};

}  // namespace sf
