/*
 * Ties command names to the project, copy-folder and write-guard functions. Most entries hand the
 * function straight to kall, with the argument names the page must use; functions that answer with
 * a path go through med_stitekst first, so the page gets text. Nothing is kept here, and each
 * command is registered as Synkron.
 */
#include "grunn/utf8.hpp"
#include "lib/kommandoer.hpp"
#include "prosjekter/kopimapper.hpp"
#include "prosjekter/prosjekter.hpp"
#include "prosjekter/skrivevakt.hpp"

namespace vuzuv::kommandoer {

namespace {

// The paths these answer are handed to the page in their lossless text form.
template <auto F, class... A>
Resultat<std::string> med_stitekst(A... a) {
  // F is a template value, so each use is an ordinary function with a fixed signature that kall
  // can bind by name.
  auto r = F(a...);
  if (r) return sti_som_tekst(*r);
  // Reached only on failure: the error goes on unchanged and no path is converted.
  return r;
}

}  // namespace

void registrer_prosjekter(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;
  namespace p = prosjekter;

  // The strings name the arguments in the order of the function's parameters, so a changed
  // signature needs the same change here.
  t.legg_til("prosjekt_les", Modus::Synkron, kall(p::prosjekt_les, "id", "navn"));
  t.legg_til("prosjekt_skriv", Modus::Synkron, kall(p::prosjekt_skriv, "id", "navn", "tekst"));
  t.legg_til("prosjekt_slett", Modus::Synkron, kall(p::prosjekt_slett, "id"));
  t.legg_til("prosjekt_slett_fil", Modus::Synkron, kall(p::prosjekt_slett_fil, "id", "navn"));
  t.legg_til("prosjekt_rydd", Modus::Synkron, kall(p::prosjekt_rydd, "id", "behold"));
  t.legg_til("prosjekt_filer", Modus::Synkron, kall(p::prosjekt_filer, "id"));
  t.legg_til("prosjekt_liste", Modus::Synkron, kall(p::prosjekt_liste));
  t.legg_til("prosjekt_sist_skrevet", Modus::Synkron, kall(p::prosjekt_sist_skrevet, "id"));
  t.legg_til("prosjekt_laas", Modus::Synkron, kall(p::prosjekt_laas, "id", "hvem"));
  t.legg_til("prosjekt_slipp", Modus::Synkron, kall(p::prosjekt_slipp, "id"));

  // The parameter types are spelled out because kall gets a function and no arguments to deduce
  // them from. They must match the target's signature, and the optional ones stay optional for the
  // page.
  t.legg_til("lag_eksportmappe", Modus::Synkron, kall(med_stitekst<kopimapper::lag_eksportmappe, const std::string&, const std::optional<std::string>&, const std::optional<std::string>&>, "root", "suffix", "navn"));
  t.legg_til("gjenbruk_eksportmappe", Modus::Synkron,
             kall(med_stitekst<kopimapper::gjenbruk_eksportmappe, const std::string&, const std::string&, const std::string&>, "sti", "kilde", "prosjekt"));
  t.legg_til("merk_kopimappe", Modus::Synkron, kall(kopimapper::merk_kopimappe, "sti", "prosjekt"));
  t.legg_til("legg_ved_siden", Modus::Synkron,
             kall(med_stitekst<skrivevakt::legg_ved_siden, const std::string&, const std::string&, const std::optional<std::string>&, const std::optional<std::string>&>, "kopi", "original", "merke", "stamme"));
  t.legg_til("write_file_b64", Modus::Synkron, kall(skrivevakt::write_file_b64, "path", "data", "original"));
  t.legg_til("write_text_file", Modus::Synkron, kall(skrivevakt::write_text_file, "path", "text", "original"));
  t.legg_til("kopidel_skriv", Modus::Synkron, kall(skrivevakt::kopidel_skriv, "path", "data", "fra"));
  t.legg_til("kopidel_fullfor", Modus::Synkron, kall(skrivevakt::kopidel_fullfor, "path", "original"));
  t.legg_til("kopidel_forkast", Modus::Synkron, kall(skrivevakt::kopidel_forkast, "path"));
  // The target takes no arguments, so the type list after it is empty.
  t.legg_til("lag_arbeidsmappe", Modus::Synkron, kall(med_stitekst<skrivevakt::lag_arbeidsmappe>));
  t.legg_til("slipp_arbeidsmappe", Modus::Synkron, kall(skrivevakt::slipp_arbeidsmappe, "sti"));
}

}  // namespace vuzuv::kommandoer
