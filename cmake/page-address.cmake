include(${CMAKE_CURRENT_LIST_DIR}/url-authority.cmake)

# The longest address that the build takes, in bytes: the longest that
# the program reads (RedirectChain::kMaxAddress, which page_addresses.cpp
# holds the build's addresses to), and far below what one argument of a
# compiler's command line may carry, spelled as tessavoid_c_string spells
# it.
set(TESSAVOID_MAX_PAGE_ADDRESS 4000)

# tessavoid_page_address_problem(URL OUT): OUT is empty when URL is an
# absolute http:// or https:// address of at most TESSAVOID_MAX_PAGE_ADDRESS
# bytes with a host (and a port from 1 to 65535, when it names one; ":"
# alone is the scheme's own), written as RFC 3986 writes an address:
#   scheme://[userinfo@]host[:port][/path][?query][#fragment]
# of its characters only (letters, digits, -._~ :/?#[]@ !$&()*+,= and
# %-escapes of two hexadecimal digits), without a ";" or a "'", with no
# escape in its host, brackets only around an IPv6 host, and one "#" at
# most. Otherwise OUT says what is wrong with it. The program hands the
# forum page's address to the shell as it is, which opens a path or
# another scheme with whatever program the system has for it; an address
# of these characters is also the same bytes in the program as in the
# build's settings, and one argument wherever the build passes it on.
string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31
       127 TESSAVOID_CONTROL_CHARACTERS)
function(tessavoid_page_address_problem url out)
  set(${out} "" PARENT_SCOPE)
  string(LENGTH "${url}" length)
  if(length GREATER TESSAVOID_MAX_PAGE_ADDRESS)
    set(${out} "it is ${length} bytes long, more than ${TESSAVOID_MAX_PAGE_ADDRESS}" PARENT_SCOPE)
    return()
  endif()
  if(url MATCHES "[ \"'${TESSAVOID_CONTROL_CHARACTERS}]")
    set(${out} "it holds a space, a quote or a control character" PARENT_SCOPE)
    return()
  endif()
  if(url MATCHES "[\\;]")
    set(${out} "it holds a backslash or a semicolon" PARENT_SCOPE)
    return()
  endif()
  if(url MATCHES "%([^0-9A-Fa-f]|.[^0-9A-Fa-f]|.?$)")
    set(${out} "it holds a % that is not followed by two hexadecimal digits" PARENT_SCOPE)
    return()
  endif()
  if(url MATCHES "[^]A-Za-z0-9._~:/?#[@!$&()*+,=%-]")
    set(character "\"${CMAKE_MATCH_0}\"")
    string(HEX "${CMAKE_MATCH_0}" byte)
    if(byte MATCHES "^[89a-f]")
      set(character "a character beyond ASCII")
    endif()
    set(${out} "it holds ${character}, which an address (RFC 3986) writes %-escaped" PARENT_SCOPE)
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
    return()
  endif()
  if(address_AFTER_HOST MATCHES "^:0*([0-9]+)$")
    string(LENGTH "${CMAKE_MATCH_1}" digits)
    if(digits GREATER 5 OR CMAKE_MATCH_1 GREATER 65535 OR CMAKE_MATCH_1 EQUAL 0)
      set(${out} "its port ${CMAKE_MATCH_1} is not from 1 to 65535" PARENT_SCOPE)
      return()
    endif()
  endif()
  if(address_HOST MATCHES "%")
    set(${out} "its host holds a %-escape" PARENT_SCOPE)
    return()
  endif()
  if(address_HOST MATCHES "^\\[(.*)\\]$")
    tessavoid_ipv6_groups("${CMAKE_MATCH_1}" groups)
    if(groups STREQUAL "")
      set(${out} "its host ${address_HOST} is no IPv6 address" PARENT_SCOPE)
      return()
    endif()
  endif()
  # The whole address as RFC 3986 reads it, now that its host, its port
  # and its escapes are known to be sound: the user part, the path, the
  # query and the fragment.
  set(pchar "-A-Za-z0-9._~!$&()*+,=:@%")
  string(CONCAT shape "^[A-Za-z]+://([-A-Za-z0-9._~!$&()*+,=:%]*@)?[^/?#@]+"
         "(/[${pchar}/]*)?(\\?[${pchar}/?]*)?(#[${pchar}/?]*)?$")
  if(NOT url MATCHES "${shape}")
    string(CONCAT problem "it is not an address as RFC 3986 writes one (one @ at most "
           "before the host, brackets only around an IPv6 host, one # at most)")
    set(${out} "${problem}" PARENT_SCOPE)
  endif()
endfunction()

# tessavoid_address_shown(URL OUT): URL as a message shows it, one longer
# than 100 bytes cut after its first 60 with its length told.
function(tessavoid_address_shown url out)
  string(LENGTH "${url}" length)
  if(length GREATER 100)
    string(SUBSTRING "${url}" 0 60 head)
    set(url "${head}... (${length} bytes)")
  endif()
  set(${out} "${url}" PARENT_SCOPE)
endfunction()

# tessavoid_c_string(TEXT OUT): OUT is a C++ string literal of exactly the
# bytes of TEXT, each spelled as a hexadecimal escape, so that neither the
# compiler's execution character set nor any escape or trigraph in TEXT
# changes what the program holds.
function(tessavoid_c_string text out)
  string(HEX "${text}" hex)
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()

# tessavoid_cmake_bracket(TEXT OUT): OUT is a CMake bracket argument,
# [=[...]=], that reads as exactly TEXT, whatever it holds: no ";" splits
# it, no "${" or "\" in it is evaluated.
function(tessavoid_cmake_bracket text out)
  set(equals "")
  set(probe "${text}]")
  while(probe MATCHES "]${equals}]")
    string(APPEND equals "=")
  endwhile()
  # The line end after the opening bracket is not part of the argument,
  # so TEXT may start with one of its own.
  set(${out} "[${equals}[\n${text}]${equals}]" PARENT_SCOPE)
endfunction()
