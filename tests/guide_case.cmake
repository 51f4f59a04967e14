# One case of the download's guide: cmake -DMAKER=guide.cmake -DCASE=dir/name
# -DOUT=file -P guide_case.cmake. The maker runs on CASE.md. Where CASE.txt
# exists, the guide must be that text with CRLF line ends; otherwise the
# maker must fail and say what CASE.error says.
cmake_minimum_required(VERSION 3.20)

file(REMOVE "${OUT}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DREADME=${CASE}.md -DGUIDE=${OUT} -DVERSION=2.3.4 -P ${MAKER}
  RESULT_VARIABLE failed ERROR_VARIABLE said)
# CMake wraps and indents a message's lines as it likes.
string(REGEX REPLACE "[ \n]+" " " said "${said}")

if(EXISTS "${CASE}.txt")
  if(failed)
    message(FATAL_ERROR "the guide was refused: ${said}")
  endif()
  # Compared as bytes: file(READ) drops the carriage return of a CRLF.
  file(READ "${CASE}.txt" expected)
  string(REPLACE "\n" "\r\n" expected "${expected}")
  file(WRITE "${OUT}.expected" "${expected}")
  file(READ "${OUT}.expected" expected HEX)
  file(READ "${OUT}" made HEX)
  if(NOT made STREQUAL expected)
    file(READ "${OUT}" made)
    message(FATAL_ERROR "the guide differs from ${CASE}.txt with CRLF line ends:\n${made}")
  endif()
else()
  file(READ "${CASE}.error" expected)
  string(STRIP "${expected}" expected)
  if(NOT failed)
    message(FATAL_ERROR "the guide was made, not refused with: ${expected}")
  endif()
  string(FIND "${said}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the guide was refused without saying '${expected}': ${said}")
  endif()
  if(EXISTS "${OUT}")
    message(FATAL_ERROR "a refused guide was written all the same")
  endif()
endif()
