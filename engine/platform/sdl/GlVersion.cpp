#include "engine/platform/sdl/GlVersion.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace sf {

namespace {
// Read straight from the GL 3.0+ tables; older contexts leave them untouched (zero).
constexpr GLenum kMajorVersion = 0x821B;  // GL_MAJOR_VERSION
constexpr GLenum kMinorVersion = 0x821C;  // GL_MINOR_VERSION
constexpr GLenum kProfileMask = 0x9126;   // GL_CONTEXT_PROFILE_MASK
constexpr GLint kCoreProfileBit = 0x1;    // GL_CONTEXT_CORE_PROFILE_BIT

using GetIntegervFn = void(APIENTRY*)(GLenum, GLint*);
using GetStringFn = const GLubyte*(APIENTRY*)(GLenum);
using GetErrorFn = GLenum(APIENTRY*)();
}  // namespace

GlVersion GlVersion::ReadCurrent() {
  GlVersion v;
  if (!SDL_GL_GetCurrentContext()) return v;
  auto getIntegerv = reinterpret_cast<GetIntegervFn>(SDL_GL_GetProcAddress("glGetIntegerv"));
  auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
  auto getError = reinterpret_cast<GetErrorFn>(SDL_GL_GetProcAddress("glGetError"));
  if (!getIntegerv || !getString || !getError) return v;

  GLint major = 0, minor = 0, profile = 0;
  getIntegerv(kMajorVersion, &major);
  getIntegerv(kMinorVersion, &minor);
  getIntegerv(kProfileMask, &profile);
  // A pre-3.0 context rejects the queries above; leave no error pending for the renderer
  // (bounded, as a lost context may keep reporting).
  for (int i = 0; i < 8 && getError() != GL_NO_ERROR; ++i) {
  }
  v.major = major;
  v.minor = minor;
  v.core = (profile & kCoreProfileBit) != 0;
  if (const GLubyte* text = getString(GL_VERSION)) v.text = reinterpret_cast<const char*>(text);
  return v;
}

}  // namespace sf
