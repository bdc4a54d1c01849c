# Tests of the dice panel's template data: ids, captions, flags, radio groups and layout.
pip_test(dialog_template_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/roll_template_test.cpp
  LIBS dialog_template toolkit_memory)
