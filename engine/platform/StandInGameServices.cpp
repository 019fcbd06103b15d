/*
 * Answers a sign-in by queuing a lambda that sets the flag and reports success when pumped.
 */
#include "engine/platform/StandInGameServices.h"

#include "engine/core/Log.h"

#include <utility>

namespace sf {

void StandInGameServices::SignIn(SignInCallback done) {
  Log::Info(signedIn_ ? "Game services: sign-in requested; already signed in"
                      : "Game services: signing in (desktop stand-in, no account)");
  pending_.Post([this, done = std::move(done)] {
    // Two requests may be queued before one Pump; only the first logs.
    if (!signedIn_) Log::Info("Game services: signed in");
    signedIn_ = true;
    if (done) done(true);
  });
}

}  // namespace sf
