# veltra_add_qt_test(<target> FOLDER <name> [SOURCES ...] [LIBRARIES ...] [ENVIRONMENT ...])
# One Qt Test executable from <target>.cpp, run by ctest as <name>.<target> with the labels "ui" and
# <name>. The test main picks the offscreen platform; a static Qt (the Windows build) links only its
# default platform plugin, so the offscreen one is imported here. Cross builds run the test through
# CMAKE_CROSSCOMPILING_EMULATOR (Wine), which ctest applies by itself.
function(veltra_add_qt_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SOURCES;LIBRARIES;ENVIRONMENT")
  add_executable(${target} ${target}.cpp ${arg_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} veltra_test_main veltra_warnings)
  if(TARGET Qt6::QOffscreenIntegrationPlugin AND NOT QT6_IS_SHARED_LIBS_BUILD)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
  add_test(NAME ${arg_FOLDER}.${target} COMMAND ${target})
  set_tests_properties(${arg_FOLDER}.${target} PROPERTIES LABELS "ui;${arg_FOLDER}")
  if(arg_ENVIRONMENT)
    set_tests_properties(${arg_FOLDER}.${target} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()
