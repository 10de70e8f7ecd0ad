/*
 * Registers the file and folder commands and adapts the functions behind them to what the table
 * can send: document records become JSON, file contents become ipc::Bytes, and failures are passed
 * on. Paths from a choice or from the desktop also go through valgt_kilde, which registers them as
 * sources before the page gets their text form.
 */
#include "filer/filer.hpp"
#include "grunn/utf8.hpp"
#include "lib/kommandoer.hpp"
#include "lib/skall.hpp"
#include "prosjekter/kopimapper.hpp"
#include "prosjekter/skrivevakt.hpp"

namespace vuzuv::kommandoer {

namespace {

Resultat<ipc::Json> list_documents(const std::string& root) {
  auto r = filer::list_documents(root);
  if (!r) return r.som_feil();
  // Starts as an array so that a listing without documents is answered as [] and not null.
  ipc::Json ut = ipc::Json::array();
  for (const auto& d : *r) ut.push_back(poster::som_verdi(poster::dokument_skriv_json(d)));
  return ut;
}

Resultat<ipc::Bytes> les_fil(const std::string& sti) {
  auto r = filer::les_fil(sti);
  if (!r) return r.som_feil();
  return ipc::Bytes{std::move(*r)};
}

Resultat<ipc::Bytes> les_fildel(const std::string& sti, std::uint64_t fra, std::uint64_t lengde) {
  auto r = filer::les_fildel(sti, fra, lengde);
  if (!r) return r.som_feil();
  return ipc::Bytes{std::move(*r)};
}

Resultat<ipc::Bytes> kopidel_les(const std::string& sti, std::uint64_t fra, std::uint64_t lengde) {
  auto r = skrivevakt::kopidel_les(sti, fra, lengde);
  if (!r) return r.som_feil();
  return ipc::Bytes{std::move(*r)};
}

// filer::lagre_tekstfil is handed skall::lagringssti_valgt as a function. The save dialog passes
// its chosen path to skall::husk_lagringssti as raw bytes.
Resultat<Ferdig> lagre_tekstfil(const std::string& sti, const std::string& b64) {
  return filer::lagre_tekstfil(sti, b64, skall::lagringssti_valgt);
}

// What the user chose, or the desktop asked Vuzuv to open, is a source a copy may be laid beside.
std::optional<std::string> valgt_kilde(const std::optional<std::string>& sti) {
  if (!sti) return std::nullopt;
  kopimapper::kilde_valgt(*sti);
  return sti_som_tekst(*sti);
}

// A null answer means no folder was picked, and then nothing is registered as a source.
std::optional<std::string> pick_folder() { return valgt_kilde(filer::pick_folder()); }

std::optional<std::string> egne_ventende() { return valgt_kilde(filer::egne_ventende()); }

std::vector<std::string> apne_ventende() {
  std::vector<std::string> ut;
  // The dereference holds because valgt_kilde returns empty only for an empty optional, and here
  // it is given an actual path.
  for (auto& sti : filer::apne_ventende()) ut.push_back(*valgt_kilde(sti));
  return ut;
}

// The command exists here but always answers with this error, whatever the arguments.
Resultat<Ferdig> velg_mappe_eller_dokumenter(const std::string&, const std::optional<std::string>&) {
  return Feil{"ikke på dette systemet"};
}

}  // namespace

void registrer_filer(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;

  // Listing and reading are Blokkerende so that slow disks do not hold up the main thread, where
  // the Synkron commands below are answered.
  t.legg_til("list_documents", Modus::Blokkerende, kall(list_documents, "root"));
  t.legg_til("list_ukjente", Modus::Blokkerende, kall(filer::list_ukjente, "root"));
  t.legg_til("read_file_b64", Modus::Blokkerende, kall(les_fil, "path"));
  t.legg_til("les_fildel", Modus::Blokkerende, kall(les_fildel, "path", "fra", "lengde"));
  t.legg_til("kopidel_les", Modus::Blokkerende, kall(kopidel_les, "path", "fra", "lengde"));
  t.legg_til("lagre_tekstfil", Modus::Synkron, kall(lagre_tekstfil, "sti", "b64"));
  t.legg_til("vis_i_finder", Modus::Synkron, kall(filer::vis_i_finder, "sti"));
  t.legg_til("open_export_dir", Modus::Synkron, kall(filer::open_export_dir, "path"));
  t.legg_til("pick_folder", Modus::Synkron, kall(pick_folder));
  t.legg_til("velg_mappe_eller_dokumenter", Modus::Synkron, kall(velg_mappe_eller_dokumenter, "tittel", "knapp"));
  t.legg_til("apne_ventende", Modus::Synkron, kall(apne_ventende));
  t.legg_til("egne_ventende", Modus::Synkron, kall(egne_ventende));
}

}  // namespace vuzuv::kommandoer
