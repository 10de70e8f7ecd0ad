#include "filer/filer.hpp"
#include "grunn/utf8.hpp"
#include "prosjekter/kopimapper.hpp"
#include "lib/kommandoer.hpp"
#include "lib/skall.hpp"

namespace vuzuv::kommandoer {

namespace {

// A command that answers nothing but success: null, or the failure's sentence.
ipc::Svar svar(const Resultat<Ferdig>& r) { return r ? ipc::Svar::med() : ipc::Svar::feil(r.feil()); }

}  // namespace

void registrer_filer(ipc::Kommandotabell& t) {
  using ipc::Modus;
  using ipc::Svar;

  t.legg_til("list_documents", Modus::Blokkerende, [](ipc::Argumenter& a) {
    const std::string root = a.tekst("root");
    auto r = filer::list_documents(root);
    if (!r) return Svar::feil(r.feil());
    ipc::Json ut = ipc::Json::array();
    for (const auto& d : *r) ut.push_back(poster::som_verdi(poster::dokument_skriv_json(d)));
    return Svar::med(std::move(ut));
  });
  t.legg_til("list_ukjente", Modus::Blokkerende, ipc::kall(filer::list_ukjente, "root"));
  t.legg_til("read_file_b64", Modus::Blokkerende, [](ipc::Argumenter& a) {
    auto r = filer::les_fil(a.tekst("path"));
    return r ? Svar::med_bytes(std::move(*r)) : Svar::feil(r.feil());
  });
  t.legg_til("lagre_tekstfil", Modus::Synkron, [](ipc::Argumenter& a) {
    const std::string sti = a.tekst("sti");
    const std::string b64 = a.tekst("b64");
    return svar(filer::lagre_tekstfil(sti, b64, skall::lagringssti_valgt));
  });
  t.legg_til("vis_i_finder", Modus::Synkron, ipc::kall(filer::vis_i_finder, "sti"));
  t.legg_til("open_export_dir", Modus::Synkron, ipc::kall(filer::open_export_dir, "path"));
  t.legg_til("pick_folder", Modus::Synkron, [](ipc::Argumenter&) {
    auto valgt = filer::pick_folder();
    if (!valgt) return Svar::med(nullptr);
    kopimapper::kilde_valgt(*valgt);
    return Svar::med(sti_som_tekst(*valgt));
  });
  t.legg_til("velg_mappe_eller_dokumenter", Modus::Synkron, [](ipc::Argumenter& a) {
    a.tekst("tittel");
    a.valgfri_tekst("knapp");
    return Svar::feil("ikke på dette systemet");
  });
  // Files the desktop asked Vuzuv to open are sources the user chose.
  t.legg_til("apne_ventende", Modus::Synkron, [](ipc::Argumenter&) {
    ipc::Json ut = ipc::Json::array();
    for (auto& sti : filer::apne_ventende()) {
      kopimapper::kilde_valgt(sti);
      ut.push_back(sti_som_tekst(sti));
    }
    return Svar::med(std::move(ut));
  });
  t.legg_til("egne_ventende", Modus::Synkron, [](ipc::Argumenter&) {
    auto fil = filer::egne_ventende();
    if (!fil) return Svar::med(nullptr);
    kopimapper::kilde_valgt(*fil);
    return Svar::med(sti_som_tekst(*fil));
  });
}

}  // namespace vuzuv::kommandoer
