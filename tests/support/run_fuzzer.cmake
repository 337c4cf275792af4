# Runs FUZZER for RUNS inputs from a fixed seed, starting from the SEEDS folders, in a fresh CORPUS.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
execute_process(
  COMMAND ${FUZZER} -seed=1 -runs=${RUNS} -timeout=10 -rss_limit_mb=2048 -artifact_prefix=${CORPUS}- ${CORPUS} ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found an input that fails; it is kept in ${CORPUS}")
endif()
