# Our own targets build with every warning on. Developers and CI turn warnings into errors
# (the release, debug and sanitize presets do); someone building the package from source with
# another compiler should not have the build stop on a warning that compiler adds.
# Floating-point contraction stays off in every build so that a seed replays to the same bytes
# whatever the compiler, its flags and the machine. Code built position-independent for the
# Python module still calls and inlines its own functions directly, as an executable's does:
# none of them is ever replaced from another shared object.
option(KELVOR_WARNINGS_AS_ERRORS "Stop the build on a compiler warning in Kelvor's own code" OFF)

function(kelvor_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
    if(NOT EMSCRIPTEN)  # WebAssembly has no shared objects to interpose from
        target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    endif()
    if(KELVOR_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# The build stops if a file of DIR includes a Qt header: the parts that must stay plain C++
# say so with this.
function(kelvor_forbid_qt dir)
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} qt_lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
        if(qt_lines)
            message(FATAL_ERROR "This part must not use Qt: ${source}: ${qt_lines}")
        endif()
    endforeach()
endfunction()
