# Third-party libraries, all from Debian packages. Only src/platform sources include their headers.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

# curl is opened when the first web request is made (src/platform/net/http_client.cpp): the game
# is built with its headers only, so it starts without curl and the libraries behind it.
add_library(hexpop_curl_opened_on_first_use INTERFACE)
target_include_directories(hexpop_curl_opened_on_first_use INTERFACE
  $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(hexpop_curl_opened_on_first_use INTERFACE HEXPOP_CURL_OPENED_ON_FIRST_USE)
target_link_libraries(hexpop_curl_opened_on_first_use INTERFACE ${CMAKE_DL_LIBS})

# The music's decoder (src/platform/audio/vorbis_music.cpp); SDL_mixer links it already, so the
# game loads no library more. Without it the music plays through SDL_mixer's own player.
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(VORBISFILE IMPORTED_TARGET vorbisfile)
endif()
add_library(hexpop_vorbisfile INTERFACE)
if(VORBISFILE_FOUND)
  target_link_libraries(hexpop_vorbisfile INTERFACE PkgConfig::VORBISFILE)
  target_compile_definitions(hexpop_vorbisfile INTERFACE HEXPOP_VORBISFILE)
endif()

# The window's present on X11 without a round trip per frame (src/platform/device/
# x11_shm_presenter.cpp): SDL loads the same two libraries for its X11 video driver.
add_library(hexpop_x11_presenter INTERFACE)
if(PkgConfig_FOUND AND NOT ANDROID)
  pkg_check_modules(X11_PRESENTER IMPORTED_TARGET x11 xext)
  if(X11_PRESENTER_FOUND)
    target_link_libraries(hexpop_x11_presenter INTERFACE PkgConfig::X11_PRESENTER)
    target_compile_definitions(hexpop_x11_presenter INTERFACE HEXPOP_X11_PRESENTER)
  endif()
endif()

add_library(hexpop_third_party INTERFACE)
target_link_libraries(hexpop_third_party INTERFACE
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  box2d::box2d pugixml::pugixml nlohmann_json::nlohmann_json SQLite::SQLite3 hexpop_curl_opened_on_first_use
  hexpop_vorbisfile hexpop_x11_presenter Threads::Threads)
