# Registers each gtest suite of a test program as one ctest test named
# PREFIX.Suite, so the cases of a suite share one process and what it loads
# once (the game's pictures and sounds). Run after every build of the program:
#   cmake -DEXE=<program> -DPREFIX=<prefix> -DOUT=<ctest file> -P gtest_suites.cmake
execute_process(COMMAND ${EXE} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests: ${status}\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(text "# Written by cmake/gtest_suites.cmake from ${EXE} --gtest_list_tests.\n")
set(count 0)
foreach(line IN LISTS lines)
  # A suite line is the suite's name and a dot; its cases follow indented.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND text "add_test([=[${PREFIX}.${suite}]=] [=[${EXE}]=] [=[--gtest_filter=${suite}.*]=])\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${EXE} lists no test suite")
endif()
file(WRITE ${OUT} "${text}")
