# cpack -G DEB: the dependencies come from the libraries the program links,
# through dpkg-shlibdeps, and from those it opens at their first use
# (dist/loaded_libraries.cmake).
set(CPACK_PACKAGE_NAME glyphfall)
set(CPACK_PACKAGE_VENDOR "Glyphfall developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "letter-tile word game in English and Norwegian")
set(CPACK_PACKAGE_DESCRIPTION
    "Press tiles on a 7 x 7 board of coloured letters to spell words in English\nor Norwegian Bokmal, confirm them against the dictionary and work through\n50 levels with missions, obstacles, boosters and powers.")
set(CPACK_PACKAGE_CONTACT "${GLYPHFALL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(GLYPHFALL_MAKER_HOST)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GLYPHFALL_MAKER_HOST}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${GLYPHFALL_LOADED_DEPENDS}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_games_dir.cmake)
include(CPack)
