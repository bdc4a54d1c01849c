# pipdesk.exe: CRollApp and CRollDlg on the Win32 realisation, with the resources that the
# template table, the icon pixels and the version block give.
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake

# wingen runs on the build machine, so it is built with the build machine's compiler.
find_program(PIP_HOST_CXX NAMES g++ c++ REQUIRED)
set(win_gen ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(wingen_sources
    ${PROJECT_SOURCE_DIR}/packaging/wingen_main.cpp ${PROJECT_SOURCE_DIR}/packaging/win_resources.cpp
    ${PROJECT_SOURCE_DIR}/packaging/resgen.cpp ${PROJECT_SOURCE_DIR}/dialog/roll_template.cpp
    ${PROJECT_SOURCE_DIR}/dialog/icon.cpp ${PROJECT_SOURCE_DIR}/dialog/version.cpp
    ${PROJECT_SOURCE_DIR}/toolkit/template.cpp)
add_custom_command(
  OUTPUT ${win_gen}/wingen
  COMMAND ${CMAKE_COMMAND} -E make_directory ${win_gen}
  COMMAND ${PIP_HOST_CXX} -std=c++20 -O1 -I${PROJECT_SOURCE_DIR} ${wingen_sources} -o
          ${win_gen}/wingen
  DEPENDS ${wingen_sources}
  COMMENT "Building wingen for the build machine")
add_custom_command(
  OUTPUT ${win_gen}/pipdesk.rc ${win_gen}/pipdesk.ico
  COMMAND ${win_gen}/wingen ${win_gen} pipdesk
  DEPENDS ${win_gen}/wingen
  COMMENT "Writing pipdesk.rc and pipdesk.ico")
add_custom_target(pipdesk_rc DEPENDS ${win_gen}/pipdesk.rc ${win_gen}/pipdesk.ico)

# The resources as an object library, linked into the program and into its tests.
add_library(pipdesk_resources OBJECT ${win_gen}/pipdesk.rc)
target_include_directories(pipdesk_resources PRIVATE ${win_gen})
add_dependencies(pipdesk_resources pipdesk_rc)

add_library(roll_app OBJECT roll_app.cpp)
target_include_directories(roll_app PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(roll_app PUBLIC panel dialog_shell dialog_resources dialog_template
                                      toolkit_win32)

add_executable(pipdesk WIN32 win32_main.cpp $<TARGET_OBJECTS:pipdesk_resources>)
target_link_libraries(pipdesk PRIVATE roll_app)
