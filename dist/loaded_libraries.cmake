# libcurl, SDL_mixer and GIO (the network monitor's) are opened at their
# first use, after the first frame or beside it
# (src/platform/runtime/shared_library.h): the program is built against their
# headers only and names each library's file (its soname), and since
# dpkg-shlibdeps sees only the libraries a program links, the package's
# Depends names them here, as their own packages' shlibs files say.
pkg_check_modules(LOADED REQUIRED libcurl SDL2_mixer gio-2.0)

# The soname of the library among LOADED's whose file name matches `pattern`.
function(loaded_soname pattern out_var)
  foreach(file ${LOADED_LINK_LIBRARIES})
    get_filename_component(name ${file} NAME)
    if(name MATCHES "${pattern}")
      execute_process(COMMAND ${CMAKE_READELF} -d ${file} OUTPUT_VARIABLE dynamic
                      COMMAND_ERROR_IS_FATAL ANY)
      if(NOT dynamic MATCHES "Library soname: \\[([^]]+)\\]")
        message(FATAL_ERROR "${file} names no soname")
      endif()
      set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
      get_filename_component(dir ${file} DIRECTORY)
      set(${out_var}_FILE ${dir}/${CMAKE_MATCH_1} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no library like ${pattern} in ${LOADED_LINK_LIBRARIES}")
endfunction()
loaded_soname("^libcurl" GLYPHFALL_CURL_SONAME)
loaded_soname("^libSDL2_mixer" GLYPHFALL_MIXER_SONAME)
loaded_soname("^libgio" GLYPHFALL_GIO_SONAME)

# The dependency a package needs to have `soname` at `file`, as the shlibs
# file of the package that holds it says ("libcurl 4 libcurl4 (>= 7.88.1)");
# empty where dpkg does not know the file.
function(debian_dependency soname file out_var)
  set(${out_var} "" PARENT_SCOPE)
  find_program(DPKG_QUERY dpkg-query)
  if(NOT DPKG_QUERY)
    return()
  endif()
  file(REAL_PATH ${file} real)
  execute_process(COMMAND ${DPKG_QUERY} -S ${real} OUTPUT_VARIABLE owner RESULT_VARIABLE rc
                  ERROR_QUIET)
  if(NOT rc EQUAL 0 OR NOT owner MATCHES "^([^:,]+)(:[^:]+)?: ")
    return()
  endif()
  set(package ${CMAKE_MATCH_1}${CMAKE_MATCH_2})
  set(name ${CMAKE_MATCH_1})
  execute_process(COMMAND ${DPKG_QUERY} --control-show ${package} shlibs OUTPUT_VARIABLE shlibs
                  ERROR_QUIET)
  string(REGEX REPLACE "\\.so\\." " " key "${soname}")
  string(REPLACE "." "\\." key_pattern "${key}")
  if(shlibs MATCHES "(^|\n)${key_pattern} ([^\n]+)")
    set(${out_var} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${out_var} "${name}" PARENT_SCOPE)
  endif()
endfunction()
set(GLYPHFALL_LOADED_DEPENDS "")
foreach(lib CURL MIXER GIO)
  debian_dependency(${GLYPHFALL_${lib}_SONAME} ${GLYPHFALL_${lib}_SONAME_FILE} dependency)
  if(dependency)
    list(APPEND GLYPHFALL_LOADED_DEPENDS "${dependency}")
  endif()
endforeach()
list(JOIN GLYPHFALL_LOADED_DEPENDS ", " GLYPHFALL_LOADED_DEPENDS)
