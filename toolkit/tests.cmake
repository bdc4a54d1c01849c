# The window layer's tests: radio groups, routing, exchange and dialog defaults, and the
# memory realisation's user actions.
pip_test(toolkit_test
  SOURCES radio_groups_test.cpp message_map_test.cpp cdialog_test.cpp memory/memory_window_test.cpp
  LIBS toolkit_memory toolkit)
