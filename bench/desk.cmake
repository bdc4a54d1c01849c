# pipdesk's benchmarks: start-up against a minimal Qt dialog program (bench/pipdesk_startup.sh),
# and a roll of 5000 dice on the real window (pipdesk_bench, or bench/pipdesk_roll.sh).
if(NOT PIP_DESK)
  return()
endif()

# pipdesk itself, from its own main, with a probe that closes the window once it has painted.
add_executable(pipdesk_startup_probe ${PROJECT_SOURCE_DIR}/dialog/main.cpp startup_probe.cpp)
target_link_libraries(pipdesk_startup_probe PRIVATE roll_app)

# The yardstick: the smallest Qt dialog program, with the same probe.
add_executable(qtdialog_startup_probe qtdialog_main.cpp startup_probe.cpp)
target_link_libraries(qtdialog_startup_probe PRIVATE Qt6::Widgets)

add_executable(pipdesk_bench pipdesk_bench.cpp)
target_link_libraries(pipdesk_bench PRIVATE panel dialog_shell dialog_resources toolkit_qt
                                            benchmark::benchmark)
