# Prints the WINEPREFIX and then the WINEDEBUG that the windows preset of
# CMakePresets.json sets, its one home, with ${sourceDir} as SOURCE:
# cmake -DSOURCE=/path/to/checkout -P wine.cmake
file(READ "${SOURCE}/CMakePresets.json" presets)
string(JSON last LENGTH "${presets}" configurePresets)
math(EXPR last "${last} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${i} name)
  if(name STREQUAL "windows")
    string(JSON prefix GET "${presets}" configurePresets ${i} environment WINEPREFIX)
    string(JSON debug GET "${presets}" configurePresets ${i} environment WINEDEBUG)
    string(REPLACE "\${sourceDir}" "${SOURCE}" prefix "${prefix}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${prefix}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${debug}")
    return()
  endif()
endforeach()
message(FATAL_ERROR "${SOURCE}/CMakePresets.json has no configure preset windows")
