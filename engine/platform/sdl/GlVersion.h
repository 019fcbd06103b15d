// The OpenGL version and profile of the context current on this thread, read
// from the driver rather than from what was asked for: the window layer uses
// it to refuse a context the renderer cannot draw with, and logs it once.
#pragma once

#include <string>

namespace sf {

struct GlVersion {
  int major = 0;
  int minor = 0;
  bool core = false;
  /// The driver's own version text (GL_VERSION), for log lines.
  std::string text;

  /// Reads the current context through SDL's GL loader; all zero when none is current.
  static GlVersion ReadCurrent();
  /// At least major.minor (3.3 is what the renderer needs).
  bool AtLeast(int wantMajor, int wantMinor) const {
    return major > wantMajor || (major == wantMajor && minor >= wantMinor);
  }
};

}  // namespace sf
