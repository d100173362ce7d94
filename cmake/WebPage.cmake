# The web page of the game: hexpop.js, hexpop.wasm and hexpop.data (the packed assets) beside
# web/index.html, the music, the offline worker, the manifest and icons in HEXPOP_WEB_SITE_DIR,
# each compressible file also as .br and .gz, ready for scripts/serve_web.py.
set(HEXPOP_WEB_ASSETS "" CACHE PATH "Asset folder of a desktop build (with its rendered audio) to pack")
set(HEXPOP_WEB_SITE_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
if(NOT IS_DIRECTORY "${HEXPOP_WEB_ASSETS}/audio")
  message(FATAL_ERROR "HEXPOP_WEB_ASSETS must name a desktop build's asset folder with its audio "
                      "(scripts/build_web.sh builds and sets it)")
endif()

set(web_dir "${CMAKE_SOURCE_DIR}/web")

# The packed assets, made small for a phone's download (scripts/web/stage_assets.sh): effects as
# Ogg, the fonts of the languages without hinting; the music goes beside the page in
# audio/ and is fetched after the first picture.
set(web_packed_dir "${CMAKE_BINARY_DIR}/web-assets")
set(web_stamp "${CMAKE_BINARY_DIR}/web-assets.stamp")
file(GLOB_RECURSE web_desktop_assets CONFIGURE_DEPENDS "${HEXPOP_WEB_ASSETS}/*")
add_custom_command(OUTPUT "${web_stamp}"
  COMMAND "${CMAKE_SOURCE_DIR}/scripts/web/stage_assets.sh" "${HEXPOP_WEB_ASSETS}" "${web_packed_dir}"
          "${HEXPOP_WEB_SITE_DIR}/audio"
  COMMAND ${CMAKE_COMMAND} -E touch "${web_stamp}"
  DEPENDS ${web_desktop_assets} "${CMAKE_SOURCE_DIR}/scripts/web/stage_assets.sh"
  COMMENT "Staging the web assets" VERBATIM)
add_custom_target(hexpop_web_assets DEPENDS "${web_stamp}")
add_dependencies(hexpop hexpop_web_assets)

set_target_properties(hexpop PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${HEXPOP_WEB_SITE_DIR}")
target_link_options(hexpop PRIVATE
  -Os  # the smaller code a phone downloads; wasm-opt runs at this level
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
  # SDL2's audio resumes the browser's audio context on the first touch or key through these.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library_functions.txt"
  -lidbfs.js
  "--pre-js=${web_dir}/pre.js"
  "--preload-file=${web_packed_dir}@/assets")
# The page's own files too: the step after the link (below) copies them.
set_property(TARGET hexpop APPEND PROPERTY LINK_DEPENDS
  "${web_dir}/pre.js" "${web_dir}/library_functions.txt" "${web_stamp}" "${web_dir}/index.html"
  "${web_dir}/sw.js" "${web_dir}/manifest.webmanifest" "${web_dir}/icon.svg"
  "${CMAKE_SOURCE_DIR}/scripts/web/finish_site.sh")

# The page around the game, its offline copy and icons, and a .br and .gz of every file that
# compresses (scripts/web/finish_site.sh).
add_custom_command(TARGET hexpop POST_BUILD
  COMMAND "${CMAKE_SOURCE_DIR}/scripts/web/finish_site.sh" "${web_dir}" "${HEXPOP_WEB_ASSETS}/art/balls"
          "${HEXPOP_WEB_SITE_DIR}"
  VERBATIM)
