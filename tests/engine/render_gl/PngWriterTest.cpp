// Screenshots: a PNG that image readers can open with exactly the pixels
// written, and a clear refusal (not a crash or a broken file) for pictures
// that are not whole and for places that cannot be written.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/PngWriter.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace sf {
namespace {

class PngWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folders.
    folder = std::filesystem::temp_directory_path() / ("spinfall-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  // Runs even after a failed ASSERT, so no files stay behind.
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(PngWriterTest, WritesAPngWithTheSameSizeAndPixels) {
  // Unequal sides and unevenly placed colours make swapped axes or flipped rows show up. The half
  // alpha checks that transparency survives.
  Image image(3, 2);
  image.Set(0, 0, {1, 0, 0, 1});
  image.Set(2, 0, {0, 1, 0, 1});
  image.Set(1, 1, {0, 0, 1, 0.5f});
  const auto path = folder / "shot.png";
  ASSERT_TRUE(WritePng(image, path));

  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  // The header checks below read up to byte 23, so a shorter file must end the test here.
  ASSERT_GT(bytes.size(), 24u);
  const std::vector<unsigned char> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 8), signature);
  // PNG stores its numbers high byte first. The width follows 8 signature bytes, 4 of chunk length
  // and 4 of chunk type, hence offset 16, with the height at 20.
  auto bigEndian = [&](size_t at) {
    return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
  };
  EXPECT_EQ(bigEndian(16), 3) << "IHDR width";
  EXPECT_EQ(bigEndian(20), 2) << "IHDR height";

  int w = 0, h = 0, channels = 0;
  // The last argument makes stb return four channels whatever the file holds, to match the layout
  // of rgba.
  unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  // An EXPECT rather than an ASSERT, so a mismatch still reaches the free below.
  EXPECT_EQ(std::vector<unsigned char>(pixels, pixels + w * h * 4), image.rgba)
      << "top row first, as written";
  stbi_image_free(pixels);
}

TEST_F(PngWriterTest, RefusesPicturesThatAreNotWholeAndPlacesThatCannotBeWritten) {
  // Created before the writes, so that their messages are captured.
  LogCapture log;
  EXPECT_FALSE(WritePng(Image{}, folder / "empty.png"));
  Image torn(4, 4);
  // A 4 by 4 picture needs 64 bytes, so 10 contradict its stated size.
  torn.rgba.resize(10);
  EXPECT_FALSE(WritePng(torn, folder / "torn.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "empty.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "torn.png"));
  // This picture is whole, so only the missing folder can cause the refusal.
  EXPECT_FALSE(WritePng(Image(2, 2), folder / "no such folder" / "shot.png"));
  EXPECT_TRUE(log.Contains("not an RGBA picture"));
  EXPECT_TRUE(log.Contains("cannot write"));
}

}  // namespace
}  // namespace sf
