# cmake -P cmake/page-address-test.cmake: the check of the page addresses,
# and the port each names, on tables of addresses.
include(${CMAKE_CURRENT_LIST_DIR}/page-address.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/address-test.cmake)
set(good
  http://127.0.0.1:18080/version.html
  https://example.org/tessavoid/version.html
  HTTPS://Example.org
  "http://user:pw@example.org:8080/f.html?t=1#top"
  http://[2001:db8::1]/v.html
  http://example.org/论坛.html)
set(bad
  "C:\\Windows\\System32\\calc.exe"
  "\\\\server\\share\\tool.exe"
  file:///C:/Windows/System32/calc.exe
  calc.exe
  ftp://example.org/f.html
  "javascript:alert(1)"
  http:example.org/f.html
  http:///f.html
  http://user@/f.html
  http://example.org:80x/f.html
  "http://example.org/a b.html"
  "http://example.org/\"x.html"
  "http://example.org/'x.html"
  "http://example.org/\tx.html"
  "http://example.org/x.html\n"
  "")
foreach(url IN LISTS good)
  tessavoid_page_address_problem("${url}" problem)
  if(problem)
    tessavoid_misjudged("refused (${problem}): ${url}")
  endif()
endforeach()
foreach(url IN LISTS bad)
  tessavoid_page_address_problem("${url}" problem)
  if(NOT problem)
    tessavoid_misjudged("let through: ${url}")
  endif()
endforeach()
# The port an address names, or its scheme's: the tests serve the version
# page there.
set(ports
  http://127.0.0.1:18780/version.html 18780
  HTTPS://Example.org/v.html 443
  http://example.org 80
  https://[::1]:8443/v.html 8443
  "http://user:pw@example.org:8080/f.html?t=1#top" 8080
  http://user@example.org:81@127.0.0.1:82/v.html 82)
list(LENGTH ports count)
math(EXPR last "${count} - 2")
foreach(i RANGE 0 ${last} 2)
  list(GET ports ${i} url)
  math(EXPR i "${i} + 1")
  list(GET ports ${i} expected)
  tessavoid_url_port("${url}" port)
  if(NOT port STREQUAL expected)
    tessavoid_misjudged("port ${port}, not ${expected}: ${url}")
  endif()
endforeach()
tessavoid_address_test_verdict()
