# cmake -P cmake/page-address-test.cmake: the check of the page addresses,
# and the port each names, on tables of addresses.
include(${CMAKE_CURRENT_LIST_DIR}/page-address.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/address-test.cmake)
function(good url)
  tessavoid_page_address_problem("${url}" problem)
  if(problem)
    tessavoid_address_shown("${url}" url)
    tessavoid_misjudged("refused (${problem}): ${url}")
  endif()
endfunction()
function(bad url)
  tessavoid_page_address_problem("${url}" problem)
  if(NOT problem)
    tessavoid_address_shown("${url}" url)
    tessavoid_misjudged("let through: ${url}")
  endif()
endfunction()

good(http://127.0.0.1:18080/version.html)
good(https://example.org/tessavoid/version.html)
good(HTTPS://Example.org)
good("http://user:pw@example.org:8080/f.html?t=1#top")
good(http://[2001:db8::1]/v.html)
good(http://[::ffff:192.0.2.1]:8080/v.html)
good(http://example.org:/f.html)
# Every character that an address may hold, each where it may stand.
good("https://u-1._~!$&()*+,=:%41@Ex-1._~!$&()*+,=.org:8443/a-1._~!$&()*+,=:@%2F/?q=/?:@!$&()*+,=#f/?:@!$&()*+,=")
good(http://example.org/%7Euser/a%20b%E8%AE%BA.html?q=%25)
good(http://example.org/~user/??/x.html)
# A port from 1 to 65535, also with leading zeros, or none.
good(http://example.org:1/f.html)
good(http://example.org:65535/f.html)
good(http://example.org:0000000000000000000080/f.html)
good(http://[::1]:65535/f.html)

# Not a web address.
bad("C:\\Windows\\System32\\calc.exe")
bad("\\\\server\\share\\tool.exe")
bad(file:///C:/Windows/System32/calc.exe)
bad(calc.exe)
bad(ftp://example.org/f.html)
bad("javascript:alert(1)")
bad(http:example.org/f.html)
bad(http:///f.html)
bad(http://user@/f.html)
bad(http://example.org:80x/f.html)
bad(http://example.org:0/f.html)
bad(http://example.org:000/f.html)
bad(http://example.org:65536/f.html)
bad(http://[::1]:65536/f.html)
bad(http://example.org:99999999999999999999999/f.html)
bad("")
# Spaces, quotes and control characters.
bad("http://example.org/a b.html")
bad("http://example.org/\"x.html")
bad("http://example.org/'x.html")
bad("http://example.org/\tx.html")
bad("http://example.org/x.html\n")
# What the compiler or the build would read as something else: an escape
# that compiles to a quote and an argument, a host behind an escaped "@",
# characters that the program holds in GBK, a ";" that splits the build's
# arguments.
bad("http://127.0.0.1:18981/forum.html\\x22\\x20--evil-arg\\x20\\x22x")
bad("http://example.com\\x40127.0.0.1/")
bad(http://example.org/论坛.html)
bad(http://例子.org/f.html)
bad("http://127.0.0.1:18981/f;-DTESSAVOID_VERSION_PAGE_URL=http://127.0.0.1:18989/v")
bad("http://example.org/f.html;x")
# A % without two hexadecimal digits.
bad(http://example.org/100%)
bad(http://example.org/a%2)
bad(http://example.org/a%2G.html)
# Characters outside RFC 3986's set.
bad("http://example.org/a<b>.html")
bad("http://example.org/{x}.html")
bad("http://example.org/a|b.html")
bad("http://example.org/a^b.html")
# RFC 3986's characters where it does not let them stand.
bad(http://user@example.org@127.0.0.1/v.html)
bad(http://example.org/a[1].html)
bad("http://example.org/f.html#a#b")
bad(http://ex%61mple.org/f.html)
bad(http://127.0.0.%31/f.html)
bad(http://[::1%25lo]/f.html)
bad(http://[1:2]/f.html)
bad(http://[::1::]/f.html)
bad(http://[v1.x]/f.html)

# At most 4000 bytes: one past is refused, whatever it holds.
# "https://example.org/" is 20 bytes.
string(REPEAT a 3980 path)
good(https://example.org/${path})
bad(https://example.org/${path}a)
string(REPEAT x 30000 path)
bad(http://example.org/${path})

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
