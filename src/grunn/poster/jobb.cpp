/*
 * Ties the members of `Jobb` to their JSON keys in one table, from which the key lookup takes its
 * index, while reading and writing are handed over to the generic record functions.
 */
#include "grunn/poster/jobb.hpp"

namespace vuzuv::poster {

template <>
const Postform<Jobb>& postform<Jobb>() {
  // Built on the first call and handed out by reference after that; C++ runs this initialisation
  // once even if several threads arrive together. A member added to `Jobb` needs a row here too,
  // and the count in the description is plain text that has to be changed by hand.
  static const Postform<Jobb> f{"Jobb", "struct Jobb with 25 elements", false,
                                {
                                    felt("kommando", &Jobb::kommando),
                                    felt("kilde", &Jobb::kilde),
                                    felt("ut", &Jobb::ut),
                                    felt("prosjekt", &Jobb::prosjekt),
                                    felt("utenProsjekt", &Jobb::utenProsjekt),
                                    felt("navn", &Jobb::navn),
                                    felt("kodeform", &Jobb::kodeform),
                                    felt("hjemmel", &Jobb::hjemmel),
                                    felt("grupper", &Jobb::grupper),
                                    felt("ansikter", &Jobb::ansikter),
                                    felt("bareEndrede", &Jobb::bareEndrede),
                                    felt("prove", &Jobb::prove),
                                    felt("resultat", &Jobb::resultat),
                                    felt("godtaVilkar", &Jobb::godtaVilkar),
                                    felt("stille", &Jobb::stille),
                                    felt("frist", &Jobb::frist),
                                    felt("ro", &Jobb::ro),
                                    felt("intervall", &Jobb::intervall),
                                    felt("enGang", &Jobb::enGang),
                                    felt("finder", &Jobb::finder),
                                    felt("vedSiden", &Jobb::vedSiden),
                                    felt("retning", &Jobb::retning),
                                    felt("tekst", &Jobb::tekst),
                                    felt("ren", &Jobb::ren),
                                    felt("tjeneste", &Jobb::tjeneste),
                                }};
  return f;
}

Resultat<Jobb> jobb_fra_json(std::string_view tekst) { return les_json<Jobb>(tekst); }
std::string jobb_skriv_json(const Jobb& j) { return skriv_json(j); }

// The index is the row's place in the table, counted from zero: `kommando` gives 0, `frist` 15 and
// `tjeneste` 24. A row put in the middle therefore shifts the index of those after it.
std::optional<std::size_t> jobb_felt(std::string_view nokkel) {
  return felt_indeks(postform<Jobb>(), nokkel);
}

}  // namespace vuzuv::poster
