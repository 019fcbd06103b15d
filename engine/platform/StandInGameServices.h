// The desktop stand-in for game services: there is no account, so signing in
// logs what a phone would do ("Game services: ..." at Info) and succeeds on
// the next Pump.
#pragma once

#include "engine/platform/GameServices.h"
#include "engine/platform/PendingCallbacks.h"

namespace sf {

class StandInGameServices : public GameServices {
 public:
  void SignIn(SignInCallback done) override;
  bool IsSignedIn() const override { return signedIn_; }
  void Pump() override { pending_.Pump(); }

 private:
  PendingCallbacks pending_;
  bool signedIn_ = false;
};

}  // namespace sf
