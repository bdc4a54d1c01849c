# The icon pixels and the version block of pipdesk, as data.
add_library(dialog_resources icon.cpp version.cpp)
target_include_directories(dialog_resources PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(dialog_resources PUBLIC toolkit engine)

pip_test(dialog_resources_test SOURCES resources_test.cpp LIBS dialog_resources dialog_template)
if(TARGET dialog_resources_test)
  target_compile_definitions(dialog_resources_test PRIVATE
                             PIP_PROJECT_VERSION="${PROJECT_VERSION}")
endif()
