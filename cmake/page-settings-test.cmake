# cmake -DTOP=... -DDIR=... -P cmake/page-settings-test.cmake: what
# configure refuses of the page addresses, by its exit status and its
# error, on a project of nothing but the page settings of the program's
# own (cmake/page-settings.cmake), configured afresh for each row.
include(${CMAKE_CURRENT_LIST_DIR}/configure-verdict.cmake)
file(REMOVE_RECURSE ${DIR})
file(WRITE ${DIR}/source/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.20)\nproject(page_settings NONE)\n"
     "include(${TOP}/cmake/page-settings.cmake)\n")
function(row verdict pattern)
  file(REMOVE_RECURSE ${DIR}/build)
  tessavoid_expect_configure(${verdict} "${pattern}" -S ${DIR}/source -B ${DIR}/build ${ARGN})
endfunction()
set(publisher -DTESSAVOID_VERSION_PAGE_URL=https://example.org/v.html
              -DTESSAVOID_FORUM_PAGE_URL=https://example.org/f.html)
set(not_web "is not a web page address")

# Any build: each setting is a web page address, with a port from 1 to
# 65535 and of at most 4000 bytes ("https://example.org/" is 20).
row(configured "")
row(refused "TESSAVOID_FORUM_PAGE_URL ${not_web} .*backslash"
    "-DTESSAVOID_FORUM_PAGE_URL=C:\\Windows\\System32\\calc.exe")
row(refused "TESSAVOID_VERSION_PAGE_URL ${not_web} .*not start with http"
    -DTESSAVOID_VERSION_PAGE_URL=file:///C:/Windows/System32/calc.exe)
row(refused "TESSAVOID_VERSION_PAGE_URL ${not_web} .*its port 0 is not from 1 to 65535"
    -DTESSAVOID_VERSION_PAGE_URL=http://example.org:0/v.html)
row(configured "" -DTESSAVOID_VERSION_PAGE_URL=http://example.org:1/v.html)
row(configured "" -DTESSAVOID_VERSION_PAGE_URL=http://example.org:65535/v.html)
row(refused "TESSAVOID_FORUM_PAGE_URL ${not_web} .*its port 65536 is not from 1 to 65535"
    -DTESSAVOID_FORUM_PAGE_URL=http://example.org:65536/f.html)
string(REPEAT a 3980 path)
row(configured "" ${publisher} -DTESSAVOID_FORUM_PAGE_URL=https://example.org/${path})
row(refused "TESSAVOID_FORUM_PAGE_URL ${not_web} .*4001 bytes long, more than 4000.* of at most 4000 bytes"
    ${publisher} -DTESSAVOID_FORUM_PAGE_URL=https://example.org/${path}a)
string(REPEAT a 30000 path)
row(refused "TESSAVOID_VERSION_PAGE_URL ${not_web} .*30020 bytes long"
    -DTESSAVOID_VERSION_PAGE_URL=https://example.org/${path})

# A release: neither address is this machine, unless it is a local build.
row(configured "" -DTESSAVOID_RELEASE=ON ${publisher})
row(configured "" -DTESSAVOID_RELEASE=ON -DTESSAVOID_LOCAL_BUILD=ON)
row(refused "TESSAVOID_VERSION_PAGE_URL points at this machine" -DTESSAVOID_RELEASE=ON)
row(refused "TESSAVOID_VERSION_PAGE_URL points at this machine"
    -DTESSAVOID_RELEASE=ON ${publisher} -DTESSAVOID_VERSION_PAGE_URL=http://0.1/v.html)
row(refused "TESSAVOID_FORUM_PAGE_URL points at this machine"
    -DTESSAVOID_RELEASE=ON ${publisher} -DTESSAVOID_FORUM_PAGE_URL=http://ip6-localhost/f.html)
file(REMOVE_RECURSE ${DIR})
message("configure judged every row right")
