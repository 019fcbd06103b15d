# One CTest test per GoogleTest suite: spinfall_add_gtest_suites(target [PER_TEST] [TIMEOUT s])
#
# A test program starts once per suite instead of once per test, so the work a process does
# once (the font's glyphs, the pictures, the clips) serves every test of the suite. PER_TEST
# keeps one CTest test per test, for programs whose tests are long on their own (the end-to-end
# sessions), so they run side by side. The list is read from the program after every build
# (--gtest_list_tests); each suite's COST is its number of tests, so CTest starts the big ones
# first, and a PER_TEST program's tests start before everything else.
set(SPINFALL_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GTestSuitesList.cmake)

function(spinfall_add_gtest_suites target)
  cmake_parse_arguments(ARG "PER_TEST" "TIMEOUT" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(listing ${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake)
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D TARGET=${target}
            -D OUTPUT=${listing} -D TIMEOUT=${ARG_TIMEOUT} -D PER_TEST=${ARG_PER_TEST}
            -D WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR} -P ${SPINFALL_GTEST_SUITES_SCRIPT}
    BYPRODUCTS ${listing}
    VERBATIM)
  file(WRITE ${stub}
    "if(EXISTS \"${listing}\")\n"
    "  include(\"${listing}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${stub})
endfunction()
