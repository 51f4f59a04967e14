# One case of the download's guides: cmake -DMAKER=guide.cmake -DCASE=dir/name
# -DOUT=file -P guide_case.cmake. The maker runs on CASE.md for a Debug ZIP,
# in UTF-8 where the case's name begins with "utf8-". Where CASE.txt exists,
# the guide must be that text with CRLF line ends, after the byte-order mark
# in UTF-8; otherwise the maker must refuse, saying what CASE.error says.
get_filename_component(name "${CASE}" NAME)
set(encoding ASCII)
set(mark "")
if(name MATCHES "^utf8-")
  set(encoding UTF-8)
  string(ASCII 239 187 191 mark)
endif()
file(REMOVE "${OUT}")
execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${CASE}.md -DOUT=${OUT} -DVERSION=2.3.4
  -DNAME=vysledky-2.3.4-win32-Debug -DWIDEST=${WIDEST} -DENCODING=${encoding} -P ${MAKER} RESULT_VARIABLE failed ERROR_VARIABLE said)
# CMake wraps and indents a message's lines as it likes.
string(REGEX REPLACE "[ \n]+" " " said "${said}")
if(EXISTS "${CASE}.txt")
  # Compared as bytes: file(READ) drops the carriage return of a CRLF.
  file(READ "${CASE}.txt" expected)
  string(REPLACE "\n" "\r\n" expected "${mark}${expected}")
  file(WRITE "${OUT}.expected" "${expected}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${OUT}.expected" RESULT_VARIABLE differ)
  if(failed OR differ)
    message(FATAL_ERROR "the guide was refused, or differs from ${CASE}.txt with CRLF line ends: ${said}")
  endif()
else()
  file(READ "${CASE}.error" expected)
  string(STRIP "${expected}" expected)
  string(FIND "${said}" "${expected}" found)
  if(NOT failed OR found EQUAL -1 OR EXISTS "${OUT}")
    message(FATAL_ERROR "the guide was not refused with '${expected}', or was written all the same: ${said}")
  endif()
endif()
