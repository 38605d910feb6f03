# cmake -DOBJDUMP=... -DFILES="a.exe;b.dll" -P cmake/import-allow-list-test.cmake
# Every library that the files import must be one that Windows always takes
# from System32 (a known library), or COMCTL32, which the program's manifest
# takes from the system's side-by-side store. Anything else would be looked
# for in the program's folder first, where anybody may have put a copy.
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
set(allowed KERNEL32.DLL USER32.DLL GDI32.DLL ADVAPI32.DLL SHELL32.DLL OLE32.DLL OLEAUT32.DLL
            MSVCRT.DLL COMCTL32.DLL)
set(failures 0)
foreach(file ${FILES})
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot read ${file}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${dump}")
  if(NOT names)
    message(FATAL_ERROR "no import table found in ${file}")
  endif()
  foreach(entry ${names})
    string(REGEX REPLACE "^DLL Name: " "" name "${entry}")
    string(STRIP "${name}" name)
    string(TOUPPER "${name}" name)
    if(name IN_LIST allowed)
      message("${file}: ${name}")
    else()
      message("${file}: ${name} is not allowed")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} imports of libraries outside the allow-list")
endif()
