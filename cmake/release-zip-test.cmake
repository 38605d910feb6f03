# cmake -DPYTHON=... -DTOP=... -DEXE=... -DDIR=... -P cmake/release-zip-test.cmake
# The release zip packed twice from the same inputs, the second time from a
# copy of the executable with a later time stamp: the same bytes.
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
function(pack exe zip)
  execute_process(COMMAND ${PYTHON} ${TOP}/tools/make_release_zip.py ${zip} ${exe}
                          ${TOP}/resources/release 1.0.0 https://example.org/v.html
                          https://example.org/f.html
                  RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "make_release_zip.py failed:\n${err}")
  endif()
endfunction()
pack(${EXE} ${DIR}/first.zip)
file(COPY_FILE ${EXE} ${DIR}/TessavoID.exe)
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
file(TOUCH ${DIR}/TessavoID.exe)
pack(${DIR}/TessavoID.exe ${DIR}/second.zip)
file(SHA256 ${DIR}/first.zip first)
file(SHA256 ${DIR}/second.zip second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two packings of the same inputs differ: ${first} and ${second}")
endif()
message("the same inputs give the same zip")
file(REMOVE_RECURSE ${DIR})
