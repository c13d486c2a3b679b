# Included right after project() by scripts/windows_syntax_check.sh: a configure for Windows whose
# C++ compiles check the syntax only, with the sources and flags CMake picks for Windows. Debian
# has no Qt for Windows, so Linux's Qt stands in: its headers, its moc and uic.

# Every package found anywhere in the project gets its imported targets fitted for this stand-in.
function(veltra_fit_imported_targets)
  get_directory_property(imported IMPORTED_TARGETS)
  foreach(target IN LISTS imported)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      # Windows wants an import library for each shared library; nothing is linked, so the .so serves.
      get_target_property(configurations ${target} IMPORTED_CONFIGURATIONS)
      foreach(configuration IN LISTS configurations)
        get_target_property(location ${target} IMPORTED_LOCATION_${configuration})
        set_target_properties(${target} PROPERTIES IMPORTED_IMPLIB_${configuration} "${location}"
                                                   IMPORTED_IMPLIB "${location}")
      endforeach()
    endif()
    # The host's own C headers would shadow MinGW's.
    get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
    if(includes)
      list(REMOVE_ITEM includes /usr/include)
      set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}")
    endif()
  endforeach()
endfunction()

macro(find_package)
  _find_package(${ARGV})
  veltra_fit_imported_targets()
endmacro()

add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fsyntax-only>)
# No objects, so nothing to archive or link: the steps only mark their targets done.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_COMMAND> -E touch <TARGET>")
set(CMAKE_CXX_ARCHIVE_APPEND "")
set(CMAKE_CXX_ARCHIVE_FINISH "")
set(CMAKE_CXX_LINK_EXECUTABLE "<CMAKE_COMMAND> -E touch <TARGET>")
