# The parts of an address that the build looks at, read one way for every
# check: scheme://[user[:password]@]host[:port][/path][?query][#fragment].
#
# tessavoid_url_authority(URL OUT): sets OUT_SCHEME, OUT_HOST (an IPv6
# address with its brackets) and OUT_AFTER_HOST (what follows the host
# before the path: ":port", empty when there is none, or whatever is left
# where no host could be read). All three are empty when URL does not start
# with scheme://. The user part ends at the last "@" before the path, as
# browsers read it.
function(tessavoid_url_authority url out)
  set(scheme "")
  set(host "")
  set(after_host "")
  if(url MATCHES "^([A-Za-z][-A-Za-z0-9+.]*)://([^/?#]*)")
    set(scheme "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^.*@" "" authority "${CMAKE_MATCH_2}")
    if(authority MATCHES "^(\\[[^]/]*\\]|[^]:[]*)(.*)$")
      set(host "${CMAKE_MATCH_1}")
      set(after_host "${CMAKE_MATCH_2}")
    endif()
  endif()
  set(${out}_SCHEME "${scheme}" PARENT_SCOPE)
  set(${out}_HOST "${host}" PARENT_SCOPE)
  set(${out}_AFTER_HOST "${after_host}" PARENT_SCOPE)
endfunction()

# tessavoid_url_port(URL OUT): the port that URL names, or its scheme's
# own: 443 for https, 80 otherwise.
function(tessavoid_url_port url out)
  tessavoid_url_authority("${url}" address)
  string(TOLOWER "${address_SCHEME}" scheme)
  if(address_AFTER_HOST MATCHES "^:([0-9]+)")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(scheme STREQUAL "https")
    set(${out} 443 PARENT_SCOPE)
  else()
    set(${out} 80 PARENT_SCOPE)
  endif()
endfunction()
