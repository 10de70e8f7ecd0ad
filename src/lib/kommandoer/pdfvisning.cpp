#include "lib/kommandoer.hpp"
#include "pdfvisning/pdfvisning.hpp"

namespace vuzuv::kommandoer {

void registrer_pdfvisning(ipc::Kommandotabell& t) {
  using ipc::Modus;
  using ipc::Svar;

  t.legg_til("pdf_info", Modus::Blokkerende, [](ipc::Argumenter& a) {
    auto r = pdfvisning::pdf_info_arbeid(a.tekst("path"));
    return r ? Svar::med(pdfvisning::pdf_info_skriv_json(*r)) : Svar::feil(r.feil());
  });
  t.legg_til("pdf_side", Modus::Blokkerende, [](ipc::Argumenter& a) {
    const std::string sti = a.tekst("path");
    const std::uint64_t side = a.u64("side");
    const double skala = a.tall("skala");
    const bool merknader = a.valgfri_sannhet("merknader").value_or(true);
    auto r = pdfvisning::pdf_side_arbeid(sti, side, skala, merknader);
    return r ? Svar::med(pdfvisning::pdf_side_skriv_json(*r)) : Svar::feil(r.feil());
  });
}

}  // namespace vuzuv::kommandoer
