#include <exception>

#include "grunn/base64.hpp"
#include "lib/kommandoer.hpp"
#include "plattform/bildekoding.hpp"
#include "plattform/lesefremdrift.hpp"
#include "syn/lesing.hpp"

namespace vuzuv::kommandoer {

namespace {

Resultat<ipc::Json> analyser_bilde(const std::string& data, const std::optional<bool>& ansikter) {
  try {
    auto r = syn::analyser_bilde_arbeid(data, ansikter.value_or(true));
    if (!r) return r.som_feil();
    return ipc::Json::parse(syn::syn_svar_skriv_json(*r));
  } catch (const std::exception& e) {
    return Feil{std::string("Bildelesingen stoppet uventet: ") + e.what()};
  }
}

Resultat<ipc::Bytes> bilde_som_png(const std::string& data) {
  auto bytes = base64::les_tekst(data);
  if (!bytes) return bytes.som_feil();
  auto dekodet = plattform::bilde_dekod(*bytes);
  if (!dekodet) return dekodet.som_feil();
  auto png = plattform::bilde_png(dekodet->bilde);
  if (!png) return png.som_feil();
  return ipc::Bytes{std::move(*png)};
}

}  // namespace

void registrer_bilder(ipc::Kommandotabell& t) {
  using ipc::kall;
  t.legg_til("analyser_bilde", ipc::Modus::Blokkerende, kall(analyser_bilde, "data", "ansikter"));
  // Answered on the main thread while readings run on the pool: the page's limit waits as long as this grows.
  t.legg_til("bildelesing_fremdrift", ipc::Modus::Synkron, kall(plattform::lesefremdrift));
  // The web view here decodes no TIFF: the page hands such a picture over and draws the PNG it gets back.
  t.legg_til("bilde_som_png", ipc::Modus::Blokkerende, kall(bilde_som_png, "data"));
}

}  // namespace vuzuv::kommandoer
