# CRollApp and the pipdesk program on Qt 6 Widgets.
if(NOT PIP_DESK)
  return()
endif()

# The application object lives in an object library so that its one static instance is
# linked into the program whether or not main names it.
add_library(roll_app OBJECT roll_app.cpp)
target_include_directories(roll_app PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(roll_app PUBLIC panel dialog_shell dialog_resources dialog_template
                                      toolkit_qt)

add_executable(pipdesk main.cpp)
target_link_libraries(pipdesk PRIVATE roll_app)

# Screenshots of the panel: pipdesk_shots OUTDIR writes pipdesk_startup.png and pipdesk_rolled.png.
add_executable(pipdesk_shots pipdesk_shots.cpp)
target_link_libraries(pipdesk_shots PRIVATE panel dialog_shell dialog_resources toolkit_qt)


pip_test(pipdesk_test
         SOURCES ${PROJECT_SOURCE_DIR}/toolkit/qt/qt_test_main.cpp pipdesk_test.cpp
         LIBS roll_app Qt6::Test)

# Qt's own switches on the command line change nothing: with a platform and a style that do
# not exist pipdesk still opens its window (offscreen) and is still running two seconds later.
if(PIP_TESTS)
  add_test(NAME pipdesk_ignores_its_command_line
           COMMAND bash -c "timeout 2 \"$0\" -platform no-such-platform -style no-such-style; test $? -eq 124"
                   $<TARGET_FILE:pipdesk>)
  set_tests_properties(pipdesk_ignores_its_command_line PROPERTIES
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 30)

  # On a real X server: the captioned, fixed-size window opens and Esc typed into it ends
  # pipdesk with status 0.
  add_test(NAME pipdesk_on_an_x_server
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/pipdesk_xvfb_test.sh $<TARGET_FILE:pipdesk>)
  set_tests_properties(pipdesk_on_an_x_server PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
endif()
