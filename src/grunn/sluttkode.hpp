#pragma once
// Exit codes of a window-less run. The front end reads the same numbers from
// delt.json; tests/lib/delt_test.cpp holds the two together.
namespace vuzuv {

enum class Sluttkode : int {
  ok = 0,
  feil = 1,
  holdt_tilbake = 2,  // findings held back for review
  vilkar = 3,         // the terms were not accepted
  opptatt = 4,        // another run holds the project or folder
  retningslinjer = 5, // the organisation's policy refuses the run
  bruk = 64,          // a usage error
  // Not a job's code (the front end never sees it): the program could not
  // start its own threads or its window context.
  oppstart = 101,
};

constexpr int som_tall(Sluttkode k) { return static_cast<int>(k); }

}  // namespace vuzuv
