# Precompiled headers. The standard library, fmt, the JSON library and (in the test programs)
# GoogleTest make up nearly all of what a file of ours parses: 95% of a typical test's 170,000
# preprocessed lines. Every target with a handful of files or more parses them once, in its own
# precompiled header, instead of once per file.
option(SPINFALL_PCH "Precompile the headers every file includes" ON)

set(SPINFALL_PCH_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional>
    <set> <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp>)
set(SPINFALL_PCH_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h> <filesystem> <fstream>)
set(SPINFALL_PCH_MIN_SOURCES 4)

# Gives every library and program under `dir` (and its subfolders) its precompiled header.
function(spinfall_precompile_targets dir)
  if(NOT SPINFALL_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS SPINFALL_PCH_MIN_SOURCES)
      continue()
    endif()
    set(headers ${SPINFALL_PCH_HEADERS})
    get_target_property(libs ${target} LINK_LIBRARIES)
    if("GTest::gtest" IN_LIST libs)
      list(APPEND headers ${SPINFALL_PCH_TEST_HEADERS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    spinfall_precompile_targets(${sub})
  endforeach()
endfunction()
