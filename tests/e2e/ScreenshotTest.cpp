// The game in a window, as `spinfall --screenshot` draws it under a (virtual)
// display: the picture has the window's size and shows the platform and the
// spinners on the water, not a blank or single-colour frame.
#include <gtest/gtest.h>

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
  for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3) ++colours[(shot.rgb[i] >> 4) << 8 | (shot.rgb[i + 1] >> 4) << 4 | (shot.rgb[i + 2] >> 4)];
  EXPECT_GT(colours.size(), 40u) << "a real picture, not a flat frame";
}

}  // namespace
}  // namespace sf::test
