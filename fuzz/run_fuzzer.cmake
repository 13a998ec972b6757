# Runs one fuzz target for a bounded number of inputs: cmake -DFUZZER=... -DCORPUS=<seed
# folders, ;-separated> -DWORK=<scratch folder> -DRUNS=<n> -DMAX_LEN=<bytes> -P run_fuzzer.cmake
# The seeds are only read; the inputs libFuzzer keeps go to WORK, emptied first.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -max_len=${MAX_LEN} -timeout=10 -rss_limit_mb=2048
                        -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK} ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that failed is in ${WORK}")
endif()
