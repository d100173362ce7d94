# The web build's libraries: built for WebAssembly from Debian's source packages by
# scripts/web/build_libraries.sh into HEXPOP_WEB_PREFIX. Only src/platform sources include them.
if(NOT HEXPOP_WEB_PREFIX OR NOT EXISTS "${HEXPOP_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "HEXPOP_WEB_PREFIX must name the libraries built by scripts/web/build_libraries.sh "
                      "(scripts/build_web.sh sets it)")
endif()
list(APPEND CMAKE_PREFIX_PATH "${HEXPOP_WEB_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${HEXPOP_WEB_PREFIX}")

# SDL2_image's installed configuration asks for the libjpeg and libpng targets even though its
# built-in decoders replace them.
foreach(unused JPEG::JPEG PNG::PNG)
  if(NOT TARGET ${unused})
    add_library(${unused} INTERFACE IMPORTED)
  endif()
endforeach()

# Named exactly: emscripten's own folder has an SDL2 configuration for its downloadable port.
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer box2d pugixml)
  set(${package}_DIR "${HEXPOP_WEB_PREFIX}/lib/cmake/${package}" CACHE PATH "" FORCE)
  find_package(${package} CONFIG REQUIRED)
endforeach()
find_package(SQLite3 REQUIRED)

add_library(hexpop_third_party INTERFACE)
target_link_libraries(hexpop_third_party INTERFACE
  SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
  SDL2::SDL2-static box2d::box2d pugixml::pugixml SQLite::SQLite3)
# nlohmann/json's headers sit in the prefix.
target_include_directories(hexpop_third_party SYSTEM INTERFACE "${HEXPOP_WEB_PREFIX}/include")

# Every file: no SDL 1 headers from emscripten (they would shadow SDL2's), C++ exceptions on
# (emscripten aborts on a throw otherwise), and the experimental coroutine header used quietly.
add_compile_options(-sUSE_SDL=0 -fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-sUSE_SDL=0 -fexceptions)
