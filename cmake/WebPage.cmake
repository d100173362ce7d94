# The web page of the game: hexpop.js, hexpop.wasm and hexpop.data (the packed assets) beside
# web/index.html in HEXPOP_WEB_SITE_DIR, ready to be served as static files.
set(HEXPOP_WEB_ASSETS "" CACHE PATH "Asset folder of a desktop build (with its rendered audio) to pack")
set(HEXPOP_WEB_SITE_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
if(NOT IS_DIRECTORY "${HEXPOP_WEB_ASSETS}/audio")
  message(FATAL_ERROR "HEXPOP_WEB_ASSETS must name a desktop build's asset folder with its audio "
                      "(scripts/build_web.sh builds and sets it)")
endif()

set(web_dir "${CMAKE_SOURCE_DIR}/web")

# A sound that the desktop build also encoded as Ogg ships only as Ogg: the page stays small.
file(GLOB web_ogg_sounds "${HEXPOP_WEB_ASSETS}/audio/*.ogg")
set(web_asset_exclusions "")
foreach(ogg ${web_ogg_sounds})
  string(REGEX REPLACE "\\.ogg$" ".wav" wav "${ogg}")
  list(APPEND web_asset_exclusions "--exclude-file=${wav}")
endforeach()
set_target_properties(hexpop PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${HEXPOP_WEB_SITE_DIR}")
target_link_options(hexpop PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
  # SDL2's audio resumes the browser's audio context on the first touch or key through these.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library_functions.txt"
  -lidbfs.js
  "--pre-js=${web_dir}/pre.js"
  ${web_asset_exclusions}
  "--preload-file=${HEXPOP_WEB_ASSETS}@/assets")
set_property(TARGET hexpop APPEND PROPERTY LINK_DEPENDS
  "${web_dir}/pre.js" "${web_dir}/library_functions.txt")

add_custom_command(TARGET hexpop POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${web_dir}/index.html" "${HEXPOP_WEB_SITE_DIR}/index.html"
  VERBATIM)
