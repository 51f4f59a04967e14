# Makes a guide of the Windows download, a plain text, from its Markdown,
# titled "# vysledky": the one place that checks a guide's form, naming each
# fault by its line. Usage: cmake -DSOURCE=windows/README.md -DOUT=README.txt
# -DVERSION=1.2.3 -DNAME=vysledky-1.2.3-win32 -DWIDEST=vysledky-12.34.56-win32-RelWithDebInfo
# [-DENCODING=UTF-8] -P guide.cmake
# NAME, the ZIP's name and the folder it unpacks into, replaces vysledky-VERSION-win32;
# WIDEST is the longest name a ZIP can have, which the build gives.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/crlf.cmake)

function(refuse where why)
  message(FATAL_ERROR "${SOURCE}${where}: the guide ${why}")
endfunction()

# Notepad opens a file without a byte-order mark in the ANSI code page, so an
# ASCII guide is plain ASCII. A UTF-8 one starts with the mark and may hold
# the letters of Czech and its quotes „ “ and en dash –, each one column wide,
# and quotes code in „ “ as Czech typography does.
set(letters "á|č|ď|é|ě|í|ň|ó|ř|š|ť|ú|ů|ý|ž|Á|Č|Ď|É|Ě|Í|Ň|Ó|Ř|Š|Ť|Ú|Ů|Ý|Ž|„|“|–")
set(mark "")
set(allowed "printable ASCII")
set(opening "\"")
set(closing "\"")
if("${ENCODING}" STREQUAL "UTF-8")
  string(ASCII 239 187 191 mark)
  set(allowed "printable ASCII, Czech letters, „ “ and –")
  set(opening "„")
  set(closing "“")
elseif(NOT "${ENCODING}" STREQUAL "" AND NOT "${ENCODING}" STREQUAL "ASCII")
  refuse("" "is to be in ASCII or UTF-8, not in '${ENCODING}'")
endif()

# Words for those who build or test the program, not for its Windows user,
# as whole words of any case; those ending in "*" begin a word.
set(other_readers
  cmake ctest make mingw* debian* linux* wine libc++ apt-get "every build" ci
  test* tried vyzkoušen*)

# The source's lines, line_1 its first. A CMake list splits at ";" but for
# "\;", and keeps "[" and "]" in pairs, so stand-ins take their place.
file(READ "${SOURCE}" markdown)
string(ASCII 1 x)
string(REPLACE "\\" "${x}0" markdown "${markdown}")
string(REPLACE ";" "${x}1" markdown "${markdown}")
string(REPLACE "[" "${x}2" markdown "${markdown}")
string(REPLACE "]" "${x}3" markdown "${markdown}")
string(REGEX REPLACE "\r?\n$" "" markdown "${markdown}")
string(REGEX REPLACE "\r?\n" ";" lines "${markdown}")
set(count 0)
foreach(line IN LISTS lines)
  math(EXPR count "${count} + 1")
  string(REPLACE "${x}1" ";" line "${line}")
  string(REPLACE "${x}2" "[" line "${line}")
  string(REPLACE "${x}3" "]" line "${line}")
  string(REPLACE "${x}0" "\\" line "${line}")
  set(line_${count} "${line}")
endforeach()
if("${WIDEST}" STREQUAL "")
  message(FATAL_ERROR "guide.cmake: no -DWIDEST= names the longest name a ZIP can have")
endif()
if(NOT line_1 STREQUAL "# vysledky")
  refuse(":1" "does not begin with its title, a line \"# vysledky\"")
endif()

# Prose, text outside code: Markdown that a plain text would show as it
# stands is refused. A guide links nowhere: the download holds no other
# page, and a guide names its steps by number.
function(check_prose prose)
  if(prose MATCHES "`")
    refuse(":${at}" "holds a backtick that opens no code on its line")
  elseif(prose MATCHES "\\]\\(|\\]\\[")
    refuse(":${at}" "holds a link, which the plain text would show as it stands")
  endif()
  foreach(html "<[A-Za-z!/?][^>]*>?" "&#?[A-Za-z0-9]+;")
    if(prose MATCHES "${html}")
      refuse(":${at}" "holds HTML, which the plain text would show as it stands: ${CMAKE_MATCH_0}")
    endif()
  endforeach()
  # The underscore of a name such as my_file emphasizes nothing; the last
  # pattern takes __x__ as a whole.
  foreach(emphasis "\\*\\*[^*]+\\*\\*" "\\*[^*]+\\*" "(^|[^A-Za-z0-9])(_[^_]+_)([^A-Za-z0-9]|$)")
    if(prose MATCHES "${emphasis}")
      string(REGEX REPLACE "^[^*_]|[^*_]$" "" emphasis "${CMAKE_MATCH_0}")
      refuse(":${at}" "holds emphasis, which the plain text would show as it stands: ${emphasis}")
    endif()
  endforeach()
endfunction()

# The columns that LINE takes in a console; a character outside those the
# guide may hold is refused.
function(columns line out)
  set(narrow "${line}")
  if("${ENCODING}" STREQUAL "UTF-8")
    string(REGEX REPLACE "${letters}" "x" narrow "${line}")
  endif()
  if(narrow MATCHES "[^ -~]+")
    refuse(":${at}" "must be ${allowed}, and holds '${CMAKE_MATCH_0}'")
  endif()
  string(LENGTH "${narrow}" length)
  set(${out} ${length} PARENT_SCOPE)
endfunction()

set(text "")
foreach(at RANGE 2 ${count})
  set(line "${line_${at}}")
  set(heading "")
  if(line MATCHES "^#+ (.*)")
    set(line "${CMAKE_MATCH_1}")
    set(heading "-")
  endif()
  # Indented lines stand as they are; code in a sentence stands in the
  # guide's quotes, its spans taken from the left, as Markdown takes them.
  set(plain "${line}")
  if(NOT line MATCHES "^    ")
    string(REGEX MATCHALL "`[^`]*`" spans "${line}")
    foreach(code IN LISTS spans)
      if(code MATCHES "\"")
        refuse(":${at}" "quotes code that holds a double quote: ${code}")
      endif()
    endforeach()
    string(REGEX REPLACE "`[^`]*`" "" prose "${line}")
    check_prose("${prose}")
    string(REGEX REPLACE "`([^`]*)`" "${opening}\\1${closing}" plain "${line}")
  endif()
  # 80 columns, a console's, with the longest name a ZIP can have.
  string(REPLACE "vysledky-VERSION-win32" "${WIDEST}" widest "${plain}")
  string(REPLACE "vysledky-VERSION-win32" "${NAME}" plain "${plain}")
  columns("${widest}" width)
  if(width GREATER 80)
    refuse(":${at}" "has a line over 80 columns: ${widest}")
  endif()
  string(TOLOWER " ${plain} " words)
  foreach(word IN LISTS other_readers)
    string(REGEX REPLACE "([+.])" "\\\\\\1" pattern "${word}")
    string(REGEX REPLACE "\\*$" "[a-z0-9]*" pattern "${pattern}")
    if(words MATCHES "[^a-z0-9](${pattern})[^a-z0-9]")
      refuse(":${at}" "says '${CMAKE_MATCH_1}', which is for other readers than a Windows user")
    endif()
  endforeach()
  # A heading is underlined, as a plain text shows it.
  string(APPEND text "${plain}\n")
  if(heading)
    columns("${plain}" width)
    string(REPEAT "-" ${width} underline)
    string(APPEND text "${underline}\n")
  endif()
endforeach()

string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
string(STRIP "${text}" text)
string(REGEX REPLACE "." "=" underline "vysledky ${VERSION}")
set(text "vysledky ${VERSION}\n${underline}\n\n${text}\n")
# Room for each fix in full sentences, yet short enough to read through.
string(REGEX MATCHALL "\n" lines "${text}")
list(LENGTH lines lines)
if(lines GREATER 260)
  refuse("" "has ${lines} lines, over 260")
endif()
vysledky_write_crlf("${OUT}" "${mark}${text}")
