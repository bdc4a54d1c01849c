# pip_host_tool(TARGET): a program of this source tree built for the build machine, for a
# cross build that runs it: the Windows build's wingen writes the programs' resource scripts;
# the web build's page_numbers writes the numbers the page shares with the C++ side, resgen
# draws the site's icons and roll_expect judges the page's rolls in the browser tests. They all
# come from one host build tree, PIP_HOST_DIR, configured with the build machine's compiler by
# the `host` configure preset (CMakePresets.json: no tests, no benchmarks) and asked for just
# the programs a build names. The Windows and web presets share build-host/ (the host preset's
# own folder); a build configured without a preset keeps its own in BUILD/host. The target
# `host_tools` brings the programs up to date on every build, one build at a time in a shared
# tree, and PIP_HOST_<TARGET> names the program, at the top of the host tree:
#   pip_host_tool(wingen)  ->  ${PIP_HOST_wingen} = build-host/wingen
#   add_custom_command(... COMMAND ${PIP_HOST_wingen} ... DEPENDS host_tools ${PIP_HOST_wingen})
#
# Run as a script, by `host_tools`, the file configures the host tree where it has not been
# configured yet or the presets changed since, then builds the programs:
#   cmake -DPIP_SOURCE=SRC -DPIP_HOST_DIR=DIR -DPIP_HOST_TOOLS=wingen,resgen \
#         [-DPIP_HOST_LAUNCHER=ccache] -P cmake/host_tool.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  file(MAKE_DIRECTORY ${PIP_HOST_DIR})
  file(LOCK ${PIP_HOST_DIR}/.pip_host_lock GUARD PROCESS TIMEOUT 1800)
  file(SHA256 ${PIP_SOURCE}/CMakePresets.json presets)
  set(stamp ${PIP_HOST_DIR}/.pip_host_presets)
  set(configured "")
  if(EXISTS ${PIP_HOST_DIR}/CMakeCache.txt AND EXISTS ${stamp})
    file(READ ${stamp} configured)
  endif()
  if(NOT configured STREQUAL presets)
    set(launcher)
    if(PIP_HOST_LAUNCHER)
      set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${PIP_HOST_LAUNCHER})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --preset host -S ${PIP_SOURCE} -B ${PIP_HOST_DIR}
                            ${launcher}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "Configuring the host tools' tree ${PIP_HOST_DIR} failed:\n${out}")
    endif()
    file(WRITE ${stamp} "${presets}")
  endif()
  string(REPLACE "," ";" tools "${PIP_HOST_TOOLS}")
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${PIP_HOST_DIR} --target ${tools}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Building the host tools ${PIP_HOST_TOOLS} in ${PIP_HOST_DIR} failed")
  endif()
  return()
endif()

include_guard(GLOBAL)
set(PIP_HOST_DIR ${CMAKE_BINARY_DIR}/host CACHE PATH
    "Build tree of the programs a cross build runs on the build machine")

function(pip_host_tool tool)
  get_property(tools GLOBAL PROPERTY pip_host_tools)
  if(NOT tools)
    # One host build for all of them, added once every folder has named its tools.
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL pip_add_host_build)
  endif()
  if(NOT tool IN_LIST tools)
    set_property(GLOBAL APPEND PROPERTY pip_host_tools ${tool})
  endif()
  set(PIP_HOST_${tool} ${PIP_HOST_DIR}/${tool} PARENT_SCOPE)
endfunction()

function(pip_add_host_build)
  get_property(tools GLOBAL PROPERTY pip_host_tools)
  list(TRANSFORM tools PREPEND ${PIP_HOST_DIR}/ OUTPUT_VARIABLE programs)
  list(JOIN tools "," tool_list)
  add_custom_target(
    host_tools ALL
    COMMAND ${CMAKE_COMMAND} -DPIP_SOURCE=${PROJECT_SOURCE_DIR} -DPIP_HOST_DIR=${PIP_HOST_DIR}
            -DPIP_HOST_TOOLS=${tool_list} "-DPIP_HOST_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    BYPRODUCTS ${programs}
    COMMENT "Host tools in ${PIP_HOST_DIR}: ${tool_list}"
    VERBATIM)
endfunction()
