include(${CMAKE_CURRENT_LIST_DIR}/url-authority.cmake)

# tessavoid_is_loopback_address(URL OUT): OUT is TRUE when the address's
# host names this machine: 127.x.x.x, 0.0.0.0, localhost (with a trailing
# dot, or as the last label of a longer name), [::1], [::], and the IPv4
# forms of those inside IPv6 ([::ffff:127.0.0.1]), in any letter case.
function(tessavoid_is_loopback_address url out)
  set(${out} FALSE PARENT_SCOPE)
  string(TOLOWER "${url}" url)
  tessavoid_url_authority("${url}" address)
  set(host "${address_HOST}")
  if(host MATCHES "^\\[(.*)\\]$")
    # IPv6: the loopback and unspecified addresses, and IPv4 inside IPv6.
    set(v6 "${CMAKE_MATCH_1}")
    if(v6 MATCHES "^[0:]*:(0*1)?$" OR v6 MATCHES "^[0:]*:(ffff:)?([0-9.]+)$")
      if(NOT CMAKE_MATCH_2 OR CMAKE_MATCH_2 MATCHES "^(127\\.|0+(\\.0+)*$)")
        set(${out} TRUE PARENT_SCOPE)
      endif()
    endif()
  elseif(host MATCHES "^127(\\.[0-9]+)*$" OR host MATCHES "^0+(\\.0+)*$"
         OR host MATCHES "^([-a-z0-9]+\\.)*localhost\\.?$")
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()
