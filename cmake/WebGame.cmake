# The web build's game: lexiweave.js and .wasm, the first screen's content
# (lexiweave.data: the fonts, the hub's picture, its captions and the scene files), and what
# scripts/web-site adds: the rest of the content in two parts fetched after
# the first frame, the page, its manifest, icons and service worker, and
# gzip and brotli copies. All in build/web/site, which ./play --web serves.
set(LX_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(LX_WEB_DIR "${CMAKE_SOURCE_DIR}/web")
set(LX_FONT_DIR "/usr/share/fonts/truetype/dejavu")

# The dictionary is made from the system's aspell-ro on this machine, as in
# the desktop build; the page ships the everyday list, not the full one.
set(LX_DICTIONARY "${LX_SOURCE_CONTENT_DIR}/word/dictionary-ro.txt")
add_custom_command(
  OUTPUT "${LX_DICTIONARY}"
  COMMAND "${CMAKE_SOURCE_DIR}/tools/build-dictionary" "${LX_SOURCE_CONTENT_DIR}/word"
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/build-dictionary" "${CMAKE_SOURCE_DIR}/tools/dictionary/filter-dictionary.py"
          "${CMAKE_SOURCE_DIR}/tools/dictionary/two-letter-words-ro.txt"
          "${LX_SOURCE_CONTENT_DIR}/word/deny-ro.txt" "${LX_SOURCE_CONTENT_DIR}/word/common-words-ro.txt"
  COMMENT "Building the Romanian dictionary from aspell-ro"
  VERBATIM)
add_custom_target(web_dictionary DEPENDS "${LX_DICTIONARY}")
add_dependencies(lexiweave web_dictionary)

file(GLOB_RECURSE lx_content_files CONFIGURE_DEPENDS "${LX_SOURCE_CONTENT_DIR}/*")
list(FILTER lx_content_files EXCLUDE REGEX "dictionary-ro-full\\.txt$")

set_target_properties(lexiweave PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${LX_SITE_DIR}" SUFFIX ".js")
target_link_options(lexiweave PRIVATE
  # The pool's workers start beside main(), not before it: the first frame
  # does not wait for them, and a thread asked for sooner starts once its
  # worker is up.
  -sUSE_PTHREADS=1 -sPTHREAD_POOL_SIZE=4 -sPTHREAD_POOL_DELAY_LOAD=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAXIMUM_MEMORY=1GB
  -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=0 -sENVIRONMENT=web,worker
  -fwasm-exceptions
  # SDL's JavaScript (audio) calls these; an SDL built outside emscripten's
  # ports does not pull them in by itself.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${LX_WEB_DIR}/sdl-js-functions.json"
  # What the page calls: the storage sync's answer and the text inspector
  # (engine/backend/web), which nothing in the program refers to.
  "-sEXPORTED_FUNCTIONS=@${LX_WEB_DIR}/exported-functions.json"
  "-sEXPORTED_RUNTIME_METHODS=@${LX_WEB_DIR}/runtime-methods.json"
  "--pre-js=${LX_WEB_DIR}/pre.js"
  "--pre-js=${LX_WEB_DIR}/page-life.js"
  "--preload-file=${LX_SOURCE_CONTENT_DIR}/word/backgrounds/main.png@/content/word/backgrounds/main.png"
  "--preload-file=${LX_SOURCE_CONTENT_DIR}/scenes@/content/scenes"
  "--preload-file=${LX_SOURCE_CONTENT_DIR}/hub@/content/hub"
  "--preload-file=${LX_FONT_DIR}/DejaVuSans.ttf@${LX_FONT_DIR}/DejaVuSans.ttf"
  "--preload-file=${LX_FONT_DIR}/DejaVuSans-Bold.ttf@${LX_FONT_DIR}/DejaVuSans-Bold.ttf")
file(GLOB lx_page_files CONFIGURE_DEPENDS "${LX_WEB_DIR}/*" "${LX_WEB_DIR}/icons/*")
set_property(TARGET lexiweave APPEND PROPERTY LINK_DEPENDS ${lx_page_files}
  "${CMAKE_SOURCE_DIR}/scripts/web-site" ${lx_content_files} "${LX_DICTIONARY}")

add_custom_command(TARGET lexiweave POST_BUILD
  COMMAND "${CMAKE_SOURCE_DIR}/scripts/web-site" "${LX_SITE_DIR}" "${LX_SOURCE_CONTENT_DIR}" "${EMSCRIPTEN_ROOT_PATH}"
  VERBATIM)
