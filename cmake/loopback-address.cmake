include(${CMAKE_CURRENT_LIST_DIR}/url-authority.cmake)

# The names that stock hosts files give to this machine's own addresses:
# Debian's (ip6-localhost, ip6-loopback for ::1) and those of the Fedora
# family (localhost4, localhost6 and their .localdomain forms). Windows'
# file maps nothing; its resolver answers localhost itself.
set(TESSAVOID_LOOPBACK_NAMES ip6-localhost ip6-loopback localhost4 localhost6
    localhost.localdomain localhost4.localdomain4 localhost6.localdomain6)

# tessavoid_is_loopback_address(URL OUT): OUT is TRUE when the address's
# host names this machine as a resolver reads it: localhost (with a
# trailing dot, or as the last label of a longer name), a name of
# TESSAVOID_LOOPBACK_NAMES, any address of 127.0.0.0/8 and of 0.0.0.0/8
# (which reaches this machine's listeners) in every form that inet_aton
# takes (dotted, shortened as 127.1 or 0.1, one number as 2130706433, each
# part decimal, 0x hex or 0 octal: 0x7f.1, 0177.0.0.1, 017700000001),
# [::1], [::], and IPv4 loopback inside IPv6 ([::ffff:127.0.0.1],
# [::ffff:0.1.2.3], [::127.0.0.1]), in any letter case and spelling.
# %-escapes in the host are decoded first, and a resolver stops at an
# escaped NUL.
function(tessavoid_is_loopback_address url out)
  set(${out} FALSE PARENT_SCOPE)
  tessavoid_url_authority("${url}" address)
  tessavoid_percent_decoded("${address_HOST}" host)
  string(TOLOWER "${host}" host)
  if(host MATCHES "^\\[(.*)\\]$")
    # IPv6, without its zone: the loopback and unspecified addresses, and
    # IPv4 inside IPv6, mapped (::ffff:0:0/96) or compatible (::/96).
    string(REGEX REPLACE "%.*$" "" v6 "${CMAKE_MATCH_1}")
    tessavoid_ipv6_groups("${v6}" groups)
    if(groups MATCHES "^0;0;0;0;0;0;0;[01]$")
      set(${out} TRUE PARENT_SCOPE)
    elseif(groups MATCHES "^0;0;0;0;0;(0|65535);([0-9]+);[0-9]+$")
      # Mapped, 127.0.0.0/8 and 0.0.0.0/8 as over IPv4; compatible, only
      # 127.0.0.0/8 ([::2] is an IPv6 address of its own).
      math(EXPR first_byte "${CMAKE_MATCH_2} >> 8")
      if(first_byte EQUAL 127 OR (CMAKE_MATCH_1 EQUAL 65535 AND first_byte EQUAL 0))
        set(${out} TRUE PARENT_SCOPE)
      endif()
    endif()
    return()
  endif()
  string(REGEX REPLACE "\\.$" "" host "${host}")
  list(FIND TESSAVOID_LOOPBACK_NAMES "${host}" name)
  if(host MATCHES "(^|\\.)localhost$" OR name GREATER -1)
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  tessavoid_ipv4_number("${host}" number)
  if(NOT number STREQUAL "")
    math(EXPR first_byte "${number} >> 24")
    if(first_byte EQUAL 127 OR first_byte EQUAL 0)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# tessavoid_percent_decoded(TEXT OUT): TEXT with each %-escape replaced by
# its byte, once, up to an escaped NUL, where a C string ends.
function(tessavoid_percent_decoded text out)
  set(decoded "")
  while(text MATCHES "^([^%]*)%([0-9a-fA-F][0-9a-fA-F])(.*)$")
    string(APPEND decoded "${CMAKE_MATCH_1}")
    set(text "${CMAKE_MATCH_3}")
    math(EXPR code "0x${CMAKE_MATCH_2}")
    if(code EQUAL 0)
      set(text "")
      break()
    endif()
    string(ASCII ${code} byte)
    string(APPEND decoded "${byte}")
  endwhile()
  set(${out} "${decoded}${text}" PARENT_SCOPE)
endfunction()

# tessavoid_ipv4_number(HOST OUT): OUT is the 32-bit number of HOST read
# as inet_aton reads an IPv4 address: one to four parts split by ".", each
# decimal, hexadecimal after 0x or octal after 0; the last part fills the
# bytes that the others leave. Empty when HOST is no such address (a name).
function(tessavoid_ipv4_number host out)
  set(${out} "" PARENT_SCOPE)
  if(NOT host MATCHES "^[0-9a-fA-FxX.]+$" OR host MATCHES "^\\.|\\.\\.|\\.$")
    return()
  endif()
  string(REPLACE "." ";" parts "${host}")
  list(LENGTH parts count)
  if(count GREATER 4)
    return()
  endif()
  set(number 0)
  set(index 0)
  foreach(part IN LISTS parts)
    math(EXPR index "${index} + 1")
    if(part MATCHES "^0[xX]0*([0-9a-fA-F]*)$")
      set(digits "${CMAKE_MATCH_1}")
      set(base 16)
      set(widest 8)
    elseif(part MATCHES "^0+([0-7]*)$")
      set(digits "${CMAKE_MATCH_1}")
      set(base 8)
      set(widest 11)
    elseif(part MATCHES "^[1-9][0-9]*$")
      set(digits "${part}")
      set(base 10)
      set(widest 10)
    else()
      return()
    endif()
    string(LENGTH "${digits}" length)
    if(length GREATER widest)
      return()
    endif()
    set(value 0)
    if(base EQUAL 16 AND length GREATER 0)
      math(EXPR value "0x${digits}")
    elseif(base EQUAL 10)
      math(EXPR value "${digits}")
    elseif(length GREATER 0)
      string(REGEX MATCHALL "." octal_digits "${digits}")
      foreach(digit IN LISTS octal_digits)
        math(EXPR value "${value} * 8 + ${digit}")
      endforeach()
    endif()
    # Every part but the last is one byte; the last fills the rest.
    if(index LESS count)
      set(limit 255)
    else()
      math(EXPR limit "(1 << (8 * (5 - ${count}))) - 1")
    endif()
    if(value GREATER limit)
      return()
    endif()
    if(index LESS count)
      math(EXPR number "${number} + (${value} << (8 * (4 - ${index})))")
    else()
      math(EXPR number "${number} + ${value}")
    endif()
  endforeach()
  set(${out} ${number} PARENT_SCOPE)
endfunction()
