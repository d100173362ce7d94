# Copies the art, data and texts into the build's asset folder and cuts the fonts of the
# languages out of free fonts of the system.
find_file(HEXPOP_FONT_FILE NAMES DejaVuSans-Bold.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/TTF NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT HEXPOP_FONT_FILE)
  message(FATAL_ERROR "No DejaVu font found; install the Debian package fonts-dejavu-core")
endif()
find_file(HEXPOP_CJK_FONT_FILE NAMES NotoSansCJK-Bold.ttc
  PATHS /usr/share/fonts/opentype/noto NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT HEXPOP_CJK_FONT_FILE)
  message(FATAL_ERROR "No Noto Sans CJK font found; install the Debian package fonts-noto-cjk")
endif()
find_program(HEXPOP_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH)
if(NOT HEXPOP_PYFTSUBSET)
  message(FATAL_ERROR "No pyftsubset found; install the Debian package fonttools")
endif()

file(GLOB_RECURSE HEXPOP_ASSET_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/art/*.svg ${CMAKE_SOURCE_DIR}/assets/art/*.png
  ${CMAKE_SOURCE_DIR}/assets/data/* ${CMAKE_SOURCE_DIR}/assets/text/*.txt)
set(HEXPOP_ASSET_OUTPUTS "")
foreach(src ${HEXPOP_ASSET_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${src})
  set(dst ${HEXPOP_ASSET_DIR}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
    DEPENDS ${src} VERBATIM)
  list(APPEND HEXPOP_ASSET_OUTPUTS ${dst})
endforeach()

# Writes fonts/<name> with only the glyphs that the catalogues of the languages after the
# arguments use, and printable ASCII (numbers, names), taken from face `face` of `source`. The
# game loads the font of the language in use only (src/game_data/languages.cpp names them).
set(HEXPOP_FONT_OUTPUTS "")
function(hexpop_font name source face)
  set(dst ${HEXPOP_ASSET_DIR}/fonts/${name})
  set(texts "")
  set(text_args "")
  foreach(code ${ARGN})
    list(APPEND texts ${CMAKE_SOURCE_DIR}/assets/text/${code}.txt)
    list(APPEND text_args --text-file=${CMAKE_SOURCE_DIR}/assets/text/${code}.txt)
  endforeach()
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HEXPOP_ASSET_DIR}/fonts
    COMMAND ${HEXPOP_PYFTSUBSET} ${source} --font-number=${face} ${text_args} --unicodes=U+0020-007E
      --output-file=${dst}
    DEPENDS ${source} ${texts} VERBATIM)
  set(HEXPOP_FONT_OUTPUTS ${HEXPOP_FONT_OUTPUTS} ${dst} PARENT_SCOPE)
endfunction()
hexpop_font(latin.ttf ${HEXPOP_FONT_FILE} 0 en de fr es pt-BR it ru tr id)
# The faces of the collection: 0 Japanese, 1 Korean, 2 Simplified Chinese.
hexpop_font(ja.otf ${HEXPOP_CJK_FONT_FILE} 0 ja)
hexpop_font(ko.otf ${HEXPOP_CJK_FONT_FILE} 1 ko)
hexpop_font(zh-Hans.otf ${HEXPOP_CJK_FONT_FILE} 2 zh-Hans)
add_custom_target(hexpop_assets ALL DEPENDS ${HEXPOP_ASSET_OUTPUTS} ${HEXPOP_FONT_OUTPUTS})
