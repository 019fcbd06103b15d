// PngWriter: saves an RGBA image (rows from the top, as Image keeps them) as
// a PNG file, for screenshots and visual checks. Reports failure instead of
// throwing: an empty or malformed image, or a file that cannot be written,
// gives false and a warning naming the path.
#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace sf {

bool WritePng(const Image& image, const std::filesystem::path& path);

}  // namespace sf
