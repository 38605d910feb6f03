# cmake -P cmake/loopback-address-test.cmake: the loopback test on a table
# of addresses.
include(${CMAKE_CURRENT_LIST_DIR}/loopback-address.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/address-test.cmake)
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
foreach(url ${loopback})
  tessavoid_is_loopback_address("${url}" is)
  if(NOT is)
    tessavoid_misjudged("not seen as loopback: ${url}")
  endif()
endforeach()
foreach(url ${elsewhere})
  tessavoid_is_loopback_address("${url}" is)
  if(is)
    tessavoid_misjudged("taken for loopback: ${url}")
  endif()
endforeach()
tessavoid_address_test_verdict()
