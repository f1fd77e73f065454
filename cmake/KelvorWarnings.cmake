# Our own targets build with every warning on. Developers and CI turn warnings into errors
# (the release, debug and sanitize presets do); someone building the package from source with
# another compiler should not have the build stop on a warning that compiler adds.
# Floating-point contraction stays off in every build so that a seed replays to the same bytes
# whatever the compiler, its flags and the machine.
option(KELVOR_WARNINGS_AS_ERRORS "Stop the build on a compiler warning in Kelvor's own code" OFF)

function(kelvor_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
    if(KELVOR_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
