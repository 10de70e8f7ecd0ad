#include "lib/kommandoer.hpp"
#include "prosjekter/kopimapper.hpp"
#include "prosjekter/prosjekter.hpp"
#include "prosjekter/skrivevakt.hpp"

namespace vuzuv::kommandoer {

void registrer_prosjekter(ipc::Kommandotabell& t) {
  using ipc::Argumenter;
  using ipc::Modus;
  namespace p = prosjekter;

  t.legg_til("prosjekt_les", Modus::Synkron, [](Argumenter& a) {
    auto id = a.tekst("id");
    auto navn = a.tekst("navn");
    return p::prosjekt_les(id, navn);
  });
  t.legg_til("prosjekt_skriv", Modus::Synkron, [](Argumenter& a) {
    auto id = a.tekst("id");
    auto navn = a.tekst("navn");
    auto tekst = a.tekst("tekst");
    return p::prosjekt_skriv(id, navn, tekst);
  });
  t.legg_til("prosjekt_slett", Modus::Synkron, [](Argumenter& a) { return p::prosjekt_slett(a.tekst("id")); });
  t.legg_til("prosjekt_slett_fil", Modus::Synkron, [](Argumenter& a) {
    auto id = a.tekst("id");
    auto navn = a.tekst("navn");
    return p::prosjekt_slett_fil(id, navn);
  });
  t.legg_til("prosjekt_rydd", Modus::Synkron, [](Argumenter& a) {
    auto id = a.tekst("id");
    auto behold = a.tekstliste("behold");
    return p::prosjekt_rydd(id, behold);
  });
  t.legg_til("prosjekt_filer", Modus::Synkron, [](Argumenter& a) { return p::prosjekt_filer(a.tekst("id")); });
  t.legg_til("prosjekt_liste", Modus::Synkron, [](Argumenter&) { return p::prosjekt_liste(); });
  t.legg_til("prosjekt_sist_skrevet", Modus::Synkron,
             [](Argumenter& a) { return p::prosjekt_sist_skrevet(a.tekst("id")); });
  t.legg_til("prosjekt_laas", Modus::Synkron, [](Argumenter& a) {
    auto id = a.tekst("id");
    auto hvem = a.tekst("hvem");
    return p::prosjekt_laas(id, hvem);
  });
  t.legg_til("prosjekt_slipp", Modus::Synkron, [](Argumenter& a) { return p::prosjekt_slipp(a.tekst("id")); });

  t.legg_til("lag_eksportmappe", Modus::Synkron, [](Argumenter& a) {
    auto root = a.tekst("root");
    auto suffix = a.valgfri_tekst("suffix");
    auto navn = a.valgfri_tekst("navn");
    return kopimapper::lag_eksportmappe(root, suffix, navn);
  });
  t.legg_til("gjenbruk_eksportmappe", Modus::Synkron, [](Argumenter& a) {
    auto sti = a.tekst("sti");
    auto kilde = a.tekst("kilde");
    auto prosjekt = a.tekst("prosjekt");
    return kopimapper::gjenbruk_eksportmappe(sti, kilde, prosjekt);
  });
  t.legg_til("merk_kopimappe", Modus::Synkron, [](Argumenter& a) {
    auto sti = a.tekst("sti");
    auto prosjekt = a.tekst("prosjekt");
    return kopimapper::merk_kopimappe(sti, prosjekt);
  });
  t.legg_til("legg_ved_siden", Modus::Synkron, [](Argumenter& a) {
    auto kopi = a.tekst("kopi");
    auto original = a.tekst("original");
    auto merke = a.valgfri_tekst("merke");
    auto stamme = a.valgfri_tekst("stamme");
    return skrivevakt::legg_ved_siden(kopi, original, merke, stamme);
  });
  t.legg_til("write_file_b64", Modus::Synkron, [](Argumenter& a) {
    auto path = a.tekst("path");
    auto data = a.tekst("data");
    return skrivevakt::write_file_b64(path, data);
  });
  t.legg_til("write_text_file", Modus::Synkron, [](Argumenter& a) {
    auto path = a.tekst("path");
    auto text = a.tekst("text");
    return skrivevakt::write_text_file(path, text);
  });
  t.legg_til("lag_arbeidsmappe", Modus::Synkron, [](Argumenter&) { return skrivevakt::lag_arbeidsmappe(); });
  t.legg_til("slipp_arbeidsmappe", Modus::Synkron,
             [](Argumenter& a) { return skrivevakt::slipp_arbeidsmappe(a.tekst("sti")); });
}

}  // namespace vuzuv::kommandoer
