/*
 * Sorts a path by the file type the system reports and answers with a reason for each type that is
 * not an ordinary file.
 */
#include "engine/core/RegularFile.h"

#include <system_error>

namespace sf {

std::string WhyNotARegularFile(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  // With an error_code, status reports a failure through its result instead of throwing, and ec
  // then supplies the reason in the default case.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  switch (status.type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
      return {};
    case fs::file_type::directory:
      return "it is a folder, not a regular file";
    case fs::file_type::fifo:
      return "it is a FIFO, not a regular file";
    case fs::file_type::character:
    case fs::file_type::block:
      return "it is a device, not a regular file";
    case fs::file_type::socket:
      return "it is a socket, not a regular file";
    default:
      // A link to nothing reads as not_found above; anything else cannot be looked at.
      return ec ? "it cannot be looked at: " + ec.message() : "it is not a regular file";
  }
}

}  // namespace sf
