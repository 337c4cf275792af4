# From the bottom up. A floor includes its own headers and those of the floors below it.
set(REDOUBT_FLOORS engine framework config map player widgets online battle menu tutorial editor devtools app)

# The sources below a folder. A `*main.cpp` belongs to a program and a `*_fuzzer.cpp` to a fuzzer, never to a library.
function(redoubt_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(main|_fuzzer)\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# A library of `sources`, which share the precompiled standard headers.
function(redoubt_library name)
  add_library(${name} STATIC ${ARGN})
  redoubt_precompile(${name} redoubt_precompiled)
endfunction()

# Makes `target` the owner of a set of precompiled headers. Their compiled form differs from one checkout to the
# next, so ccache is given a checksum of the list to go by instead.
function(redoubt_precompiled_headers target)
  add_library(${target} STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN}")
endfunction()

function(redoubt_precompile target headers)
  target_link_libraries(${target} PUBLIC ${headers})
  target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

# Fails the build of a floor that includes a header from above.
function(redoubt_refuse_upward_includes floor)
  list(FIND REDOUBT_FLOORS ${floor} level)
  list(SUBLIST REDOUBT_FLOORS ${level} -1 above)
  list(POP_FRONT above)
  list(APPEND above support "[.][.]")
  list(JOIN above "|" forbidden)

  set(folder ${PROJECT_SOURCE_DIR}/src/${floor})
  set(script ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
  add_custom_command(OUTPUT ${floor}.includes
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DFORBIDDEN=${forbidden} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${floor}.includes
    DEPENDS ${files} ${script}
    COMMENT "Checking the includes of ${floor}" VERBATIM)
  target_sources(redoubt_${floor} PRIVATE ${floor}.includes)
endfunction()
