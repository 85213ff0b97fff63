# Header check: every header compiles in a translation unit of its own, so that each one
# includes what it uses. For each header a one-line source `#include "<header>"` is
# generated in the build tree and compiled into an object library with the build
# requirements of the library the header belongs to. Nothing is linked. The object
# libraries are left out of `all`; the target `qor_header_check` builds them all.

add_custom_target(qor_header_check)

# qor_add_header_check(<library> <include root> <header>...)
# Checks the headers of <library>; each is included by its path relative to
# <include root>, the way the rest of the tree includes it.
function(qor_add_header_check library root)
    set(sources "")
    foreach(header ${ARGN})
        file(RELATIVE_PATH name ${root} ${header})
        set(source ${CMAKE_CURRENT_BINARY_DIR}/header_check/${name}.cpp)
        # file(CONFIGURE) rewrites the file only when its text changes.
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${name}\"\n" @ONLY)
        list(APPEND sources ${source})
    endforeach()
    if(NOT sources)
        return()
    endif()

    set(check ${library}_header_check)
    add_library(${check} OBJECT EXCLUDE_FROM_ALL ${sources})
    # One header per translation unit: batching them would hide what each one lacks.
    set_target_properties(${check} PROPERTIES UNITY_BUILD OFF)
    # The library's public requirements and those of everything it links, private or not,
    # so that a header that only the library's own sources include compiles as there.
    get_target_property(links ${library} LINK_LIBRARIES)
    if(NOT links)
        set(links "")
    endif()
    target_link_libraries(${check} PRIVATE ${library} ${links})
    add_dependencies(qor_header_check ${check})
endfunction()
