// The phone's game-services account (achievements, leaderboards): the game
// only signs in at start. The result arrives on the main thread from Pump.
#pragma once

#include <functional>

namespace sf {

class GameServices {
 public:
  using SignInCallback = std::function<void(bool ok)>;

  virtual ~GameServices() = default;
  /// Starts signing in; `done` reports whether the player is signed in.
  virtual void SignIn(SignInCallback done) = 0;
  virtual bool IsSignedIn() const = 0;
  /// Delivers completions; the app loop calls it once per frame on the main thread.
  virtual void Pump() = 0;
};

}  // namespace sf
