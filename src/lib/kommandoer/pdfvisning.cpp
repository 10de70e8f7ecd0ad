/*
 * Registers two blocking commands that run the pdfvisning worker functions and turn their results
 * into JSON for the page. A failed call hands its error on as it is, and nothing is written as
 * JSON then.
 */
#include "lib/kommandoer.hpp"
#include "pdfvisning/pdfvisning.hpp"

namespace vuzuv::kommandoer {

namespace {

Resultat<ipc::Json> pdf_info(const std::string& sti) {
  auto r = pdfvisning::pdf_info_arbeid(sti);
  if (!r) return r.som_feil();
  return pdfvisning::pdf_info_skriv_json(*r);
}

Resultat<ipc::Json> pdf_side(const std::string& sti, std::uint64_t side, double skala,
                             const std::optional<bool>& merknader) {
  // A caller that leaves out "merknader" gets true.
  auto r = pdfvisning::pdf_side_arbeid(sti, side, skala, merknader.value_or(true));
  if (!r) return r.som_feil();
  return pdfvisning::pdf_side_skriv_json(*r);
}

}  // namespace

void registrer_pdfvisning(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;
  t.legg_til("pdf_info", Modus::Blokkerende, kall(pdf_info, "path"));
  t.legg_til("pdf_side", Modus::Blokkerende, kall(pdf_side, "path", "side", "skala", "merknader"));
}

}  // namespace vuzuv::kommandoer
