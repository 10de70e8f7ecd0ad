// The command table against the command index the front end is written to:
// every served command is in the index with its mode (sync answered inside the
// handler, async as a task); what is not served yet is listed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../felles/ipc_kall.hpp"
#include "lib/ipc.hpp"

using namespace vuzuv::ipc;

namespace {

enum Art { S, A };

const std::map<std::string, Art>& kommandoindeks() {
  // The table keeps its layout by area.
  // clang-format off
  static const std::map<std::string, Art> indeks = {
    // Window, menus, settings and close flow
    {"dra_omraade", S}, {"dra_flater", S}, {"meny_utvalg", S}, {"meny_prosjekt", S}, {"meny_tilstand", S}, {"meny_vilkar", S},
    {"meny_nylige", S}, {"lesing_pagar", S}, {"innstillinger_les", S}, {"innstillinger_skriv", S},
    {"klar_til_avslutning", S}, {"avslutning_spor", S}, {"avslutning_avbrutt", S}, {"avslutning_ulagret", S},
    // Local language engines
    {"engine_start", A}, {"engine_status", A}, {"engine_stop", A}, {"engine_generate", A}, {"quor_start", S},
    {"quor_status", S}, {"quor_finn", S}, {"quor_stop", A}, {"finn_pelk_modell", S},
    // Files and folders
    {"vis_i_finder", S}, {"list_documents", A}, {"list_ukjente", A}, {"read_file_b64", A}, {"open_export_dir", S},
    {"ror_nokkel", S}, {"ror_mappe", S}, {"list_ror", S}, {"pick_folder", S}, {"lagre_tekstfil", S},
    {"egne_ventende", S}, {"apne_ventende", S}, {"velg_mappe_eller_dokumenter", S}, {"les_fildel", A},
    {"kopidel_les", A},
    // Projects, copy folders and work folders
    {"prosjekt_les", S}, {"prosjekt_skriv", S}, {"prosjekt_slett", S}, {"prosjekt_slett_fil", S},
    {"prosjekt_rydd", S}, {"prosjekt_filer", S}, {"prosjekt_liste", S}, {"prosjekt_sist_skrevet", S},
    {"prosjekt_laas", S}, {"prosjekt_slipp", S}, {"merk_kopimappe", S}, {"legg_ved_siden", S},
    {"lag_eksportmappe", S}, {"gjenbruk_eksportmappe", S}, {"write_file_b64", S}, {"write_text_file", S},
    {"lag_arbeidsmappe", S}, {"slipp_arbeidsmappe", S}, {"kopidel_skriv", S}, {"kopidel_fullfor", S},
    {"kopidel_forkast", S},
    // Backups, audit log and change-log export
    {"revisjon_skriv", S}, {"bruker_info", S}, {"logg_lagre", A}, {"sikkerhetskopi_lag", A},
    {"sikkerhetskopi_liste", A}, {"sikkerhetskopi_slett", A}, {"sikkerhetskopi_plass", A},
    {"sikkerhetskopi_gjenopprett", A},
    // Command-line runs
    {"integrasjon_jobb", S}, {"integrasjon_ferdig", S}, {"integrasjon_linje", S}, {"integrasjon_logg", S},
    {"integrasjon_delsvar", S},
    {"vakt_liste", S}, {"finder_status", S}, {"integrasjon_vent", A},
    // Organisation and machine enrolment
    {"nokkel_status", S}, {"retningslinjer_les", S}, {"innmelding_foresporsel", S}, {"innmelding_les", S},
    {"innmelding_ta_i_bruk", S}, {"innmelding_godkjenn", A}, {"virksomhet_opprett", A},
    // Key packages
    {"nokkelpakke_les", S}, {"nokkelpakke_lagre_fil", S}, {"nokkelpakke_lag", A}, {"nokkelpakke_ta_i_bruk", A},
    {"nokkelpakke_ventende", A},
    // Images and the sentence model
    {"setning_status", S}, {"setning_poeng", A}, {"analyser_bilde", A}, {"bilde_som_png", A}, {"bildelesing_fremdrift", S},
    // Pseudonym keys, codes and the number book
    {"pseudonym_finnes", S}, {"pseudonym_installer", S}, {"pseudonym_nokkelfil_hode", S}, {"pseudonym_ord", A},
    {"pseudonym_importer_fil", A}, {"pseudonym_eksporter", A}, {"samarbeid_liste", A}, {"samarbeid_fjern", A},
    {"nokkelring_ma_sporre", A}, {"kodenokkel_id", A}, {"kodenokkel_alle_id", A}, {"kodenokkel_tidligere_id", A},
    {"kodenokkel_koder", A}, {"kodenokkel_krypter", A}, {"kodenokkel_dekrypter", A}, {"kodenokkel_lukk", A},
    {"kodenokkel_apne", A}, {"kodenokkel_nummerbok", A}, {"nummerbok_les", A}, {"nummerbok_skriv", A},
    // Document view and print window
    {"pdf_info", A}, {"pdf_side", A}, {"utskrift_apne", A}, {"utskrift_pdf", A},
  };
  // clang-format on
  return indeks;
}

}  // namespace

TEST(Kommandoindeks, EveryServedCommandIsIndexedWithItsMode) {
  ASSERT_EQ(kommandoindeks().size(), 116u);
  const auto& tabell = app_kommandoer();
  for (const auto& navn : tabell.navn()) {
    // The shell's plug-in commands (dialogs, links) are not app commands.
    if (navn.starts_with("plugin:")) continue;
    auto it = kommandoindeks().find(navn);
    if (it == kommandoindeks().end()) {
      ADD_FAILURE() << navn << " er ikke i kommandoindeksen";
      continue;
    }
    // A modal GTK dialog belongs to the main thread: that one runs there on purpose.
    if (navn == "logg_lagre") continue;
    const bool synkron = tabell.finn(navn)->modus == Modus::Synkron;
    EXPECT_EQ(synkron, it->second == S) << navn << " har feil modus";
  }
  std::string mangler;
  for (const auto& [navn, _] : kommandoindeks())
    if (tabell.finn(navn) == nullptr) mangler += " " + navn;
  if (!mangler.empty()) std::printf("Ikke bygget ennå:%s\n", mangler.c_str());
}

TEST(Kommandoindeks, ANameRegisteredTwiceStopsTheStart) {
  Kommandotabell t;
  t.legg_til("list_ror", Modus::Synkron, [](Argumenter&) { return Svar::med(); });
  EXPECT_THROW(t.legg_til("list_ror", Modus::Async, [](Argumenter&) { return Svar::med(1); }), std::logic_error);
  EXPECT_EQ(t.navn().size(), 1u);
}

TEST(Kommandoindeks, TheShellsDialogsAndLinksAreInTheTable) {
  const auto& tabell = app_kommandoer();
  for (const char* navn : {"plugin:dialog|open", "plugin:dialog|save", "plugin:dialog|message", "plugin:opener|open_url"}) {
    const Kommando* k = tabell.finn(navn);
    ASSERT_NE(k, nullptr) << navn;
    EXPECT_EQ(k->modus, Modus::Dialog) << navn;
  }
  // Only web and mail addresses leave the app; the answer comes through the table.
  const struct {
    Json args;
    const char* feil;
  } lenker[] = {
      {{{"url", "file:///etc/passwd"}}, "Lenken «file:///etc/passwd» kan ikke åpnes."},
      {{{"url", "javascript:alert(1)"}}, "Lenken «javascript:alert(1)» kan ikke åpnes."},
      {Json::object(), "Lenken mangler."},
  };
  for (const auto& l : lenker) {
    auto svar = vuzuv::testhjelp::kall_og_vent(tabell, "plugin:opener|open_url", l.args);
    ASSERT_TRUE(svar.has_value());
    EXPECT_FALSE(svar->ok);
    EXPECT_EQ(svar->verdi, Json(l.feil));
  }
}
