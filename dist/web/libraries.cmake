# The C libraries of the browser build, built for WebAssembly from Debian's
# source packages by scripts/build-web-libs. GLYPHFALL_WEB_PREFIXES lists
# their install folders; they are linked by file, never by emscripten's own
# ports (which would download).
set(GLYPHFALL_WEB_PREFIXES "" CACHE STRING "Install folders of the WebAssembly libraries")
if(NOT GLYPHFALL_WEB_PREFIXES)
  message(FATAL_ERROR "GLYPHFALL_WEB_PREFIXES is empty: build with scripts/build-web")
endif()

function(web_library out name)
  foreach(prefix ${GLYPHFALL_WEB_PREFIXES})
    if(EXISTS ${prefix}/lib/${name})
      set(${out} ${prefix}/lib/${name} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no ${name} in GLYPHFALL_WEB_PREFIXES")
endfunction()

add_library(web_libraries INTERFACE)
# Order matters for static linking: users before what they use.
foreach(lib libSDL2_ttf.a libfreetype.a libSDL2_image.a libSDL2_mixer.a libSDL2.a libzip.a libz.a
            libsodium.a)
  web_library(path ${lib})
  target_link_libraries(web_libraries INTERFACE ${path})
endforeach()
foreach(prefix ${GLYPHFALL_WEB_PREFIXES})
  target_include_directories(web_libraries SYSTEM INTERFACE ${prefix}/include)
  if(EXISTS ${prefix}/include/SDL2)
    target_include_directories(web_libraries SYSTEM INTERFACE ${prefix}/include/SDL2)
  endif()
endforeach()

if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  foreach(prefix ${GLYPHFALL_WEB_PREFIXES})
    if(EXISTS ${prefix}/include/nlohmann/json.hpp)
      target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${prefix}/include)
    endif()
  endforeach()
endif()
