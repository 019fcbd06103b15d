// DriverLibraries: keeps the GL driver's libraries loaded for the rest of the
// process. The system's GL driver (Mesa pulls in LLVM, libxml2 and ICU) is
// unloaded when the last window's context goes, and the buffers its
// libraries keep for life then look leaked from an unknown module to the
// sanitizer build's leak checker. Called once a context exists, it marks
// every library then loaded as never to be unloaded (RTLD_NODELETE), so those
// buffers stay reachable. A program with a window keeps its driver to the end
// anyway: nothing else changes.
#pragma once

namespace sf {

void KeepDriverLibrariesLoaded();

}  // namespace sf
