# The tests' GoogleTest, and pip_test. GoogleTest comes from Debian's libgtest-dev for every
# build: on the build machine its libraries; in a cross build (mingw-w64, WebAssembly), whose
# compiler those libraries are not for, its sources (/usr/src/googletest), compiled with the
# build's own compiler and flags as far as a test needs them. One package, so one version.
#   pip_test(NAME SOURCES... LIBS ...)   one GoogleTest binary per library (nothing when
#                                        PIP_TESTS is off, or in a WebAssembly build, whose
#                                        tests run in a browser)
if(PIP_TESTS)
  if(CMAKE_CROSSCOMPILING)
    set(PIP_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for a cross build")
    if(NOT EXISTS ${PIP_GTEST_SOURCE}/CMakeLists.txt)
      message(FATAL_ERROR "No GoogleTest sources in ${PIP_GTEST_SOURCE} (libgtest-dev): run "
                          "scripts/deps.sh windows, or scripts/deps.sh web")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # The page's C library has no threads for GoogleTest to lock.
    if(EMSCRIPTEN)
      set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    endif()
    add_subdirectory(${PIP_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  else()
    find_package(GTest REQUIRED CONFIG)
    include(GoogleTest)
  endif()
  if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/windows_tests.cmake)
  endif()
endif()

function(pip_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT PIP_TESTS OR EMSCRIPTEN)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(WIN32)
    pip_wine_test(${name})
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
                       "QT_QPA_PLATFORM=offscreen")
endfunction()
