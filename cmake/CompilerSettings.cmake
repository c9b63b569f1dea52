# The one place for compiler settings: every target of the project calls vornix_settings().
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(VORNIX_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
option(VORNIX_ASSERTIONS "Keep assertions in optimised builds" OFF)
set(VORNIX_SANITIZERS "" CACHE STRING "Sanitizers to build with, for example address,undefined")

if(VORNIX_SANITIZERS)
  add_compile_options(-fsanitize=${VORNIX_SANITIZERS} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${VORNIX_SANITIZERS})
endif()

function(vornix_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                           -Wsign-conversion -Wnon-virtual-dtor -Wold-style-cast)
  # When optimising, GCC 12 reports false overlaps in std::string concatenation (its bug 105329)
  # and values "maybe uninitialized" inside std::optional and std::variant (its bug 80635).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-maybe-uninitialized)
  endif()
  if(VORNIX_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VORNIX_ASSERTIONS)
    target_compile_options(${target} PRIVATE -UNDEBUG)
  endif()
endfunction()

# Fails the configuration when a target, or anything it links, brings in Qt: the logic must run
# and be tested without any window.
function(vornix_forbid_qt target)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  foreach(library IN LISTS libraries)
    if(library MATCHES "Qt")
      message(FATAL_ERROR "${target} must not link Qt, but links ${library}")
    endif()
    if(TARGET ${library} AND NOT library STREQUAL target)
      vornix_forbid_qt(${library})
    endif()
  endforeach()
endfunction()
