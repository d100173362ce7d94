# Game code reaches the third-party libraries only through the engine. Most of their headers sit
# in the system include folder, where any file finds them, so game targets put a folder first on
# their include path whose headers of the same names stop the compile with a message.
set(HEXPOP_ENGINE_ONLY_HEADERS
  SDL.h SDL2/SDL.h SDL_image.h SDL2/SDL_image.h SDL_ttf.h SDL2/SDL_ttf.h SDL_mixer.h
  SDL2/SDL_mixer.h box2d/box2d.h pugixml.hpp nlohmann/json.hpp nlohmann/json_fwd.hpp sqlite3.h
  curl/curl.h)
set(HEXPOP_ENGINE_ONLY_DIR ${CMAKE_BINARY_DIR}/engine_only_headers)
foreach(header ${HEXPOP_ENGINE_ONLY_HEADERS})
  file(WRITE ${HEXPOP_ENGINE_ONLY_DIR}/${header}
    "#error \"<${header}> belongs to the engine: game code includes platform/ headers only\"\n")
endforeach()

function(hexpop_game_code target)
  target_include_directories(${target} BEFORE PRIVATE ${HEXPOP_ENGINE_ONLY_DIR})
endfunction()
