#pragma once
#include <string>
#include <string_view>

namespace vuzuv {

// A text as a report or stderr may show it: a name cannot begin a line of its
// own or steer the terminal. Control characters become \n, \r, \t, \e or
// \xNN, line separators and direction overrides \uNNNN, and a byte that does
// not begin a well-formed character \xNN. The page writes the same
// (`synligTekst`); tests/data/fiendtlig/synlig.json holds both to it.
std::string synlig_tekst(std::string_view tekst);

}  // namespace vuzuv
