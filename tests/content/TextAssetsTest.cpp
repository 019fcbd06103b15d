// The JSON text assets the game scene reads into its name and colour lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/assets/TextAssets.h"
#include "engine/core/Color.h"

namespace sf {
namespace {

using nlohmann::json;

/// Parses a colour string the way the game does: "#" + six hex digits.
Color ParseColour(const json& value) {
  // Failures here are non-fatal, since gtest's ASSERT macros need a void function. A bad value
  // yields a default Color and the caller goes on to the rest of its list.
  EXPECT_TRUE(value.is_string()) << value;
  if (!value.is_string()) return {};
  std::string text = value.get<std::string>();
  EXPECT_EQ(text.size(), 6u) << text;
  // The lambda takes unsigned char because isxdigit is undefined for negative char values.
  EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; }))
      << text;
  // The assets hold bare digits and the "#" is added here; a stored "#" would make seven
  // characters and fail the length check.
  std::optional<Color> colour = Color::ParseHtml("#" + text);
  EXPECT_TRUE(colour.has_value()) << text;
  return colour.value_or(Color{});
}

// Channel spread relative to the largest channel: (1, 0.5, 0.25) gives 0.75. Black returns 0
// instead of dividing by zero.
float Saturation(Color c) {
  float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
  return high > 0 ? (high - low) / high : 0;
}

// Only the largest channel counts, so pure blue is as bright as white.
float Brightness(Color c) { return std::max({c.r, c.g, c.b}); }

// Straight-line distance in RGB, from 0 to about 1.73 (black to white); alpha is ignored.
float Difference(Color a, Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

/// Hue in degrees [0, 360).
float Hue(Color c) {
  // The largest channel picks the third of the colour circle and the other two place the hue
  // within it, in steps of 60 degrees. Pure green gives 0 / 1 + 2 = 2, which is 120 degrees.
  float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), d = high - low;
  // Greys have no hue and come back as 0, the same as red, so a caller that wants real reds must
  // check saturation as well.
  if (d <= 0) return 0;
  float h = high == c.r   ? std::fmod((c.g - c.b) / d, 6.0f)
            : high == c.g ? (c.b - c.r) / d + 2
                          : (c.r - c.g) / d + 4;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, or -30 degrees, which the
  // added 360 turns into 330.
  return std::fmod(h * 60 + 360, 360.0f);
}

TEST(TextAssets, EveryAssetIsAJsonArray) {
  for (std::string_view text : {PlayerNamesText(), SpinnerColorsText(), PlatformColorsText(),
                                WaterColorsText(), HurdleColorsText()}) {
    // With exceptions off, broken JSON comes back as a discarded value, so the loop still checks
    // the other assets.
    json parsed = json::parse(text, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << text.substr(0, 40);
    EXPECT_TRUE(parsed.is_array()) << text.substr(0, 40);
  }
}

TEST(TextAssets, BotNamesAreManyDistinctAndFitTheLabel) {
  json names = json::parse(PlayerNamesText());
  ASSERT_GE(names.size(), 40u);  // every bot of the largest match needs its own, with plenty to draw from
  std::set<std::string> seen;
  for (const json& name : names) {
    ASSERT_TRUE(name.is_string());
    std::string text = name.get<std::string>();
    EXPECT_FALSE(text.empty());
    // size() counts bytes; the isgraph check below also rejects spaces and control characters.
    EXPECT_LE(text.size(), 12u) << text;
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isgraph(c) != 0; }))
        << text;
    // Names are compared in lower case, so "Max" and "max" count as the same name.
    std::string folded = text;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(seen.insert(folded).second) << "two bots could be called " << text;
  }
}

TEST(TextAssets, SpinnerPalettesCoverEverySkinWithClearlyDifferentBrightPalettes) {
  json skins = json::parse(SpinnerColorsText());
  ASSERT_EQ(skins.size(), 12u);
  size_t total = 0;
  for (size_t skin = 0; skin < skins.size(); ++skin) {
    SCOPED_TRACE("skin " + std::to_string(skin));
    ASSERT_TRUE(skins[skin].is_array());
    EXPECT_GE(skins[skin].size(), 3u);
    // Collected anew for each skin: body colours must differ within a skin but may recur in
    // another.
    std::vector<Color> bodies;
    for (const json& palette : skins[skin]) {
      ASSERT_TRUE(palette.is_array());
      ASSERT_EQ(palette.size(), 3u);  // body, blades/ring, tip
      std::vector<Color> slots;
      for (const json& colour : palette) slots.push_back(ParseColour(colour));
      EXPECT_GE(Saturation(slots[0]), 0.55f) << palette;
      EXPECT_GE(Brightness(slots[0]), 0.75f) << palette;
      // Colours that differ in one channel only need a gap of 0.2 there, about 51 of 255 steps.
      for (Color other : bodies)
        EXPECT_GE(Difference(slots[0], other), 0.2f) << "look-alike body colour " << palette;
      bodies.push_back(slots[0]);
      ++total;
    }
  }
  // Bots draw palettes without putting them back: the largest match (10 bots)
  // must find one many times over.
  EXPECT_GE(total, 30u);
}

TEST(TextAssets, PlatformAndWaterColoursHaveOneThemePerRepetition) {
  json platform = json::parse(PlatformColorsText());
  json water = json::parse(WaterColorsText());
  ASSERT_GE(platform.size(), 4u);
  EXPECT_EQ(water.size(), platform.size());
  for (size_t repetition = 0; repetition < platform.size(); ++repetition) {
    SCOPED_TRACE("repetition " + std::to_string(repetition));
    ASSERT_TRUE(platform[repetition].is_array());
    EXPECT_GE(platform[repetition].size(), 6u);
    // A colour index saved after a win is used in the next repetition's set.
    EXPECT_EQ(platform[repetition].size(), platform[0].size());
    for (const json& colour : platform[repetition])
      EXPECT_GE(Brightness(ParseColour(colour)), 0.6f) << colour;
    // The size comparison above is non-fatal, so this guard keeps a shorter water list from being
    // read past its end. The colour itself only has to parse.
    if (repetition < water.size()) ParseColour(water[repetition]);
  }
}

TEST(TextAssets, HazardColoursAreWarmWarningColours) {
  json colours = json::parse(HurdleColorsText());
  ASSERT_GE(colours.size(), 5u);
  for (const json& value : colours) {
    Color c = ParseColour(value);
    float hue = Hue(c);
    // The warm range wraps through 0, hence the "or": 30 and 345 pass, 200 does not.
    EXPECT_TRUE(hue <= 60 || hue >= 330) << value << " hue " << hue;
    // Also rejects greys, whose hue of 0 would pass the check above.
    EXPECT_GE(Saturation(c), 0.7f) << value;
  }
}

}  // namespace
}  // namespace sf
