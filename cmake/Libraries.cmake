# The libraries the platform layer stands on, under one set of names whatever the build:
# Lib::SDL2, Lib::SDL2_mixer, Lib::FreeType, Lib::JPEG, Lib::PNG, and on the desktop Lib::Fontconfig.
# The desktop takes Debian's through pkg-config. The browser build takes the static WebAssembly
# libraries that scripts/web builds from Debian's sources (NEVIRA_WEB_LIBS, their install prefix),
# linked by path: a "-lSDL2" would make Emscripten fetch its own SDL from the internet.
if(EMSCRIPTEN)
  set(NEVIRA_WEB_LIBS "" CACHE PATH "Install prefix of the browser build's libraries (scripts/web makes it)")
  if(NOT EXISTS "${NEVIRA_WEB_LIBS}/lib/libSDL2.a")
    message(FATAL_ERROR "NEVIRA_WEB_LIBS does not hold the browser libraries: build with scripts/web")
  endif()
  function(nevira_web_library name file include)
    add_library(Lib::${name} STATIC IMPORTED GLOBAL)
    set_target_properties(Lib::${name} PROPERTIES
      IMPORTED_LOCATION ${NEVIRA_WEB_LIBS}/lib/${file}
      INTERFACE_INCLUDE_DIRECTORIES ${NEVIRA_WEB_LIBS}/${include})
  endfunction()
  nevira_web_library(SDL2 libSDL2.a include/SDL2)
  nevira_web_library(SDL2_mixer libSDL2_mixer.a include/SDL2)
  nevira_web_library(FreeType libfreetype.a include/freetype2)
  nevira_web_library(JPEG libjpeg.a include)
  nevira_web_library(ZLIB libz.a include)
  nevira_web_library(PNG libpng16.a include)
  # PNG and FreeType's compressed fonts use zlib
  set_target_properties(Lib::PNG Lib::FreeType PROPERTIES INTERFACE_LINK_LIBRARIES Lib::ZLIB)
  # the mixer is built on SDL itself
  set_target_properties(Lib::SDL2_mixer PROPERTIES INTERFACE_LINK_LIBRARIES Lib::SDL2)
else()
  find_package(PkgConfig REQUIRED)
  foreach(pair SDL2:sdl2 SDL2_mixer:SDL2_mixer FreeType:freetype2 JPEG:libjpeg PNG:libpng Fontconfig:fontconfig)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 name)
    list(GET pair 1 module)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${module})
    add_library(Lib::${name} ALIAS PkgConfig::${name})
  endforeach()
endif()
