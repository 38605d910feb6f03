# What the address tests share: each misjudged address is told and
# counted, and the test fails at its end when any was. The rows are calls,
# one address each, so that an address is passed whole whatever it holds
# (a ";" or a "[" would split or join the items of a list).
set_property(GLOBAL PROPERTY tessavoid_misjudged 0)

function(tessavoid_misjudged what)
  message("${what}")
  get_property(failures GLOBAL PROPERTY tessavoid_misjudged)
  math(EXPR failures "${failures} + 1")
  set_property(GLOBAL PROPERTY tessavoid_misjudged ${failures})
endfunction()

function(tessavoid_address_test_verdict)
  get_property(failures GLOBAL PROPERTY tessavoid_misjudged)
  if(failures)
    message(FATAL_ERROR "${failures} addresses misjudged")
  endif()
  message("all addresses judged right")
endfunction()
