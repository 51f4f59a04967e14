# Makes README.txt, the guide in the Windows download, from the README's text
# for those who run the program: every stretch between a "<!-- guide -->" line
# and the "<!-- /guide -->" line after it. So the two cannot drift apart.
# Usage: cmake -DREADME=README.md -DGUIDE=README.txt -DVERSION=1.2.3 -P guide.cmake
cmake_minimum_required(VERSION 3.20)

file(READ "${README}" markdown)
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
    message(FATAL_ERROR "${README}: a guide stretch is never closed by ${close}")
  endif()
  string(SUBSTRING "${markdown}" 0 ${end} stretch)
  string(APPEND text "${stretch}\n")
  math(EXPR end "${end} + ${close_length}")
  string(SUBSTRING "${markdown}" ${end} -1 markdown)
endwhile()
if(text STREQUAL "")
  message(FATAL_ERROR "${README} marks no text for the guide with ${open}")
endif()

# The download holds no other page, so a link can only be to a heading here,
# and it reads as its text.
string(REGEX MATCH "\\]\\([^#][^)]*\\)" page "${text}")
if(NOT page STREQUAL "")
  message(FATAL_ERROR "${README}: the guide links to a page the download lacks: ${page}")
endif()
string(REGEX REPLACE "\\[([^]]*)\\]\\(#[^)]*\\)" "\\1" text "${text}")

# Headings underlined, as a plain text file shows them.
while(TRUE)
  string(REGEX MATCH "(^|\n)#+ ([^\n]*)" heading "${text}")
  if(heading STREQUAL "")
    break()
  endif()
  string(LENGTH "${CMAKE_MATCH_2}" length)
  string(REPEAT "-" ${length} underline)
  string(REPLACE "${heading}" "${CMAKE_MATCH_1}${CMAKE_MATCH_2}\n${underline}" text "${text}")
endwhile()

string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
string(STRIP "${text}" text)
set(title "vysledky ${VERSION}")
string(LENGTH "${title}" length)
string(REPEAT "=" ${length} underline)
set(text "${title}\n${underline}\n\n${text}\n")

# Notepad opens a file without a byte-order mark in the ANSI code page, and
# before Windows 10 1809 shows one with LF line ends as a single line.
string(REGEX MATCH "[^\n -~]" other "${text}")
if(NOT other STREQUAL "")
  message(FATAL_ERROR "${README}: the guide must be ASCII, without tabs, and holds '${other}'")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${GUIDE}" "${text}")
