# The fuzz targets as plain programs of the main build: each target's
# LLVMFuzzerTestOneInput with FuzzReplayMain.cpp, which calls it on every file of the
# folders it is given. CTest replays each target over its regression inputs
# (fuzz/regressions/<name>/, every input that once made it fail) and over the seeds its
# seed program writes, so a fault fixed once stays fixed.

find_package(ZLIB REQUIRED)
add_library(qor_fuzz_freeimage INTERFACE)
target_link_libraries(qor_fuzz_freeimage INTERFACE qor_freeimage)
add_library(qor_fuzz_mathsim INTERFACE)
target_include_directories(qor_fuzz_mathsim INTERFACE ${CMAKE_CURRENT_LIST_DIR}/..)

function(qor_fuzz_target name)
    cmake_parse_arguments(FUZZ "" "" "SOURCES;LIBRARIES" ${ARGN})
    set(replay ${name}_replay)
    add_executable(${replay} ${QOR_FUZZ}/${name}.cpp ${QOR_FUZZ}/FuzzReplayMain.cpp
        ${FUZZ_SOURCES})
    target_include_directories(${replay} PRIVATE ${QOR_SRC} ${QOR_FUZZ})
    target_link_libraries(${replay} PRIVATE ${FUZZ_LIBRARIES})
    # The driver must see the target's LLVMFuzzerInitialize only through its declaration.
    set_target_properties(${replay} PROPERTIES UNITY_BUILD OFF)
    set(folders)
    if(IS_DIRECTORY ${QOR_FUZZ}/regressions/${name})
        list(APPEND folders ${QOR_FUZZ}/regressions/${name})
    endif()
    if(EXISTS ${QOR_FUZZ}/${name}_seeds.cpp)
        set(seeds ${name}_replay_seeds)
        add_executable(${seeds} ${QOR_FUZZ}/${name}_seeds.cpp ${FUZZ_SOURCES})
        target_include_directories(${seeds} PRIVATE ${QOR_SRC} ${QOR_FUZZ})
        target_link_libraries(${seeds} PRIVATE ${FUZZ_LIBRARIES})
        set_target_properties(${seeds} PROPERTIES UNITY_BUILD OFF)
        set(corpus ${CMAKE_CURRENT_BINARY_DIR}/fuzz_seeds/${name})
        add_test(NAME ${name}_write_seeds COMMAND ${CMAKE_COMMAND}
            -DFOLDER=${corpus} -DPROGRAM=$<TARGET_FILE:${seeds}>
            -P ${QOR_FUZZ}/WriteSeeds.cmake)
        set_tests_properties(${name}_write_seeds PROPERTIES FIXTURES_SETUP ${name}_corpus
            LABELS fuzz_replay)
        list(APPEND folders ${corpus})
    endif()
    add_test(NAME ${replay} COMMAND ${replay} ${folders})
    set_tests_properties(${replay} PROPERTIES LABELS fuzz_replay
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(EXISTS ${QOR_FUZZ}/${name}_seeds.cpp)
        set_tests_properties(${replay} PROPERTIES FIXTURES_REQUIRED ${name}_corpus)
    endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/FuzzTargets.cmake)
