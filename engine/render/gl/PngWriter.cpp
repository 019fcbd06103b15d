/*
 * Checks that the picture's size and data agree before handing it to stb_image_write, and logs
 * each failure.
 */
#include "engine/render/gl/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <limits>

#include "engine/core/Log.h"

namespace sf {

bool WritePng(const Image& image, const std::filesystem::path& path) {
  // The row stride, width * 4, is passed as an int, hence the limit.
  const bool sized = !image.Empty() && image.width <= std::numeric_limits<int>::max() / 4;
  // The product is taken in size_t so it is not cut to int range; surplus bytes are accepted.
  if (!sized || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    Log::Warnf("Screenshot: not writing '{}': {}x{} with {} bytes is not an RGBA picture", path.string(),
               image.width, image.height, image.rgba.size());
    return false;
  }
  if (stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                     image.width * 4) == 0) {
    Log::Warnf("Screenshot: cannot write '{}'", path.string());
    return false;
  }
  return true;
}

}  // namespace sf
