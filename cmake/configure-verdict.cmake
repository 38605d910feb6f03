include(${CMAKE_CURRENT_LIST_DIR}/page-address.cmake)

# tessavoid_expect_configure(VERDICT PATTERN ARG...): runs cmake ARG... (a
# configure step) and fails the script unless its verdict is VERDICT:
# "refused", an exit status other than 0 with an error whose text matches
# PATTERN (a warning of the same text does not do), or "configured", an
# exit status of 0. CMake wraps a message's lines, so runs of spaces and
# line ends in the output are read as one space.
function(tessavoid_expect_configure verdict pattern)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \n]+" " " text "${err}")
  set(shown "cmake")
  foreach(argument IN LISTS ARGN)
    tessavoid_address_shown("${argument}" argument)
    string(APPEND shown " ${argument}")
  endforeach()
  if(verdict STREQUAL "refused")
    if(result EQUAL 0)
      message(FATAL_ERROR "configured, with exit status 0, where it was to be refused: ${shown}\n${err}")
    endif()
    if(NOT text MATCHES "CMake Error at [^ ]+ \\(message\\): ${pattern}")
      message(FATAL_ERROR "refused without the error \"${pattern}\": ${shown}\n${err}")
    endif()
  elseif(NOT result EQUAL 0)
    message(FATAL_ERROR "refused, exit status ${result}, where it was to configure: ${shown}\n${err}")
  endif()
endfunction()
