# Copies the art and data into the build's asset folder and takes a free font from the system.
find_file(HEXPOP_FONT_FILE NAMES DejaVuSans-Bold.ttf DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/TTF NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT HEXPOP_FONT_FILE)
  message(FATAL_ERROR "No DejaVu font found; install the Debian package fonts-dejavu-core")
endif()

file(GLOB_RECURSE HEXPOP_ASSET_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/art/*.svg ${CMAKE_SOURCE_DIR}/assets/art/*.png
  ${CMAKE_SOURCE_DIR}/assets/data/*)
set(HEXPOP_ASSET_OUTPUTS "")
foreach(src ${HEXPOP_ASSET_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${src})
  set(dst ${HEXPOP_ASSET_DIR}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
    DEPENDS ${src} VERBATIM)
  list(APPEND HEXPOP_ASSET_OUTPUTS ${dst})
endforeach()
set(font_dst ${HEXPOP_ASSET_DIR}/fonts/game.ttf)
add_custom_command(OUTPUT ${font_dst}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HEXPOP_FONT_FILE} ${font_dst}
  DEPENDS ${HEXPOP_FONT_FILE} VERBATIM)
add_custom_target(hexpop_assets ALL DEPENDS ${HEXPOP_ASSET_OUTPUTS} ${font_dst})
