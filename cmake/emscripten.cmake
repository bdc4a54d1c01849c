# Building pipdesk for a browser with Debian's emscripten, the `web` preset's toolchain:
#   cmake --preset web && cmake --build --preset web
# gives build-web/pipdesk.js and build-web/pipdesk.wasm (scripts/web_site.sh makes the site).
# emcc's optimiser runs on node and finds Debian's acorn only through NODE_PATH: set for the
# configure's own checks and, through the linker launcher, for every link, so that a build
# needs no environment of its own.
if(NOT DEFINED ENV{NODE_PATH})
  set(ENV{NODE_PATH} /usr/share/nodejs)
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=$ENV{NODE_PATH})
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# Small over fast (the page's work is a few handlers per click): -Oz for the link here, and the
# preset builds MinSizeRel with -Oz for compiling (CMake's own MinSizeRel flags say -Os: the
# module came out 1.1 KB larger, 0.3 KB compressed) and sets the link's -Oz too, so that a
# build-web/ configured before takes them as well.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Oz")
