# roomtext build on a text map with one mark in each layer, one cell line and
# one `set` line: each value lands on its line of the room file (block
# (line - 1) / 104, cell (line - 1) % 104 + 1), every other line holds the
# blank value ('.': tile 22, 0 elsewhere), and show gives the map back.
#   cmake -DROOMTEXT=<roomtext> -DMAP=<marks_map.txt> -DWORK=<scratch folder> -P marks.cmake
set(expected
  2=1      # tiles, cell 2: '='
  118=1    # objects, cell 14: 'T'
  312=1    # occupants, cell 104: 'w'
  354=5    # teleport target row of cell 42 (column 3, row 4)
  458=6    # arrival y of cell 42
  533=2    # foreground, cell 13: '2'
  534=99   # foreground, cell 14: set to a value without a character
  666=7    # occupant step of cell 42
  770=8)   # occupant delay of cell 42
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${ROOMTEXT} build ${MAP} ${WORK}/marks.txt RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "roomtext build exits ${built}")
endif()
file(STRINGS ${WORK}/marks.txt lines)
list(LENGTH lines count)
if(NOT count EQUAL 832)
  message(FATAL_ERROR "${count} lines, not 832")
endif()
set(faults 0)
set(n 0)
foreach(line IN LISTS lines)
  math(EXPR n "${n} + 1")
  string(REGEX REPLACE "\r$" "" value "${line}")
  set(want 0)
  if(n LESS_EQUAL 104)
    set(want 22)
  endif()
  foreach(pair IN LISTS expected)
    if(pair MATCHES "^${n}=(.*)$")
      set(want ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT value STREQUAL want)
    message("line ${n}: ${value}, expected ${want}")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()
execute_process(COMMAND ${ROOMTEXT} show ${WORK}/marks.txt OUTPUT_VARIABLE shown RESULT_VARIABLE showed)
file(READ ${MAP} map)
if(NOT showed EQUAL 0 OR NOT shown STREQUAL map)
  message("show does not give the map back:\n${shown}")
  math(EXPR faults "${faults} + 1")
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} fault(s)")
endif()
