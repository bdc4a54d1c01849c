# The dice panel's roll: a whole OnRoll on the memory window, and the results text alone.
add_executable(panel_bench panel_bench.cpp)
target_link_libraries(panel_bench PRIVATE panel dialog_shell toolkit_memory benchmark::benchmark)
