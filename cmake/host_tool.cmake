# pip_host_tool(TARGET [DIR FOLDER]): a tool of this source tree built for the build machine,
# for a cross build that runs it while building (wingen writes pipdesk's resource script,
# page_numbers the page's shared numbers). One host build tree, BUILD/host, configured once
# with the build machine's compiler, without tests or the window toolkit, and asked for just
# TARGET, which lands in FOLDER of it (packaging unless named); the target `TARGET_host` brings
# it up to date and PIP_HOST_<TARGET> names the tool:
#   pip_host_tool(wingen)  ->  ${PIP_HOST_wingen} = build-win/host/packaging/wingen
include(ExternalProject)

function(pip_host_tool tool)
  cmake_parse_arguments(H "" "DIR" "" ${ARGN})
  if(NOT H_DIR)
    set(H_DIR packaging)
  endif()
  set(host_dir ${CMAKE_BINARY_DIR}/host)
  set(launcher)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  ExternalProject_Add(
    ${tool}_host
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_dir}
    PREFIX ${host_dir}/external
    CMAKE_ARGS -DPIP_TESTS=OFF -DPIP_DESK=OFF -DPIP_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug ${launcher}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_dir} --target ${tool}
    BUILD_BYPRODUCTS ${host_dir}/${H_DIR}/${tool}
    INSTALL_COMMAND ""
    # Every build asks the host tree; it is up to date in a moment and so follows each edit.
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD OFF)
  set(PIP_HOST_${tool} ${host_dir}/${H_DIR}/${tool} PARENT_SCOPE)
endfunction()
