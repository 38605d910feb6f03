include(${CMAKE_CURRENT_LIST_DIR}/url-authority.cmake)

# tessavoid_page_address_problem(URL OUT): OUT is empty when URL is an
# absolute http:// or https:// address with a host (and a port of digits,
# when it names one), without spaces, quotes or control characters;
# otherwise OUT says what is wrong with it. The program hands the forum
# page's address to the shell as it is, which opens a path or another
# scheme with whatever program the system has for it.
string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31
       127 TESSAVOID_CONTROL_CHARACTERS)
function(tessavoid_page_address_problem url out)
  set(${out} "" PARENT_SCOPE)
  if(url MATCHES "[ \"'${TESSAVOID_CONTROL_CHARACTERS}]")
    set(${out} "it holds a space, a quote or a control character" PARENT_SCOPE)
    return()
  endif()
  tessavoid_url_authority("${url}" address)
  if(NOT address_SCHEME MATCHES "^[Hh][Tt][Tt][Pp][Ss]?$")
    set(${out} "it does not start with http:// or https://" PARENT_SCOPE)
    return()
  endif()
  if(NOT address_HOST MATCHES "^(\\[[^]/]+\\]|[^]:[]+)$"
     OR NOT address_AFTER_HOST MATCHES "^(:[0-9]*)?$")
    set(${out} "it names no host, or a port that is not a number" PARENT_SCOPE)
  endif()
endfunction()
