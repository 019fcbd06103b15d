// The lists the scene builders hand to the game: each holds every entry of
// its text asset, in the asset's order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/GameSceneLists.h"
#include "content/assets/TextAssets.h"

namespace sf {
namespace {

using nlohmann::json;

std::vector<std::string> Strings(const json& list) { return list.get<std::vector<std::string>>(); }

TEST(GameSceneLists, HoldEveryEntryOfTheirAsset) {
  EXPECT_EQ(PlayerNames(), Strings(json::parse(PlayerNamesText())));
  EXPECT_EQ(WaterColors(), Strings(json::parse(WaterColorsText())));
  EXPECT_EQ(HurdleColors(), Strings(json::parse(HurdleColorsText())));
  json sets = json::parse(PlatformColorsText());
  ASSERT_EQ(PlatformColorSets().size(), sets.size());
  for (size_t i = 0; i < sets.size(); ++i) EXPECT_EQ(PlatformColorSets()[i], Strings(sets[i])) << "set " << i;
  json skins = json::parse(SpinnerColorsText());
  ASSERT_EQ(SpinnerColors().SkinCount(), skins.size());
  for (size_t skin = 0; skin < skins.size(); ++skin)
    EXPECT_EQ(SpinnerColors().PaletteCount(static_cast<int>(skin)), skins[skin].size()) << "skin " << skin;
}

}  // namespace
}  // namespace sf
