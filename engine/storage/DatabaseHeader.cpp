#include "engine/storage/DatabaseHeader.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <string_view>

namespace sf {

namespace {

constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr size_t kHeaderSize = 100;
// The newest schema format SQLite writes; a higher one it refuses to read.
constexpr uint32_t kNewestSchemaFormat = 4;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool IsPageSize(uint32_t field) {
  const uint32_t size = field == 1 ? 65536 : field;
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

/// 1 is the rollback journal, 2 the write-ahead log; anything else SQLite will not write.
bool IsFormatVersion(uint32_t version) { return version == 1 || version == 2; }

}  // namespace

std::string WhyNotAUsableDatabase(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};  // missing, or for SQLite to report why it cannot be opened
  std::string head(kHeaderSize, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  // SQLite itself takes a file shorter than a page for an empty database and would write over it.
  if (head.empty()) return {};
  if (head.size() < kMagic.size() || std::string_view(head).substr(0, kMagic.size()) != kMagic) {
    return "it does not start like an SQLite database";
  }
  if (head.size() < kHeaderSize) return "its header is cut short";
  if (!IsPageSize(BigEndian(head, 16, 2))) return "its header names no valid page size";
  if (!IsFormatVersion(BigEndian(head, 18, 1)) || !IsFormatVersion(BigEndian(head, 19, 1))) {
    return fmt::format("its header names file format versions {} and {}, which SQLite cannot write",
                       BigEndian(head, 18, 1), BigEndian(head, 19, 1));
  }
  if (BigEndian(head, 21, 1) != 64 || BigEndian(head, 22, 1) != 32 || BigEndian(head, 23, 1) != 32) {
    return "its header holds payload fractions SQLite does not accept";
  }
  if (const uint32_t schema = BigEndian(head, 44, 4); schema > kNewestSchemaFormat) {
    return fmt::format("its header names schema format {}, which SQLite does not know", schema);
  }
  return {};
}

}  // namespace sf
