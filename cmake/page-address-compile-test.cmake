# cmake -DCXX=... -DDIR=... -P cmake/page-address-compile-test.cmake: texts
# spelled into C++ by tessavoid_c_string, compiled with the program's
# execution character set, are their own bytes in the compiled program:
# escapes, quotes, trigraphs and characters beyond ASCII included; and
# spelled into a CMake script by tessavoid_cmake_bracket, as the Windows
# build is given the addresses, each reads back as itself.
include(${CMAKE_CURRENT_LIST_DIR}/page-address.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/address-test.cmake)
set(texts
  "http://127.0.0.1:18981/forum.html\\x22\\x20--evil-arg\\x20\\x22x"
  "http://example.org/\"x\"\\"
  "http://example.org/a??/b??=c??'d"
  "http://example.org/论坛a.html"
  "https://u-1._~!$&()*+,=:%41@example.org:8443/a@%2F/?q=/?:@#f/?:%22"
  "x\\\\u0041\\n\\0")
# A list of CMake holds no item with a ";": those texts are called one by one.
function(read_back text)
  tessavoid_cmake_bracket("${text}" argument)
  file(WRITE ${DIR}/read-back.cmake "set(value ${argument})\n")
  include(${DIR}/read-back.cmake)
  if(NOT value STREQUAL text)
    tessavoid_misjudged("the script reads back ${value}, not ${text}")
  endif()
endfunction()
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
set(source "#include <cstdio>\nstatic const char* const texts[] = {\n")
foreach(text IN LISTS texts)
  tessavoid_c_string("${text}" literal)
  string(APPEND source "  ${literal},\n")
endforeach()
string(APPEND source [[
};
int main() {
  for (const char* text : texts) {
    for (const char* c = text; *c; ++c) std::printf("%02x", static_cast<unsigned char>(*c));
    std::printf("\n");
  }
}
]])
file(WRITE ${DIR}/texts.cpp "${source}")
execute_process(COMMAND ${CXX} -std=c++17 -fexec-charset=GBK -Wall -Werror -o ${DIR}/texts ${DIR}/texts.cpp
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the spelled texts do not compile:\n${errors}")
endif()
execute_process(COMMAND ${DIR}/texts OUTPUT_VARIABLE compiled RESULT_VARIABLE result)
string(REGEX REPLACE "\n$" "" compiled "${compiled}")
string(REPLACE "\n" ";" compiled "${compiled}")
foreach(text IN LISTS texts)
  list(POP_FRONT compiled bytes)
  string(HEX "${text}" expected)
  if(NOT bytes STREQUAL expected)
    tessavoid_misjudged("compiled to ${bytes}, not ${expected}: ${text}")
  endif()
endforeach()
foreach(text IN LISTS texts)
  read_back("${text}")
endforeach()
read_back("http://127.0.0.1:18981/f;-DTESSAVOID_VERSION_PAGE_URL=http://127.0.0.1:18989/v")
read_back("http://example.org/\${X}$<1:x>]]]=]]==")
read_back("\nhttp://example.org/")
file(REMOVE_RECURSE ${DIR})
tessavoid_address_test_verdict()
