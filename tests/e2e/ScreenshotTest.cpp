// The game in a window, as `spinfall --screenshot` draws it under a (virtual)
// display: the picture has the window's size and shows the platform and the
// spinners on the water, not a blank or single-colour frame; and a sequence of
// pictures of the transition a retry plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "tests/engine/storage/TempFolder.h"
#include "tests/support/ChildProcess.h"

namespace sf::test {
namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  int Count(bool (*test)(int r, int g, int b)) const {
    int n = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) n += test(rgb[i], rgb[i + 1], rgb[i + 2]) ? 1 : 0;
    return n;
  }
};

Picture Load(const std::filesystem::path& path) {
  Picture p;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
  if (data) {
    p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
    stbi_image_free(data);
  }
  return p;
}

bool DisplayPresent() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

/// Runs `spinfall --screenshot` with `script` and returns the picture.
Picture Shoot(const TempFolder& folder, const std::string& script, int frames) {
  std::filesystem::path scriptFile = folder.Path() / "script.txt", png = folder.Path() / "shot.png";
  std::ofstream(scriptFile) << script;
  // The GL driver keeps buffers for the life of the process: not ours to report.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  ChildProcess game(SPINFALL_BINARY,
                    {"--screenshot", png.string(), "--script", scriptFile.string(), "--frames",
                     std::to_string(frames), "--seed", "3", "--data-dir", folder.Path().string()},
                    (folder.Path() / "stderr.log").string());
  game.CloseInput();
  game.ReadAll(std::chrono::minutes(2));
  int code = game.Wait(std::chrono::seconds(60));
  std::ifstream log(folder.Path() / "stderr.log");
  std::string errors((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_EQ(code, 0) << errors;
  return Load(png);
}

TEST(Screenshot, AMatchShowsThePlatformAndTheSpinnersOnTheWater) {
  if (!DisplayPresent()) GTEST_SKIP() << "no display: run under xvfb-run -a (make test does)";
  TempFolder folder;
  Picture shot = Shoot(folder, "click acceptButton\nclick playButton\nrun 2.5\npilot 1\n", 2);
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  int water = shot.Count([](int r, int g, int b) { return b > 200 && g > 150 && r < 140; });
  int platform = shot.Count([](int r, int g, int b) { return r > 200 && b > 180 && g < r - 20; });
  int other = static_cast<int>(shot.rgb.size() / 3) - water - platform;
  EXPECT_GT(water, 540 * 960 / 20) << "the sea around the platform";
  EXPECT_GT(platform, 540 * 960 / 10) << "the platform's top (the first mission's colour)";
  EXPECT_GT(other, 300) << "spinners, labels and effects on top";
  std::map<int, int> colours;
  for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3)
    ++colours[(shot.rgb[i] >> 4) << 8 | (shot.rgb[i + 1] >> 4) << 4 | (shot.rgb[i + 2] >> 4)];
  EXPECT_GT(colours.size(), 40u) << "a real picture, not a flat frame";
}

/// A colour within a few steps of `hex` (0xRRGGBB) per channel.
bool Near(const unsigned char* px, unsigned hex) {
  auto close = [](int a, unsigned b) { return std::abs(a - static_cast<int>(b & 0xFF)) <= 6; };
  return close(px[0], hex >> 16) && close(px[1], hex >> 8) && close(px[2], hex);
}

/// The share of the picture's pixels near `hex`, over all of it or over one column.
double Share(const Picture& p, unsigned hex, int column = -1) {
  int hits = 0, all = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = column < 0 ? 0 : column; x < (column < 0 ? p.width : column + 1); ++x, ++all)
      hits += Near(&p.rgb[(static_cast<size_t>(y) * p.width + x) * 3], hex) ? 1 : 0;
  return all ? static_cast<double>(hits) / all : 0;
}

TEST(Screenshot, ARetryWipesTheScreenFromTheLeftHoldsItCoveredAndTheNextMatchFadesIn) {
  if (!DisplayPresent()) GTEST_SKIP() << "no display: run under xvfb-run -a (make test does)";
  constexpr unsigned kViolet = 0x6E4FF2, kNight = 0x1B1640;  // the wipe's leading band, the cover
  const std::string retry = "click acceptButton\ngm retry\n";
  TempFolder early, covered, fading;
  // 4 frames in: the violet band has swept in from the left, the right of the screen still shows the menu.
  Picture sweep = Shoot(early, retry, 4);
  ASSERT_EQ(sweep.width, 540);
  EXPECT_GT(Share(sweep, kViolet, 5), 0.99) << "the left edge is under the band";
  EXPECT_LT(Share(sweep, kViolet, 534), 0.01) << "the right edge is not reached yet";
  double band = Share(sweep, kViolet);
  EXPECT_GT(band, 0.2);
  EXPECT_LT(band, 0.8);
  // 30 frames in (0.5 s): both panels are across and the covered screen is held before the load.
  Picture hold = Shoot(covered, retry, 30);
  EXPECT_GT(Share(hold, kNight), 0.99) << "covered in night blue";
  // 40 frames in: the next match's scene is there and its fade-in has begun to show it.
  Picture reveal = Shoot(fading, retry, 40);
  EXPECT_LT(Share(reveal, kNight), 0.05) << "the cover is fading";
  std::map<int, int> colours;
  for (size_t i = 0; i + 2 < reveal.rgb.size(); i += 3)
    ++colours[(reveal.rgb[i] >> 4) << 8 | (reveal.rgb[i + 1] >> 4) << 4 | (reveal.rgb[i + 2] >> 4)];
  EXPECT_GT(colours.size(), 40u) << "the arena and the menu show through";
}

}  // namespace
}  // namespace sf::test
