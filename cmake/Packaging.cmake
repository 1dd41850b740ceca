install(FILES packaging/brindlemar.desktop DESTINATION share/applications)
install(FILES content/art/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brindlemar.svg)
install(DIRECTORY config DESTINATION share/brindlemar)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brindlemar)
set(CPACK_PACKAGE_CONTACT "The Brindlemar developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Merge-grid puzzle joined to an automatic battle")
set(CPACK_PACKAGE_DESCRIPTION "Fit and merge pieces on a grid to feed your hero's weapons,
hold off wave after wave, and evolve from the stone age to the far future.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries are read off the executable; the fonts are only named in the content.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-mplus, fonts-noto-core, fonts-noto-cjk")
include(CPack)
