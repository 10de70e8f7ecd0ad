/*
 * Maps the window placement to and from JSON through one form; les_json and skriv_json do the
 * work.
 */
#include "grunn/poster/plass.hpp"

namespace vuzuv::poster {

template <>
const Postform<Plass>& postform<Plass>() {
  // maks is the one key that may be missing; a file without x, y, b or h is refused.
  static const Postform<Plass> f{"Plass", "struct Plass with 5 elements", false,
                                 {felt("x", &Plass::x, Krav::paakrevd), felt("y", &Plass::y, Krav::paakrevd),
                                  felt("b", &Plass::b, Krav::paakrevd), felt("h", &Plass::h, Krav::paakrevd),
                                  felt("maks", &Plass::maks)}};
  return f;
}

Resultat<Plass> plass_fra_json(std::string_view tekst) { return les_json<Plass>(tekst); }
std::string plass_skriv_json(const Plass& p) { return skriv_json(p); }

}  // namespace vuzuv::poster
