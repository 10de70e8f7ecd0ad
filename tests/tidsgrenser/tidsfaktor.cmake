# Run by ctest before the tests: each test's time limit, given for a quiet
# machine, times VUZUV_TIDSFAKTOR (web/testoppsett/tidsfaktor.ts says how
# scripts/test chooses it; unset here, the limits stand as given).
set(vuzuv_tideler 10)
if("$ENV{VUZUV_TIDSFAKTOR}" MATCHES "^([0-9]+)(\\.([0-9]))?")
  set(vuzuv_tidel "${CMAKE_MATCH_3}")
  if(vuzuv_tidel STREQUAL "")
    set(vuzuv_tidel 0)
  endif()
  math(EXPR vuzuv_tideler "${CMAKE_MATCH_1} * 10 + ${vuzuv_tidel}")
  if(vuzuv_tideler LESS 1)
    set(vuzuv_tideler 10)
  endif()
endif()

function(vuzuv_tidsgrense test sekunder)
  math(EXPR skalert "(${sekunder} * ${vuzuv_tideler} + 9) / 10")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${skalert})
endfunction()
