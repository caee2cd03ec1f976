# The web build's libraries: built by scripts/web-deps with emscripten from
# Debian's source packages into one prefix. They are given the target names
# the desktop build gets from pkg-config and the system packages, so the
# libraries under src/ link the same way in both builds.
set(LX_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Where scripts/web-deps installed the web libraries")
if(NOT EXISTS "${LX_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${LX_WEB_PREFIX}: run scripts/web-deps (scripts/build web does)")
endif()

# Every object of a threaded wasm program is compiled with threads on.
# Our code catches exceptions (a save that cannot be parsed, a thread that
# cannot start): wasm's own exception handling keeps that cheap.
add_compile_options(-pthread -fwasm-exceptions)
# A routine that hands control to another (symmetric transfer) is a tail
# call; browsers have run wasm tail calls since 2023.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-include")
add_link_options(-pthread -fwasm-exceptions)

function(lx_web_import name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib IN LISTS ARGN)
    list(APPEND libs "${LX_WEB_PREFIX}/lib/${lib}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

lx_web_import(PkgConfig::SDL2 libSDL2.a)
target_include_directories(PkgConfig::SDL2 INTERFACE "${LX_WEB_PREFIX}/include/SDL2" "${LX_WEB_PREFIX}/include")
lx_web_import(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a libz.a)
lx_web_import(PkgConfig::SDL2_IMAGE libSDL2_image.a libpng16.a libz.a)
lx_web_import(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
foreach(lib PkgConfig::SDL2_TTF PkgConfig::SDL2_IMAGE PkgConfig::SDL2_MIXER)
  target_link_libraries(${lib} INTERFACE PkgConfig::SDL2)
endforeach()
lx_web_import(ZLIB::ZLIB libz.a)
target_include_directories(ZLIB::ZLIB INTERFACE "${LX_WEB_PREFIX}/include")
lx_web_import(pugixml::pugixml libpugixml.a)
target_include_directories(pugixml::pugixml INTERFACE "${LX_WEB_PREFIX}/include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${LX_WEB_PREFIX}/include")
# The browser's fetch stands in for libcurl; threads are emscripten's.
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
