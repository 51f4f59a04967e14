# Read by cpack before it packs: the archive's file times come from the
# commit, not from the checkout, so that one commit gives one ZIP. A time
# the user has set in SOURCE_DATE_EPOCH wins.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(commit_time "")
  if(CPACK_VYSLEDKY_GIT)
    execute_process(
      COMMAND "${CPACK_VYSLEDKY_GIT}" log -1 --format=%ct
      WORKING_DIRECTORY "${CPACK_VYSLEDKY_SOURCE_DIR}"
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  # A failed git writes no time, and the check below tells.
  if(commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  else()
    message(WARNING
      "${CPACK_VYSLEDKY_SOURCE_DIR} is not a git checkout, or git is missing: the "
      "archive holds the files' own times and differs from any other. Set "
      "SOURCE_DATE_EPOCH to the time it should hold.")
  endif()
endif()
# A ZIP writes its times as local times; in UTC they are the same everywhere.
set(ENV{TZ} UTC0)
