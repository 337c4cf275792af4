# Makes CLIP from SOURCES. BAKER runs only if CACHE_DIR holds no clip of the same sources and the same CODE.
set(hashes "")
foreach(file IN LISTS SOURCES CODE)
  file(SHA256 ${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 key ${hashes})

cmake_path(GET CLIP EXTENSION extension)
cmake_path(GET CLIP PARENT_PATH folder)
file(MAKE_DIRECTORY ${CACHE_DIR} ${folder})
set(cached ${CACHE_DIR}/${key}${extension})

if(NOT EXISTS ${cached})
  # Several builds may share the cache, so a clip takes its name only once it is whole.
  string(RANDOM LENGTH 12 draft)
  set(draft ${CACHE_DIR}/draft-${draft}${extension})
  execute_process(COMMAND ${BAKER} ${draft} ${SOURCES} COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME ${draft} ${cached})
endif()
file(COPY_FILE ${cached} ${CLIP})
