// GlApi: the one place the renderer gets its OpenGL declarations from. Mesa
// (and every desktop driver the game runs on) exports the GL 3.3 core entry
// points directly, so the prototypes are enough and no loader is needed. The
// renderer keeps to the part of GL 3.3 core that OpenGL ES 3.0 also has, so the
// web build (WebGL2, which is ES 3.0) only swaps the header.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif
