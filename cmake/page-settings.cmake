# The two page addresses, fixed when the program is built, and what
# configure refuses of them: anything but a web page address in any build,
# and in a release, an address of this machine unless it is declared a
# local build. The defaults point at the pages that scripts/run serves on
# this machine; a release sets the publisher's real addresses.
set(TESSAVOID_VERSION_PAGE_URL "http://127.0.0.1:18080/version.html"
    CACHE STRING "Address of the version page checked at every start")
set(TESSAVOID_FORUM_PAGE_URL "http://127.0.0.1:18080/forum.html"
    CACHE STRING "Address of the forum page opened by the forum button")
option(TESSAVOID_RELEASE "Configure a release build" OFF)
option(TESSAVOID_LOCAL_BUILD "Allow a release build with loopback page addresses" OFF)

include(${CMAKE_CURRENT_LIST_DIR}/page-address.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/loopback-address.cmake)

# The two addresses are printed so that nobody ships a build that points at
# this machine by accident.
foreach(setting TESSAVOID_VERSION_PAGE_URL TESSAVOID_FORUM_PAGE_URL)
  tessavoid_address_shown("${${setting}}" shown_${setting})
endforeach()
message(STATUS "Version page: ${shown_TESSAVOID_VERSION_PAGE_URL}")
message(STATUS "Forum page:   ${shown_TESSAVOID_FORUM_PAGE_URL}")
# Both must be web addresses: the forum button hands its address to the
# shell as it is, and a path or another scheme there would start a program.
foreach(setting TESSAVOID_VERSION_PAGE_URL TESSAVOID_FORUM_PAGE_URL)
  tessavoid_page_address_problem("${${setting}}" problem)
  if(problem)
    message(FATAL_ERROR "${setting} is not a web page address (${shown_${setting}}): ${problem}. "
            "Give an absolute http:// or https:// address with a host, of at most "
            "${TESSAVOID_MAX_PAGE_ADDRESS} bytes, with a port from 1 to 65535 if it names one, "
            "of RFC 3986's characters only (others %-escaped, every % followed by two "
            "hexadecimal digits), without spaces, quotes, backslashes, semicolons or control "
            "characters.")
  endif()
endforeach()
if(TESSAVOID_RELEASE AND NOT TESSAVOID_LOCAL_BUILD)
  foreach(setting TESSAVOID_VERSION_PAGE_URL TESSAVOID_FORUM_PAGE_URL)
    tessavoid_is_loopback_address("${${setting}}" loopback)
    if(loopback)
      message(FATAL_ERROR "${setting} points at this machine (${${setting}}); set the "
              "publisher's address, or -DTESSAVOID_LOCAL_BUILD=ON for a local build.")
    endif()
  endforeach()
endif()
