# cmake -DFOLDER=<folder> -DPROGRAM=<seed program> -P WriteSeeds.cmake: empties the folder
# and has the seed program write a target's seed corpus into it.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${PROGRAM} ${FOLDER} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} could not write the seeds (${result})")
endif()
