# cmake -DTOP=... -DDIR=... -P cmake/release-reuse-test.cmake
# scripts/release run three times in one build folder, as a publisher does:
# each run's kind of build and addresses are its own, whatever the folder's
# cache holds from the run before.
file(REMOVE_RECURSE ${DIR})

function(release expect)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TESSAVOID_RELEASE_BUILD_DIR=${DIR}
                          ${TOP}/scripts/release --configure-only ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect STREQUAL "pass" AND NOT result EQUAL 0)
    message(FATAL_ERROR "scripts/release ${ARGN} failed:\n${out}${err}")
  endif()
  if(expect STREQUAL "refused" AND (result EQUAL 0 OR NOT err MATCHES "points at this machine"))
    message(FATAL_ERROR "scripts/release ${ARGN} was not refused:\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(expect_cache variable value)
  file(STRINGS ${DIR}/CMakeCache.txt line REGEX "^${variable}:")
  if(NOT line MATCHES ":[A-Z]+=${value}$")
    message(FATAL_ERROR "after that run ${line}, not ${value}")
  endif()
endfunction()

# A release with the publisher's addresses, then a local one: the local
# build gets the loopback addresses, not the publisher's.
release(pass https://example.org/v.html https://example.org/f.html)
release(pass --local)
expect_cache(TESSAVOID_VERSION_PAGE_URL "http://127.0.0.1:18080/version.html")
expect_cache(TESSAVOID_FORUM_PAGE_URL "http://127.0.0.1:18080/forum.html")
# A release with loopback addresses after the local build: refused.
release(refused http://127.0.0.1:8080/v.html http://127.0.0.1:8080/f.html)
message("each run of scripts/release configured its own build")
file(REMOVE_RECURSE ${DIR})
