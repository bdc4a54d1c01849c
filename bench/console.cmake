# pipcast's whole-process benchmark: `cmake --build BUILD --target pipcast_bench` (a Release
# build gives the figures worth quoting).
if(TARGET pipcast)
  add_custom_target(pipcast_bench
                    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/pipcast_bench.sh ${CMAKE_BINARY_DIR}
                    DEPENDS pipcast
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    USES_TERMINAL
                    COMMENT "Timing pipcast /D:10000 /N:10000 against cat and rolldice")
endif()
