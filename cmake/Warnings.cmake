# Every target of the project compiles with warnings as errors.
add_library(spinfall_options INTERFACE)
target_compile_options(spinfall_options INTERFACE -Wall -Wextra -Werror -Wpedantic)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(spinfall_options INTERFACE -Wshadow=local)
else()
  # clang (the fuzz build) spells GCC's -Wshadow=local this way.
  target_compile_options(spinfall_options INTERFACE -Wshadow-uncaptured-local)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 at -O3 reports std::string copies in inlined code as overlapping
  # memcpy (GCC bug 105329): a false -Wrestrict that no source change can avoid.
  # The same inlined copies of `"text" + std::string` draw false -Wstringop-overflow
  # and -Warray-bounds reports (GCC bugs 105651, 106199) depending only on what the
  # inliner saw first, which the precompiled headers change from file to file.
  target_compile_options(spinfall_options INTERFACE -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()
target_include_directories(spinfall_options INTERFACE ${PROJECT_SOURCE_DIR})
if(EMSCRIPTEN)
  # The game throws and catches (bad input, console errors): the browser build keeps exceptions on.
  target_compile_options(spinfall_options INTERFACE -fexceptions)
  target_link_options(spinfall_options INTERFACE -fexceptions)
  # Its clang 14 finds the coroutine types under std::experimental (Routine.h) and says so.
  target_compile_options(spinfall_options INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
if(SPINFALL_SANITIZE)
  target_compile_options(spinfall_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(spinfall_options INTERFACE -fsanitize=address,undefined)
  # The sanitizers' instrumentation makes GCC's flow analysis report
  # standard-library code (std::function inside std::regex) as maybe used
  # uninitialised; the plain builds keep the warning.
  target_compile_options(spinfall_options INTERFACE -Wno-maybe-uninitialized)
endif()
