#include <exception>

#include "grunn/base64.hpp"
#include "lib/kommandoer.hpp"
#include "plattform/bildekoding.hpp"
#include "plattform/lesefremdrift.hpp"
#include "syn/lesing.hpp"

namespace vuzuv::kommandoer {

void registrer_bilder(ipc::Kommandotabell& t) {
  t.legg_til("analyser_bilde", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    const std::string data = a.tekst("data");
    const bool ansikter = a.valgfri_sannhet("ansikter").value_or(true);
    try {
      auto r = syn::analyser_bilde_arbeid(data, ansikter);
      return r ? ipc::Svar::med(ipc::Json::parse(syn::syn_svar_skriv_json(*r))) : ipc::Svar::feil(r.feil());
    } catch (const std::exception& e) {
      return ipc::Svar::feil(std::string("Bildelesingen stoppet uventet: ") + e.what());
    }
  });
  // Answered on the main thread while readings run on the pool: the page's limit waits as long as this grows.
  t.legg_til("bildelesing_fremdrift", ipc::Modus::Synkron,
             [](ipc::Argumenter&) { return ipc::Svar::med(ipc::Json(plattform::lesefremdrift())); });
  // The web view here decodes no TIFF: the page hands such a picture over and draws the PNG it gets back.
  t.legg_til("bilde_som_png", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    auto bytes = base64::les_tekst(a.tekst("data"));
    if (!bytes) return ipc::Svar::feil(bytes.feil());
    auto dekodet = plattform::bilde_dekod(*bytes);
    if (!dekodet) return ipc::Svar::feil(dekodet.feil());
    auto png = plattform::bilde_png(dekodet->bilde);
    return png ? ipc::Svar::med_bytes(std::move(*png)) : ipc::Svar::feil(png.feil());
  });
}

}  // namespace vuzuv::kommandoer
