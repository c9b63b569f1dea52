# The one place for compiler settings: the INTERFACE target vornix_compiler_settings, which every
# target of the project links; vornix_require_compiler_settings() fails the configuration for a
# target that forgets it.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every build tree compiles through ccache where it is installed. Its folder lies outside the
# clone and paths are taken relative to the clone, so every clone on the machine shares one cache.
set(VORNIX_CACHE_DIR "$ENV{HOME}/.cache/vornix" CACHE PATH
    "Where the compiler cache and the clang-tidy cache live, outside every clone")
find_program(VORNIX_CCACHE ccache)
if(VORNIX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_DIR=${VORNIX_CACHE_DIR}/ccache
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${VORNIX_CCACHE})
endif()

option(VORNIX_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(VORNIX_ASSERTIONS "Keep assertions in optimised builds" OFF)
option(VORNIX_FUZZ "Build the libFuzzer targets (clang)" OFF)
set(VORNIX_SANITIZERS "" CACHE STRING "Sanitizers to build with, for example address,undefined")

add_library(vornix_compiler_settings INTERFACE)
target_compile_features(vornix_compiler_settings INTERFACE cxx_std_20)
target_compile_options(vornix_compiler_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Wold-style-cast)
# When optimising, GCC 12 reports false overlaps in std::string concatenation (its bug 105329)
# and values "maybe uninitialized" inside std::optional and std::variant (its bug 80635).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(vornix_compiler_settings INTERFACE -Wno-restrict -Wno-maybe-uninitialized)
endif()
if(VORNIX_WARNINGS_AS_ERRORS)
  target_compile_options(vornix_compiler_settings INTERFACE -Werror)
endif()
if(VORNIX_ASSERTIONS)
  target_compile_options(vornix_compiler_settings INTERFACE -UNDEBUG)
endif()
if(VORNIX_SANITIZERS)
  target_compile_options(vornix_compiler_settings INTERFACE
    -fsanitize=${VORNIX_SANITIZERS} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(vornix_compiler_settings INTERFACE -fsanitize=${VORNIX_SANITIZERS})
endif()
# Every object is instrumented for the fuzzer; only the fuzz targets link its main.
if(VORNIX_FUZZ)
  target_compile_options(vornix_compiler_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Fails the configuration when a target that compiles code, in this folder or below, does not link
# vornix_compiler_settings.
function(vornix_require_compiler_settings folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(libraries ${target} LINK_LIBRARIES)
      if(NOT "vornix_compiler_settings" IN_LIST libraries)
        message(FATAL_ERROR "${target} does not link vornix_compiler_settings")
      endif()
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    vornix_require_compiler_settings(${subfolder})
  endforeach()
endfunction()

# Fails the configuration when a target, or anything it links, brings in a library whose name
# matches the pattern: the logic must run and be tested without any window (Qt), and the command
# line check must not carry the window's logic (vornix_composer).
function(vornix_forbid_link target pattern)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  foreach(library IN LISTS libraries)
    if(library MATCHES "${pattern}")
      message(FATAL_ERROR "${target} must not link ${pattern}, but links ${library}")
    endif()
    if(TARGET ${library} AND NOT library STREQUAL target)
      vornix_forbid_link(${library} "${pattern}")
    endif()
  endforeach()
endfunction()
