# Our own code compiles with warnings as errors.
function(hexpop_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
