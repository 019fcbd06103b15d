# Every target of the project compiles with warnings as errors.
add_library(spinfall_options INTERFACE)
target_compile_options(spinfall_options INTERFACE -Wall -Wextra -Werror -Wpedantic -Wshadow=local)
target_include_directories(spinfall_options INTERFACE ${PROJECT_SOURCE_DIR})
if(SPINFALL_SANITIZE)
  target_compile_options(spinfall_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(spinfall_options INTERFACE -fsanitize=address,undefined)
endif()
