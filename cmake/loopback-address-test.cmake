# cmake -P cmake/loopback-address-test.cmake: the loopback test on a table
# of addresses.
include(${CMAKE_CURRENT_LIST_DIR}/loopback-address.cmake)
set(loopback
  http://127.0.0.1:18080/version.html
  http://127.1/v.html
  HTTP://LOCALHOST/v.html
  http://localhost./v.html
  http://LocalHost:8080
  http://test.localhost/v.html
  http://0.0.0.0/v.html
  http://[::1]:80/v.html
  http://[::]/v.html
  http://[::ffff:127.0.0.1]/v.html
  http://[0:0:0:0:0:0:0:1]/v.html
  http://user:pw@127.0.0.1/v.html
  http://user@example.org@127.0.0.1/v.html
  https://localhost)
set(elsewhere
  https://example.org/tessavoid/version.html
  http://localhost.example.org/v.html
  http://127example.org/v.html
  http://10.0.0.1/v.html
  http://[2001:db8::1]/v.html
  http://example.org/localhost)
set(failures 0)
foreach(url ${loopback})
  tessavoid_is_loopback_address("${url}" is)
  if(NOT is)
    message("not seen as loopback: ${url}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
foreach(url ${elsewhere})
  tessavoid_is_loopback_address("${url}" is)
  if(is)
    message("taken for loopback: ${url}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} addresses misjudged")
endif()
message("all addresses judged right")
