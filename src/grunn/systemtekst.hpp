#pragma once
// The system's errors in bokmål: the one table every text the user may read
// takes them from, in place of the C library's English. The front end reads
// the same texts from delt.json (tests/lib/delt_test.cpp holds the two alike).
#include <span>
#include <string>

namespace vuzuv {

struct Systemtekst {
  int nummer;
  const char* navn;  // the errno name, as delt.json keys it
  const char* tekst;
};

std::span<const Systemtekst> systemtekster();

// The text for an errno: the table's, or «Systemfeil N.» for one it lacks.
std::string systemtekst(int feil);

}  // namespace vuzuv
