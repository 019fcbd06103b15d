# The web build's libraries (Emscripten): the same target names the desktop build
# finds in Debian's packages, made here from what scripts/install-web-deps prepared
# in build/web-deps (links to Debian's header-only libraries, Bullet built from its
# Debian source). WebGL2 and the browser's APIs come with Emscripten itself.
set(SPINFALL_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH "What scripts/install-web-deps prepared")
if(NOT EXISTS "${SPINFALL_WEB_DEPS}/bullet/.built")
  message(FATAL_ERROR "The web build needs scripts/install-web-deps first (make web runs it)")
endif()

add_library(spinfall_web_headers INTERFACE)
target_include_directories(spinfall_web_headers SYSTEM INTERFACE "${SPINFALL_WEB_DEPS}/include")

add_library(fmt::fmt INTERFACE IMPORTED)
target_link_libraries(fmt::fmt INTERFACE spinfall_web_headers)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL SPDLOG_NO_TLS)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_link_libraries(nlohmann_json::nlohmann_json INTERFACE spinfall_web_headers)
add_library(Threads::Threads INTERFACE IMPORTED)  # one thread in the page: nothing to link

add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE "${SPINFALL_WEB_DEPS}/bullet/include")
target_link_libraries(PkgConfig::BULLET INTERFACE
  "${SPINFALL_WEB_DEPS}/bullet/lib/libBulletDynamics.a"
  "${SPINFALL_WEB_DEPS}/bullet/lib/libBulletCollision.a"
  "${SPINFALL_WEB_DEPS}/bullet/lib/libLinearMath.a")

add_library(OpenGL::GL INTERFACE IMPORTED)  # WebGL2 through Emscripten's GLES3 headers
target_link_options(OpenGL::GL INTERFACE "-sMIN_WEBGL_VERSION=2" "-sMAX_WEBGL_VERSION=2")
