# Run by cpack before it packs: Debian keeps games in /usr/games, so the
# package moves the program there. It finds its data as ../share/glyphfall
# from either folder.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${usr}/bin/glyphfall" "${usr}/games/glyphfall")
  file(GLOB left "${usr}/bin/*")
  if(NOT left)
    file(REMOVE_RECURSE "${usr}/bin")
  endif()
endif()
