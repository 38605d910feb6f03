# What the address tests share: each misjudged address is told and
# counted, and the test fails at its end when any was.
set(failures 0)

macro(tessavoid_misjudged what)
  message("${what}")
  math(EXPR failures "${failures} + 1")
endmacro()

function(tessavoid_address_test_verdict)
  if(failures)
    message(FATAL_ERROR "${failures} addresses misjudged")
  endif()
  message("all addresses judged right")
endfunction()
