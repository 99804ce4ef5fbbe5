# The compiler, its warnings, the sanitizers and the precompiled headers.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Clang 16 or newer is needed: g++ 12 frees temporaries of co_await expressions twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(PULSECUTTER_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

include_directories(${PROJECT_SOURCE_DIR}/src)
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers -Wnon-virtual-dtor)
add_link_options(-pthread -fuse-ld=lld-16)

# A release program leaves out the functions and data that nothing reaches. The registrations stay: each is run
# before main from its file's initialiser, which the linker always keeps.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
endif()

if(PULSECUTTER_SANITIZE)
  add_compile_options(-fsanitize=${PULSECUTTER_SANITIZE} -fno-sanitize=vptr,function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -gline-tables-only)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${PULSECUTTER_SANITIZE})
  add_library(sanitizer_defaults OBJECT ${PROJECT_SOURCE_DIR}/tests/support/sanitizers/Defaults.cpp)
else()
  add_library(sanitizer_defaults INTERFACE)
endif()

set(precompiled_header ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
add_library(precompiled OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${precompiled_header})

function(use_precompiled_headers target)
  if(PULSECUTTER_SANITIZE AND target STREQUAL "engine")
    # Mixing sound and filling vertex buffers is too slow unoptimised; the rest builds faster without.
    target_compile_options(${target} PRIVATE -O1)
    target_precompile_headers(${target} PRIVATE ${precompiled_header})
  else()
    target_precompile_headers(${target} REUSE_FROM precompiled)
  endif()
endfunction()
