# Fails when a file below FOLDER includes from a folder that matches FORBIDDEN.
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file IN LISTS files)
  file(STRINGS ${file} upward REGEX "^#include [\"<](${FORBIDDEN})/")
  if(upward)
    message(SEND_ERROR "${file}: ${upward} reaches a higher floor. Declare a port instead.")
  endif()
endforeach()
