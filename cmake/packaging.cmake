# Install layout of the program and its Debian package (cpack -G DEB).

include(GNUInstallDirs)

set(VELTRA_APP_ID org.example.veltra3)
set(VELTRA_ICON_SIZES 32 48 64 128 256)

# The program's target comes from app/; the packaging tests notice its absence.
if(TARGET veltra3)
  install(TARGETS veltra3 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The MIT licence; Debian looks for it as the package's copyright file.
if(UNIX AND NOT APPLE)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

if(UNIX AND NOT APPLE)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VELTRA_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VELTRA_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size IN LISTS VELTRA_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/program-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME veltra3.png)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME veltra3)
set(CPACK_PACKAGE_VENDOR "ZELMARIN")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for alternating-current circuits (Ukrainian)")
set(CPACK_PACKAGE_DESCRIPTION
  "A teaching aid for the complex method of alternating-current circuit work.
Its window offers three tools: from frequency, inductance and capacitance to
angular frequency and the two reactances; from frequency and reactances back
to inductance and capacitance; and the four arithmetic operations on two
complex numbers with their moduli and angles. The interface is in Ukrainian.")
set(CPACK_PACKAGE_CONTACT "VELTRA-3 maintainers <veltra3@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/veltra3)
  # The architecture comes from dpkg --print-architecture.
  # Qt's own texts (context menus, standard buttons) in the user's language.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
  find_program(VELTRA_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(VELTRA_DPKG_SHLIBDEPS)
    # Exact library versions from the Qt the program was linked against, added to the above.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
           ", libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6svg6 (>= 6.4), libstdc++6, libc6")
  endif()
else()
  set(CPACK_GENERATOR ZIP)
endif()

include(CPack)
