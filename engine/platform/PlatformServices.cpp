#include "engine/platform/PlatformServices.h"

#include "engine/platform/StandInGameAnalytics.h"
#include "engine/platform/StandInGameServices.h"
#include "engine/platform/StandInHaptics.h"
#include "engine/platform/StandInStoreReview.h"

namespace sf {

PlatformServices PlatformServices::MakeStandIns() {
  PlatformServices services;
  services.storeReview = std::make_unique<StandInStoreReview>();
  services.gameServices = std::make_unique<StandInGameServices>();
  services.gameAnalytics = std::make_unique<StandInGameAnalytics>();
  services.haptics = std::make_unique<StandInHaptics>();
  return services;
}

void PlatformServices::Pump() {
  // Each pointer is tested because a set built by hand may leave some empty.
  if (storeReview) storeReview->Pump();
  if (gameServices) gameServices->Pump();
}

}  // namespace sf
