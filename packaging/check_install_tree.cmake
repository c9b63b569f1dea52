# Installs the build into a fresh prefix and checks that the tree holds exactly the files a
# desktop needs, at the places that the .desktop entry and the AppStream metainfo name.
#
# Arguments: BUILD_DIR, PREFIX, APP_ID, BINDIR, DATADIR, ICON_SIZES (a list), APPSTREAMCLI.

function(fail message)
  message(FATAL_ERROR "install tree: ${message}")
endfunction()

function(require_file relative_path)
  if(NOT EXISTS "${PREFIX}/${relative_path}" OR IS_DIRECTORY "${PREFIX}/${relative_path}")
    fail("missing ${relative_path}")
  endif()
endfunction()

# The value of the first "key=value" line of a .desktop entry.
function(desktop_value file key out)
  file(STRINGS "${file}" lines REGEX "^${key}=")
  if(NOT lines)
    fail("${file} has no ${key}")
  endif()
  list(GET lines 0 line)
  string(REGEX REPLACE "^${key}=" "" value "${line}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The text of the first element of the metainfo that matches the opening tag pattern.
function(metainfo_value text tag_pattern out)
  if(NOT text MATCHES "<${tag_pattern}>([^<]*)<")
    fail("the metainfo has no <${tag_pattern}>")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(require_png_size relative_path size)
  require_file("${relative_path}")
  file(READ "${PREFIX}/${relative_path}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    fail("${relative_path} is not a ${size}x${size} PNG (${width}x${height})")
  endif()
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_VARIABLE install_report ERROR_VARIABLE install_report
                RESULT_VARIABLE install_result)
if(NOT install_result EQUAL 0)
  fail("cmake --install into ${PREFIX} failed:\n${install_report}")
endif()

set(applications "${DATADIR}/applications")
set(hicolor "${DATADIR}/icons/hicolor")
set(desktop_id "${APP_ID}.desktop")
set(metainfo_path "${DATADIR}/metainfo/${APP_ID}.metainfo.xml")

# What the .desktop entry promises: a program on the path and an icon in the theme.
require_file("${applications}/${desktop_id}")
desktop_value("${PREFIX}/${applications}/${desktop_id}" Exec exec_line)
desktop_value("${PREFIX}/${applications}/${desktop_id}" Icon icon_name)
separate_arguments(exec_words UNIX_COMMAND "${exec_line}")
list(GET exec_words 0 program)
require_file("${BINDIR}/${program}")
file(READ "${PREFIX}/${BINDIR}/${program}" program_magic LIMIT 4 HEX)
if(NOT program_magic STREQUAL "7f454c46")
  fail("${BINDIR}/${program} is not an ELF program")
endif()
if(NOT icon_name STREQUAL APP_ID)
  fail("the .desktop entry names the icon ${icon_name}, not ${APP_ID}")
endif()
set(expected_files "${BINDIR}/${program}" "${BINDIR}/vornix-check" "${applications}/${desktop_id}" "${metainfo_path}"
                   "${hicolor}/scalable/apps/${icon_name}.svg")
foreach(size IN LISTS ICON_SIZES)
  set(png "${hicolor}/${size}x${size}/apps/${icon_name}.png")
  require_png_size("${png}" ${size})
  list(APPEND expected_files "${png}")
endforeach()

# What the metainfo promises: its own id, the desktop entry it launches and the program it provides.
require_file("${metainfo_path}")
file(READ "${PREFIX}/${metainfo_path}" metainfo)
metainfo_value("${metainfo}" "id" component_id)
metainfo_value("${metainfo}" "launchable type=\"desktop-id\"" launchable)
metainfo_value("${metainfo}" "binary" binary)
if(NOT component_id STREQUAL APP_ID)
  fail("the metainfo's id is ${component_id}, not ${APP_ID}")
endif()
require_file("${applications}/${launchable}")
require_file("${BINDIR}/${binary}")

# Nothing else is installed: no libraries, headers or tests of the build.
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT expected_files)
if(NOT installed STREQUAL expected_files)
  fail("installed ${installed}\nexpected ${expected_files}")
endif()

# AppStream's own view of the tree: the component, its desktop entry and its icons fit together.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}"
                OUTPUT_VARIABLE tree_report ERROR_VARIABLE tree_report RESULT_VARIABLE tree_result)
if(NOT tree_result EQUAL 0)
  fail("appstreamcli validate-tree:\n${tree_report}")
endif()
message(STATUS "install tree complete: ${PREFIX}")
