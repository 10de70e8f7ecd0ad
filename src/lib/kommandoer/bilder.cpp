#include <exception>

#include "lib/kommandoer.hpp"
#include "syn/lesing.hpp"

namespace vuzuv::kommandoer {

void registrer_bilder(ipc::Kommandotabell& t) {
  t.legg_til("analyser_bilde", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    const std::string data = a.tekst("data");
    try {
      auto r = syn::analyser_bilde_arbeid(data);
      return r ? ipc::Svar::med(ipc::Json::parse(syn::syn_svar_skriv_json(*r))) : ipc::Svar::feil(r.feil());
    } catch (const std::exception& e) {
      return ipc::Svar::feil(std::string("Bildelesingen stoppet uventet: ") + e.what());
    }
  });
}

}  // namespace vuzuv::kommandoer
