# One case of the download's guides: cmake -DMAKER=guide.cmake -DCASE=dir/name
# -DOUT=file -P guide_case.cmake. The maker runs on CASE.md, for a Debug ZIP,
# and in UTF-8 where the case's name begins with "utf8-". Where CASE.txt
# exists, the guide must be that text with CRLF line ends, after the
# byte-order mark in UTF-8; otherwise the maker must fail and say what
# CASE.error says.
cmake_minimum_required(VERSION 3.20)

get_filename_component(name "${CASE}" NAME)
set(encoding ASCII)
set(mark "")
if(name MATCHES "^utf8-")
  set(encoding UTF-8)
  string(ASCII 239 187 191 mark)
endif()
file(REMOVE "${OUT}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DSOURCE=${CASE}.md -DGUIDE=${OUT} -DVERSION=2.3.4
          -DNAME=vysledky-2.3.4-win32-Debug -DENCODING=${encoding} -P ${MAKER}
  RESULT_VARIABLE failed ERROR_VARIABLE said)
# CMake wraps and indents a message's lines as it likes.
string(REGEX REPLACE "[ \n]+" " " said "${said}")

if(EXISTS "${CASE}.txt")
  if(failed)
    message(FATAL_ERROR "the guide was refused: ${said}")
  endif()
  # Compared as bytes: file(READ) drops the carriage return of a CRLF.
  file(READ "${CASE}.txt" expected)
  string(REPLACE "\n" "\r\n" expected "${mark}${expected}")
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
