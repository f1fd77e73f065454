# Our own targets build with every warning as an error. Floating-point contraction stays off so
# that a seed replays to the same bytes whatever the compiler and machine.
function(kelvor_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
endfunction()
