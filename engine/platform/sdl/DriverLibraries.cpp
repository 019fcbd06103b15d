#include "engine/platform/sdl/DriverLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace sf {

namespace {
int Pin(dl_phdr_info* info, size_t, void*) {
  if (info->dlpi_name && info->dlpi_name[0] != '\0') {
    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // leaves the handle open on purpose
  }
  return 0;
}
}  // namespace

void KeepDriverLibrariesLoaded() { dl_iterate_phdr(Pin, nullptr); }

}  // namespace sf
