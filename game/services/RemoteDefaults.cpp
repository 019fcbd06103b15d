/*
 * Holds the fallback values of the remote keys in one table, which serves both callers that want
 * the whole list and lookups of a single key. Numbers are stored as integers and lists or objects
 * as JSON text, so a text default goes through the same parser as a fetched one.
 */
#include "game/services/RemoteDefaults.h"

#include "game/match/K.h"

namespace sf {

const RemoteValues& RemoteDefaultTable() {
  using R = K::RemoteConfig;
  // Built once, at the first call, and const from then on, so references and entry pointers stay
  // valid while the game runs.
  static const RemoteValues table = {
      {R::coin_packs, R"(["5000","7500","10000","12500"])"},
      {R::coin_prices, R"(["2","3","4","5"])"},
      {R::coin_timer, R"(["30","30","30","30"])"},
      {R::spinner_prices,
       R"(["100","500","1000","2000","5000","10000","15000","20000","25000","35000","50000","75000"])"},
      {R::ad_margin,
       R"(["0","0","500","800","1500","2000","3000","5000","6000","7000","10000","15000","20000"])"},
      {R::camFov, 70},
      {R::camAngle, 55},
      {R::camPosY, 14},
      {R::camPosZ, -10},
      {R::initCamPos, "0,40,0"},
      {R::initCamAngle, "-45,0,0"},
      {R::platformSize, R"(["30","35","40","30","35","45","40","40","40","35","40","45","30"])"},
      {R::enemyImpactAdd, 75},
      {R::playerImpactAdd, 100},
      {R::winDiffGamesCount, 15},
      {R::winDiffMaxSpeed,
       R"([{"perc":"30","val":"1"},{"perc":"60","val":"0.75"},{"perc":"80","val":"0.5"},{"perc":"100","val":"0.25"}])"},
      {R::winDiffStrong,
       R"([{"perc":"30","val":"700"},{"perc":"60","val":"550"},{"perc":"80","val":"400"},{"perc":"100","val":"200"}])"},
      {R::spinnerData,
       R"({"power":"6000","maxSpeed":"5","strong":"500","impactDur":"0.2","rotationSpeed":"1200"})"},
      {R::flags, R"({"IN":"8","US":"5","PH":"3","BR":"1"})"},
      {R::numPlayers, R"(["4","6","7","9","10"])"},
  };
  return table;
}

const RemoteValue* RemoteDefault(std::string_view key) {
  // A linear scan; the match is exact and case-sensitive.
  for (auto& [k, v] : RemoteDefaultTable())
    if (k == key) return &v;
  return nullptr;
}

}  // namespace sf
