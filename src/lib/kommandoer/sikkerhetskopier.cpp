// The backup commands: make, list, measure, delete and restore.
#include "lib/kommandoer.hpp"
#include "sikkerhetskopier/sikkerhetskopier.hpp"

namespace vuzuv::kommandoer {

using ipc::Json;
using ipc::Svar;

namespace {

Json kopi_json(const poster::Sikkerhetskopi& s) { return poster::som_verdi(poster::sikkerhetskopi_skriv_json(s)); }

Svar kopi_svar(const Resultat<poster::Sikkerhetskopi>& r) {
  return r ? Svar::med(kopi_json(*r)) : Svar::feil(r.feil());
}

Svar liste_svar(const Resultat<std::vector<poster::Sikkerhetskopi>>& r) {
  if (!r) return Svar::feil(r.feil());
  Json ut = Json::array();
  for (const auto& s : *r) ut.push_back(kopi_json(s));
  return Svar::med(std::move(ut));
}

}  // namespace

void registrer_sikkerhetskopier(ipc::Kommandotabell& t) {
  using ipc::Argumenter;
  using ipc::Modus;
  namespace k = sikkerhetskopier;
  t.legg_til("sikkerhetskopi_lag", Modus::Blokkerende, [](Argumenter& a) {
    const std::string root = a.tekst("root");
    return kopi_svar(k::sikkerhetskopi_lag(root, a.tekstliste("filer")));
  });
  t.legg_til("sikkerhetskopi_liste", Modus::Async, [](Argumenter&) { return liste_svar(k::sikkerhetskopi_liste()); });
  t.legg_til("sikkerhetskopi_slett", Modus::Async,
             [](Argumenter& a) { return liste_svar(k::sikkerhetskopi_slett(a.tekst("id"))); });
  t.legg_til("sikkerhetskopi_plass", Modus::Async, [](Argumenter& a) {
    const std::string root = a.tekst("root");
    auto r = k::sikkerhetskopi_plass(root, a.tekstliste("filer"));
    return r ? Svar::med(poster::som_verdi(poster::plass_svar_skriv_json(*r))) : Svar::feil(r.feil());
  });
  t.legg_til("sikkerhetskopi_gjenopprett", Modus::Blokkerende,
             ipc::kall(k::sikkerhetskopi_gjenopprett, "id"));
}

}  // namespace vuzuv::kommandoer
