# Makes one guide of the Windows download, a plain text file, from the
# Markdown text for those who run the program: every stretch between a
# "<!-- guide -->" line and the "<!-- /guide -->" line after it. README.txt
# comes so from the README, and cannot drift apart from it.
# Usage: cmake -DSOURCE=README.md -DGUIDE=README.txt -DVERSION=1.2.3
#              -DNAME=vysledky-1.2.3-win32 [-DENCODING=UTF-8] -P guide.cmake
# NAME is the ZIP's name without ".zip", and so the folder that Windows'
# Extract All unpacks it into; it stands for vysledky-VERSION-win32.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/crlf.cmake)

function(refuse why)
  message(FATAL_ERROR "${SOURCE}: the guide ${why}")
endfunction()

file(READ "${SOURCE}" markdown)
set(open "<!-- guide -->\n")
set(close "<!-- /guide -->\n")
string(LENGTH "${open}" open_length)
string(LENGTH "${close}" close_length)
set(text "")
while(TRUE)
  string(FIND "${markdown}" "${open}" start)
  if(start EQUAL -1)
    break()
  endif()
  math(EXPR start "${start} + ${open_length}")
  string(SUBSTRING "${markdown}" ${start} -1 markdown)
  string(FIND "${markdown}" "${close}" end)
  if(end EQUAL -1)
    refuse("has a stretch that is never closed by ${close}")
  endif()
  string(SUBSTRING "${markdown}" 0 ${end} stretch)
  string(APPEND text "${stretch}\n")
  math(EXPR end "${end} + ${close_length}")
  string(SUBSTRING "${markdown}" ${end} -1 markdown)
endwhile()
if(text STREQUAL "")
  refuse("is empty: nothing is marked with ${open}")
endif()

# The download holds no other page, so a link can only be to a heading of
# the guide itself, and it reads as that heading in double quotes. Anchors
# are named as GitHub names them.
set(anchors "")
string(REGEX MATCHALL "(^|\n)#+ [^\n]*" headings "${text}")
foreach(heading IN LISTS headings)
  string(REGEX REPLACE "^\n?#+ " "" anchor "${heading}")
  string(TOLOWER "${anchor}" anchor)
  string(REGEX REPLACE "[^a-z0-9 _-]" "" anchor "${anchor}")
  string(REPLACE " " "-" anchor "${anchor}")
  list(APPEND anchors "${anchor}")
endforeach()
while(TRUE)
  string(REGEX MATCH "\\[([^]]*)\\]\\(([^)]*)\\)" link "${text}")
  if(link STREQUAL "")
    break()
  endif()
  set(label "${CMAKE_MATCH_1}")
  set(target "${CMAKE_MATCH_2}")
  if(NOT target MATCHES "^#")
    refuse("links to a page the download lacks: ${link}")
  endif()
  string(SUBSTRING "${target}" 1 -1 anchor)
  if(NOT anchor IN_LIST anchors)
    refuse("links to a heading it lacks: ${link}")
  endif()
  string(REPLACE "${link}" "\"${label}\"" text "${text}")
endwhile()

# Code in a sentence stands in double quotes, the guide's one way of quoting,
# so that it never runs into the sentence's own punctuation. Spans are taken
# from left to right, so that the text between two of them is never taken
# for a third.
set(rest "${text}")
set(text "")
while(rest MATCHES "`([^`\n]*)`")
  set(code "${CMAKE_MATCH_1}")
  if(code MATCHES "\"")
    refuse("quotes code that holds a double quote: `${code}`")
  endif()
  string(FIND "${rest}" "`${code}`" start)
  string(SUBSTRING "${rest}" 0 ${start} before)
  string(LENGTH "`${code}`" length)
  math(EXPR start "${start} + ${length}")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(APPEND text "${before}\"${code}\"")
endwhile()
string(APPEND text "${rest}")
if(text MATCHES "`")
  refuse("holds a backtick that opens no code on its line")
endif()

string(REPLACE "vysledky-VERSION-win32" "${NAME}" text "${text}")

# The letters of Czech that a UTF-8 guide may hold, each one column wide.
set(letters "á|č|ď|é|ě|í|ň|ó|ř|š|ť|ú|ů|ý|ž|Á|Č|Ď|É|Ě|Í|Ň|Ó|Ř|Š|Ť|Ú|Ů|Ý|Ž")

# Headings underlined, as a plain text file shows them.
while(TRUE)
  string(REGEX MATCH "(^|\n)#+ ([^\n]*)" heading "${text}")
  if(heading STREQUAL "")
    break()
  endif()
  set(before "${CMAKE_MATCH_1}")
  set(words "${CMAKE_MATCH_2}")
  string(REGEX REPLACE "${letters}" "x" columns "${words}")
  string(LENGTH "${columns}" length)
  string(REPEAT "-" ${length} underline)
  string(REPLACE "${heading}" "${before}${words}\n${underline}" text "${text}")
endwhile()

string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
string(STRIP "${text}" text)
set(title "vysledky ${VERSION}")
string(LENGTH "${title}" length)
string(REPEAT "=" ${length} underline)
set(text "${title}\n${underline}\n\n${text}\n")

# Notepad opens a file without a byte-order mark in the ANSI code page, so
# an ASCII guide is plain ASCII; a UTF-8 one starts with the mark, and may
# hold those letters besides. A tab is as wide as Notepad likes.
set(narrow "${text}")
set(mark "")
set(allowed "printable ASCII")
if(ENCODING STREQUAL "UTF-8")
  string(REGEX REPLACE "${letters}" "x" narrow "${text}")
  string(ASCII 239 187 191 mark)
  set(allowed "printable ASCII and Czech letters")
elseif(NOT ENCODING STREQUAL "" AND NOT ENCODING STREQUAL "ASCII")
  refuse("is to be in ASCII or UTF-8, not in '${ENCODING}'")
endif()
string(REGEX MATCH "[^\n -~]+" other "${narrow}")
if(NOT other STREQUAL "")
  refuse("must be ${allowed}, and holds '${other}'")
endif()
# A console window is 80 columns wide.
string(REPEAT "[^\n]" 81 too_long)
string(REGEX MATCH "${too_long}[^\n]*" line "${narrow}")
if(NOT line STREQUAL "")
  # Named by its number, and quoted as it stands, letters and all.
  string(FIND "${narrow}" "${line}" start)
  string(SUBSTRING "${narrow}" 0 ${start} before)
  string(REGEX MATCHALL "\n" number "${before}")
  list(LENGTH number number)
  set(rest "${text}")
  set(skipped 0)
  while(skipped LESS number)
    string(FIND "${rest}" "\n" end)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    math(EXPR skipped "${skipped} + 1")
  endwhile()
  string(REGEX MATCH "^[^\n]*" line "${rest}")
  math(EXPR number "${number} + 1")
  refuse("has a line over 80 columns, line ${number}: ${line}")
endif()
# Short enough to read through before the first command.
string(REGEX MATCHALL "\n" lines "${text}")
list(LENGTH lines lines)
if(lines GREATER 160)
  refuse("has ${lines} lines, over 160")
endif()
vysledky_write_crlf("${GUIDE}" "${mark}${text}")
