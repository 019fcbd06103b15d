/*
 * Hands out constant JSON tables as views of string literals, without parsing or copying. The
 * functions share no state and can be called in any order. The tables still depend on each other
 * by position: the platform and water tables are both indexed by repetition, so a theme added to
 * one needs an entry at the same place in the other. Syntax errors in the text pass the compiler
 * and surface only when a reader parses it.
 */
#include "content/assets/TextAssets.h"

namespace sf {

// Holds 64 names, the longest of ten characters, such as "Krakenator". A new name has to differ
// from the rest, and the last one takes no comma, which JSON forbids there.
std::string_view PlayerNamesText() {
  static constexpr std::string_view kText = R"json([
  "Blaze", "mia_07", "TopSpin", "Krakenator", "Zoomzy", "luna_x", "PixelPanda", "Whirly",
  "tomtom99", "SpinQueen", "Dizzy_D", "Nova", "kiki.bee", "RollerRex", "sam_k", "ChaosCat",
  "Bolt", "Mr_Wobble", "jojo_21", "Vortexia", "FizzPop", "Ace", "nina.b", "Gyro",
  "TurboTim", "Sparky", "lil_ninja", "Comet", "Pinball", "zara_8", "Rumble", "Wobblz",
  "Eddy", "DJ_Spin", "Kato", "Minty", "Rico_22", "Orbit", "Pip", "Lucky7",
  "Stormy", "Tilt", "Noodle", "Cyclone", "BeepBoop", "ruby_r", "Dashy", "Peanut",
  "Quokka", "Mango", "Turbo_T", "x_Swirl_x", "Bumper", "benji.o", "Twirla", "Zappy",
  "Hurricane", "ella_ell", "Spinnaker", "Zigzag", "Momo", "Kobi_K", "Whizz", "SpinCat"
])json";
  // The view points at a literal with static storage, so it stays valid after the function
  // returns.
  return kText;
}

// Twelve skins with five palettes each. Palettes are shared between skins: the first one of skin 0
// is also the third one of skin 2, so a palette does not identify a skin, and an edit to one copy
// leaves the others as they were.
std::string_view SpinnerColorsText() {
  // Five palettes per skin. Body colours of one skin sit far apart on the
  // colour wheel so two bots with the same body never look alike.
  static constexpr std::string_view kText = R"json([
  [["FF6F61", "2EC4B6", "FFF8E1"], ["FF8A1F", "2B59FF", "FFE9A8"], ["8EE03A", "1F7BFF", "FFF45C"], ["2ED6A0", "FF5C8A", "FFFFFF"], ["1E9BFF", "FFCB2E", "E8F7FF"]],
  [["2DC653", "FF9F1C", "F1FFB8"], ["1FD6E8", "FF6B3D", "FFFFFF"], ["3D5AFE", "FF4081", "FFD740"], ["FF5CC8", "5CE1FF", "FFF1A8"], ["FF3B47", "FFD23F", "FFFFFF"]],
  [["9B4DFF", "3DF5C8", "FFE066"], ["F2299E", "FFE14D", "7DF9FF"], ["FF6F61", "2EC4B6", "FFF8E1"], ["FF8A1F", "2B59FF", "FFE9A8"], ["8EE03A", "1F7BFF", "FFF45C"]],
  [["FF4A1C", "FFB81F", "FFF3C4"], ["FFC61A", "2D3BFF", "FF6FA8"], ["2DC653", "FF9F1C", "F1FFB8"], ["1FD6E8", "FF6B3D", "FFFFFF"], ["3D5AFE", "FF4081", "FFD740"]],
  [["14C48A", "7A4DFF", "E6FFF4"], ["4FC3FF", "FF5252", "FFFFFF"], ["9B4DFF", "3DF5C8", "FFE066"], ["F2299E", "FFE14D", "7DF9FF"], ["FF6F61", "2EC4B6", "FFF8E1"]],
  [["C04DFF", "FFD23F", "4DF0FF"], ["E8264A", "1FE0C0", "FFE5EC"], ["FF4A1C", "FFB81F", "FFF3C4"], ["FFC61A", "2D3BFF", "FF6FA8"], ["2DC653", "FF9F1C", "F1FFB8"]],
  [["FF9A62", "8A5CFF", "FFF0E0"], ["FFD21F", "FF4F8B", "FFFFFF"], ["14C48A", "7A4DFF", "E6FFF4"], ["4FC3FF", "FF5252", "FFFFFF"], ["9B4DFF", "3DF5C8", "FFE066"]],
  [["2ED6A0", "FF5C8A", "FFFFFF"], ["1E9BFF", "FFCB2E", "E8F7FF"], ["C04DFF", "FFD23F", "4DF0FF"], ["E8264A", "1FE0C0", "FFE5EC"], ["FF4A1C", "FFB81F", "FFF3C4"]],
  [["FF5CC8", "5CE1FF", "FFF1A8"], ["FF3B47", "FFD23F", "FFFFFF"], ["FF9A62", "8A5CFF", "FFF0E0"], ["FFD21F", "FF4F8B", "FFFFFF"], ["14C48A", "7A4DFF", "E6FFF4"]],
  [["FF8A1F", "2B59FF", "FFE9A8"], ["8EE03A", "1F7BFF", "FFF45C"], ["2ED6A0", "FF5C8A", "FFFFFF"], ["1E9BFF", "FFCB2E", "E8F7FF"], ["C04DFF", "FFD23F", "4DF0FF"]],
  [["1FD6E8", "FF6B3D", "FFFFFF"], ["3D5AFE", "FF4081", "FFD740"], ["FF5CC8", "5CE1FF", "FFF1A8"], ["FF3B47", "FFD23F", "FFFFFF"], ["FF9A62", "8A5CFF", "FFF0E0"]],
  [["F2299E", "FFE14D", "7DF9FF"], ["FF6F61", "2EC4B6", "FFF8E1"], ["FF8A1F", "2B59FF", "FFE9A8"], ["8EE03A", "1F7BFF", "FFF45C"], ["2ED6A0", "FF5C8A", "FFFFFF"]]
])json";
  return kText;
}

// Five themes of six colours, so a colour index runs from 0 to 5 in each of them. Adding a colour
// to one theme means adding one to all, or a saved index could run past the end of a shorter
// theme.
std::string_view PlatformColorsText() {
  // One theme per repetition: candy, sea, sunset, forest, ice.
  static constexpr std::string_view kText = R"json([
  ["FFB3C7", "FFD6A5", "FDFFB6", "CAFFBF", "BDE0FE", "E0C3FC"],
  ["9BE7F0", "7FD1E8", "A8E6CF", "FDF6C8", "B5EAD7", "8EC5FC"],
  ["FFB38A", "FF9E7A", "FFCB77", "FFD6A0", "F7A8B8", "E8A0D0"],
  ["B7E4A1", "9ED9A0", "D4E79E", "C8E6A0", "A7D7C5", "E6D5A8"],
  ["DFF6FF", "C9E9FF", "E8E4FF", "D6F5F2", "F0F8FF", "BFE3F5"]
])json";
  return kText;
}

// Entry i belongs to row i of the platform table: repetition 1 pairs the platform row starting
// "9BE7F0" with water "1E88E5".
std::string_view WaterColorsText() {
  // Candy lagoon, deep sea, dusk, forest lake, glacier.
  static constexpr std::string_view kText = R"json(["5CD6F0", "1E88E5", "5B6EE1", "2E9C8F", "3FA9D6"])json";
  return kText;
}

// A flat list of six colours, with no row per repetition, so its length is independent of the
// other tables.
std::string_view HurdleColorsText() {
  static constexpr std::string_view kText =
      R"json(["FF3B30", "FF7A00", "FFB300", "FF1F5A", "E94E1B", "FFD000"])json";
  return kText;
}

}  // namespace sf
