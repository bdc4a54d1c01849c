# The Windows delivery: an NSIS installer and a zip, both of pipcast.exe, pipdesk.exe and
# the dice.txt guide (with CR LF line ends, as Windows editors expect):
#   cmake --build build-win --target windows_packages
#     -> build-win/pipdice-1.2.0-setup.exe, build-win/pipdice-1.2.0-win64.zip
# The programs are stripped copies in build-win/packaging/stage.
find_program(PIP_MAKENSIS makensis)
find_program(PIP_MINGW_STRIP NAMES x86_64-w64-mingw32-strip)
set(PIP_VENDOR "Pipdice project")
set(PIP_STAGE ${CMAKE_CURRENT_BINARY_DIR}/stage)
set(PIP_NSIS_OUTPUT ${CMAKE_BINARY_DIR}/pipdice-${PROJECT_VERSION}-setup.exe)
set(PIP_ZIP ${CMAKE_BINARY_DIR}/pipdice-${PROJECT_VERSION}-win64.zip)

if(NOT TARGET pipcast OR NOT TARGET pipdesk OR NOT PIP_MAKENSIS OR NOT PIP_MINGW_STRIP)
  message(STATUS "Windows packages: need pipcast, pipdesk, makensis and strip; not made")
  return()
endif()

configure_file(dice.txt ${PIP_STAGE}/dice.txt NEWLINE_STYLE CRLF)
configure_file(pipdice.nsi.in ${CMAKE_CURRENT_BINARY_DIR}/pipdice.nsi @ONLY)

set(staged ${PIP_STAGE}/pipcast.exe ${PIP_STAGE}/pipdesk.exe)
add_custom_command(
  OUTPUT ${staged}
  COMMAND ${PIP_MINGW_STRIP} -o ${PIP_STAGE}/pipcast.exe $<TARGET_FILE:pipcast>
  COMMAND ${PIP_MINGW_STRIP} -o ${PIP_STAGE}/pipdesk.exe $<TARGET_FILE:pipdesk>
  DEPENDS pipcast pipdesk
  COMMENT "Stripping pipcast.exe and pipdesk.exe for the packages")
add_custom_command(
  OUTPUT ${PIP_NSIS_OUTPUT}
  COMMAND ${PIP_MAKENSIS} -V2 -NOCD ${CMAKE_CURRENT_BINARY_DIR}/pipdice.nsi
  DEPENDS ${staged} ${PIP_STAGE}/dice.txt ${CMAKE_CURRENT_BINARY_DIR}/pipdice.nsi
  COMMENT "Building the installer ${PIP_NSIS_OUTPUT}")
add_custom_command(
  OUTPUT ${PIP_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${PIP_ZIP} --format=zip pipcast.exe pipdesk.exe dice.txt
  WORKING_DIRECTORY ${PIP_STAGE}
  DEPENDS ${staged} ${PIP_STAGE}/dice.txt
  COMMENT "Zipping ${PIP_ZIP}")
add_custom_target(windows_packages ALL DEPENDS ${PIP_NSIS_OUTPUT} ${PIP_ZIP})

if(PIP_TESTS)
  # Installs silently into the Wine prefix, runs the installed pipcast.exe, uninstalls and
  # finds nothing left; the zip holds exactly the two programs and the guide.
  add_test(NAME windows.installer
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/nsis_test.sh ${PIP_NSIS_OUTPUT}
                   ${PIP_ZIP} ${PIP_STAGE})
  set_tests_properties(windows.installer PROPERTIES LABELS win32 TIMEOUT 120)
endif()
