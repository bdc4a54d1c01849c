# Tests of the Windows build: every test run under Wine with the build's own Wine prefix
# (scripts/wine_env.sh prepares it). Included by cmake/gtest.cmake.
set(PIP_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "Wine prefix the tests run in")
# The DLL overrides (no Mono or Gecko installer, no menu builder) are the ones
# scripts/wine_env.sh exports, read from it: one value for the scripts and ctest's processes.
set(pip_wine_env_script ${PROJECT_SOURCE_DIR}/scripts/wine_env.sh)
file(READ ${pip_wine_env_script} pip_wine_env_text)
if(NOT pip_wine_env_text MATCHES "\nexport WINEDLLOVERRIDES=\"([^\"\n]*)\"")
  message(FATAL_ERROR "${pip_wine_env_script} exports no WINEDLLOVERRIDES=\"...\"")
endif()
string(REPLACE ";" "\\;" pip_wine_overrides "${CMAKE_MATCH_1}")  # one list element
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pip_wine_env_script})
set(PIP_WINE_ENVIRONMENT "WINEPREFIX=${PIP_WINEPREFIX}" "WINEDEBUG=-all"
    "WINEDLLOVERRIDES=${pip_wine_overrides}")

# The lock of the tests that start console programs: under Wine every test shares one server,
# and a test that opens a console of its own races the process starts of another (console_test
# and its German run take it, one at a time).
set(PIP_WINE_CONSOLE_LOCK wine_console)

# The locks of the window tests, which need the Wine desktop's keyboard and foreground window
# to themselves: they send keys, open menus and bring windows to the front, and run side by
# side one test's keys land in the other's windows. They take the console lock too: a console
# test's console comes to the front as well. (The installer test runs alone.)
set(PIP_WINE_DESKTOP_LOCKS wine_desktop ${PIP_WINE_CONSOLE_LOCK})

# pip_wine_test(TARGET): the whole GoogleTest binary as one test, since every start of a Windows
# program under Wine costs far more than its cases do.
function(pip_wine_test target)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "${PIP_WINE_ENVIRONMENT}")
endfunction()
