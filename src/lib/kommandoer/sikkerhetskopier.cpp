// The backup commands: make, list, measure, delete and restore.
#include "lib/kommandoer.hpp"
#include "sikkerhetskopier/sikkerhetskopier.hpp"

namespace vuzuv::kommandoer {

using ipc::Json;

namespace {

namespace k = sikkerhetskopier;

// Writes one backup record and makes it a JSON value, so it can be an element of an array.
Json kopi_json(const poster::Sikkerhetskopi& s) { return poster::som_verdi(poster::sikkerhetskopi_skriv_json(s)); }

// Takes the whole result, error included, so liste and slett can pass on their calls directly. An
// empty list gives [] and not an error.
Resultat<Json> liste_json(const Resultat<std::vector<poster::Sikkerhetskopi>>& r) {
  if (!r) return r.som_feil();
  Json ut = Json::array();
  for (const auto& s : *r) ut.push_back(kopi_json(s));
  return ut;
}

// Answers with the record of the new backup, or with the error from making it.
Resultat<Json> lag(const std::string& root, const std::vector<std::string>& filer) {
  return som_post(k::sikkerhetskopi_lag(root, filer), poster::sikkerhetskopi_skriv_json);
}

Resultat<Json> liste() { return liste_json(k::sikkerhetskopi_liste()); }

// Answers with the list that the deletion returns, in the same form as liste.
Resultat<Json> slett(const std::string& id) { return liste_json(k::sikkerhetskopi_slett(id)); }

// Takes the same root and files as lag but answers with a space report.
Resultat<Json> plass(const std::string& root, const std::vector<std::string>& filer) {
  return som_post(k::sikkerhetskopi_plass(root, filer), poster::plass_svar_skriv_json);
}

}  // namespace

void registrer_sikkerhetskopier(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;
  t.legg_til("sikkerhetskopi_lag", Modus::Blokkerende, kall(lag, "root", "filer"));
  t.legg_til("sikkerhetskopi_liste", Modus::Async, kall(liste));
  t.legg_til("sikkerhetskopi_slett", Modus::Async, kall(slett, "id"));
  t.legg_til("sikkerhetskopi_plass", Modus::Async, kall(plass, "root", "filer"));
  // Registered without a wrapper, since its result needs no conversion here.
  t.legg_til("sikkerhetskopi_gjenopprett", Modus::Blokkerende, kall(k::sikkerhetskopi_gjenopprett, "id"));
}

}  // namespace vuzuv::kommandoer
