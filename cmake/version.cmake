# The version's form, in one place: MAJOR.MINOR.PATCH, each a number of one
# or two digits without a leading zero. The guides fit 80 columns with the
# widest such version, and no wider. Run as a script, it checks one, or
# prints the widest: cmake [-DVERSION=1.2.3] -P version.cmake
set(vysledky_version_form "^(0|[1-9][0-9]?)\\.(0|[1-9][0-9]?)\\.(0|[1-9][0-9]?)$")
set(vysledky_widest_version 99.99.99)

function(vysledky_check_version version where)
  if(NOT version MATCHES "${vysledky_version_form}")
    message(FATAL_ERROR "${where}: the version '${version}' is not MAJOR.MINOR.PATCH, each of one or two "
      "digits without a leading zero")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(DEFINED VERSION)
    vysledky_check_version("${VERSION}" "release")
  else()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${vysledky_widest_version}")
  endif()
endif()
