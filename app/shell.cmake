# CRollDlg's window side and routing table. It and the panel library need each other's
# members of the one dialog class, a cycle that static libraries allow.
add_library(dialog_shell roll_dlg_shell.cpp)
target_include_directories(dialog_shell PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(dialog_shell PUBLIC panel toolkit engine)
