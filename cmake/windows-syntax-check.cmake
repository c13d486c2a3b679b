# Included right after project() by scripts/windows_syntax_check.sh: a configure for Windows whose
# C++ compiles check the syntax only, with the sources and flags CMake picks for Windows. Debian
# has no Qt for Windows, so Linux's Qt stands in: its headers, its moc and uic.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
foreach(qt_target IN ITEMS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::DBus WrapVulkanHeaders::WrapVulkanHeaders)
  if(NOT TARGET ${qt_target})
    continue()
  endif()
  # Windows wants an import library for each shared library; nothing is linked, so the .so serves.
  get_target_property(qt_configurations ${qt_target} IMPORTED_CONFIGURATIONS)
  foreach(qt_configuration IN LISTS qt_configurations)
    get_target_property(qt_location ${qt_target} IMPORTED_LOCATION_${qt_configuration})
    set_target_properties(${qt_target} PROPERTIES IMPORTED_IMPLIB_${qt_configuration} "${qt_location}"
                                                  IMPORTED_IMPLIB "${qt_location}")
  endforeach()
  # The host's own C headers would shadow MinGW's.
  get_target_property(qt_includes ${qt_target} INTERFACE_INCLUDE_DIRECTORIES)
  if(qt_includes)
    list(REMOVE_ITEM qt_includes /usr/include)
    set_target_properties(${qt_target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${qt_includes}")
  endif()
endforeach()
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fsyntax-only>)
# No objects, so nothing to archive or link: the steps only mark their targets done.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_COMMAND> -E touch <TARGET>")
set(CMAKE_CXX_ARCHIVE_APPEND "")
set(CMAKE_CXX_ARCHIVE_FINISH "")
set(CMAKE_CXX_LINK_EXECUTABLE "<CMAKE_COMMAND> -E touch <TARGET>")
