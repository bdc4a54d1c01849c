# pip_host_tool(TARGET): a program of this source tree built for the build machine, for a
# cross build that runs it: the Windows build's wingen writes the programs' resource scripts,
# the web build's resgen draws the site's icons and its roll_expect judges the page's rolls in
# the browser tests. A build's host tools all come from one host build tree, BUILD/host,
# configured with the build machine's compiler by the `host` configure preset
# (CMakePresets.json: no tests, no benchmarks) and asked for just those programs. The target
# `host_tools` brings them up to date, and PIP_HOST_<TARGET> names the program, at the top of
# the host tree:
#   pip_host_tool(wingen)  ->  ${PIP_HOST_wingen} = build-win/host/wingen
#   add_custom_command(... COMMAND ${PIP_HOST_wingen} ... DEPENDS host_tools ${PIP_HOST_wingen})
include_guard(GLOBAL)
include(ExternalProject)
set(PIP_HOST_DIR ${CMAKE_BINARY_DIR}/host)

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
  set(launcher)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  ExternalProject_Add(
    host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PIP_HOST_DIR}
    PREFIX ${PIP_HOST_DIR}/external
    CONFIGURE_COMMAND ${CMAKE_COMMAND} --preset host -S ${PROJECT_SOURCE_DIR} -B ${PIP_HOST_DIR}
                      ${launcher}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${PIP_HOST_DIR} --target ${tools}
    BUILD_BYPRODUCTS ${programs}
    INSTALL_COMMAND ""
    # Every build asks the host tree; it is up to date in a moment and so follows each edit.
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD OFF)
  # A changed preset configures the host tree again.
  ExternalProject_Add_StepDependencies(host_tools configure ${PROJECT_SOURCE_DIR}/CMakePresets.json)
endfunction()
