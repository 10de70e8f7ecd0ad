// The organisation's and the key packages' commands through the dispatcher,
// as the page calls them: arguments by key, refusals by the handler before
// any work, answers in their JSON form.
#include <gtest/gtest.h>

#include "../felles/ipc_kall.hpp"
#include "../felles/nokler.hpp"
#include <fstream>
#include "nokkelpakke/nokkelpakke.hpp"

using namespace vuzuv;
using ipc::Json;
using testhjelp::kall_appen;

namespace {

TEST(Virksomhetskommandoer, TheHandlerRefusesBadArgumentsBeforeAnyWork) {
  testhjelp::Datamappe d;
  // The messages with "invalid args" concern the form of the arguments, the others what the
  // command found. In the file rows the path is judged before the package: "ingen pakke her" holds
  // no package, yet the complaint is about the ending. The ending is case-sensitive, and a bare
  // file name gets the same refusal even with the right ending. A null argument counts as not
  // given, so `pakke` as null leads to the search for a waiting package.
  const struct {
    const char* kommando;
    Json args;
    const char* feil;
  } tilfeller[] = {
      {"virksomhet_opprett", {{"navn", "Etaten"}},
       "invalid args `passfrase` for command `virksomhet_opprett`: command virksomhet_opprett missing required key passfrase"},
      {"nokkelpakke_ta_i_bruk", {{"kode", "ABCD-EFGH-JKMN"}, {"som", 3}},
       "invalid args `som` for command `nokkelpakke_ta_i_bruk`: invalid type: integer `3`, expected string or map"},
      {"nokkelpakke_ta_i_bruk", {{"kode", "ABCD-EFGH-JKMN"}, {"som", "eier"}},
       "invalid args `som` for command `nokkelpakke_ta_i_bruk`: unknown variant `eier`, expected `medlem` or `samarbeid`"},
      {"innmelding_godkjenn", {{"tekst", "x"}, {"passfrase", "y"}},
       "invalid args `kontrollkode` for command `innmelding_godkjenn`: command innmelding_godkjenn missing required key "
       "kontrollkode"},
      {"nokkelpakke_lagre_fil", {{"sti", "/tmp/pakke.txt"}, {"pakke", "ingen pakke her"}}, "Fila må slutte på .morvapakke."},
      {"nokkelpakke_lagre_fil", {{"sti", "pakke.morvapakke"}, {"pakke", "ingen pakke her"}}, "Fila må slutte på .morvapakke."},
      {"nokkelpakke_lagre_fil", {{"sti", "/tmp/pakke.MORVAPAKKE"}, {"pakke", "x"}}, "Fila må slutte på .morvapakke."},
      {"nokkelpakke_lagre_fil", {{"sti", "/tmp/pakke"}, {"pakke", "x"}}, "Fila må slutte på .morvapakke."},
      {"nokkelpakke_les", {{"tekst", "hei"}}, "Teksten har ingen nøkkelpakke fra Vuzuv."},
      {"nokkelpakke_ta_i_bruk", {{"kode", "ABCD-EFGH-JKMN"}, {"pakke", nullptr}, {"som", nullptr}},
       "Ingen nøkkelpakke venter. Lim inn lenken eller pakken først."},
      {"nokkelpakke_lag", {{"passfrase", "x"}}, "Det finnes ingen nøkkel her."},
  };
  for (const auto& t : tilfeller) {
    auto svar = kall_appen(t.kommando, t.args);
    // A refusal is an ordinary answer with ok false and the message in feiltekst(). The full
    // wording is compared because the page receives it.
    EXPECT_FALSE(svar.ok) << t.kommando;
    EXPECT_EQ(svar.feiltekst(), t.feil) << t.kommando;
  }
}

TEST(Virksomhetskommandoer, AnswersInTheirJsonForm) {
  testhjelp::Datamappe d;
  // The offered package is set without naming a folder, so a new data folder isn't relied on to
  // clear it. Start from none, whatever ran before.
  nokkelpakke::tilbudt_pakke_sett(std::nullopt);
  EXPECT_EQ(kall_appen("nokkelpakke_ventende", Json::object()).verdi, Json(nullptr));
  const auto status = kall_appen("nokkel_status", Json::object());
  ASSERT_TRUE(status.ok) << status.feiltekst();
  // Comparing the dumped text pins the field names, their order and the nulls, which a comparison
  // of values would not.
  EXPECT_EQ(status.verdi.dump(),
            R"({"rolle":"eier","virksomhet":null,"eksport":true,"venter":false,"pakke":null,"samarbeid":[]})");

  const auto nokkel = krypto::tilfeldige(32);
  // Sealed with the code in its bare form. It is typed further down as "abcd efgh jkmn", so small
  // letters and spaces must lead to the same code.
  auto pakke = nokkelpakke::nokkelpakke_forsegl(nokkel, "Etaten", "ABCDEFGHJKMN", {8, 1, 1});
  ASSERT_TRUE(pakke);
  // The full stop after the package has to be left out although a package has a full stop inside
  // it, between its header and the sealed part.
  auto info = kall_appen("nokkelpakke_les", {{"tekst", "Hei!\nHer er den: " + *pakke + ". Mvh"}});
  ASSERT_TRUE(info.ok) << info.feiltekst();
  EXPECT_EQ(info.verdi.dump(), R"({"virksomhet":"Etaten","nokkelId":")" + *nokkelpakke::nokkel_id(nokkel) + "\"}");

  const std::string sti = (d.rot() / "nokkel.morvapakke").string();
  EXPECT_EQ(kall_appen("nokkelpakke_lagre_fil", {{"sti", sti}, {"pakke", "lenke: " + *pakke}}).verdi, Json(nullptr));
  std::ifstream inn(sti, std::ios::binary);
  // The file gets the package alone, without the words pasted around it, and one line break.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(inn)), {}), *pakke + "\n");
  // Even the same package to the same path is refused, so an existing file is never replaced by
  // this command.
  EXPECT_EQ(kall_appen("nokkelpakke_lagre_fil", {{"sti", sti}, {"pakke", *pakke}}).feiltekst(),
            "Filen finnes allerede. Velg et annet navn — Vuzuv skriver ikke over filer.");

  auto foresporsel = kall_appen("innmelding_foresporsel", {{"navn", "Kari"}});
  ASSERT_TRUE(foresporsel.ok) << foresporsel.feiltekst();
  // The text to send and the code to tell. The code stays on this side: reading the text back
  // gives no such field.
  EXPECT_EQ(foresporsel.verdi.size(), 2u);
  auto lest = kall_appen("innmelding_les", {{"tekst", foresporsel.verdi["tekst"]}});
  ASSERT_TRUE(lest.ok);
  EXPECT_EQ(lest.verdi["navn"], "Kari");
  EXPECT_FALSE(lest.verdi.contains("kontrollkode"));
  // The status was false before the request. It is read anew from the same data folder and now
  // reports the waiting request.
  EXPECT_TRUE(kall_appen("nokkel_status", Json::object()).verdi["venter"]);

  // A pasted package with the automatic choice: this machine's key now.
  auto tatt = kall_appen("nokkelpakke_ta_i_bruk", {{"kode", "abcd efgh jkmn"}, {"pakke", *pakke}, {"som", nullptr}});
  ASSERT_TRUE(tatt.ok) << tatt.feiltekst();
  EXPECT_EQ(tatt.verdi["rolle"], "medlem");
  EXPECT_EQ(tatt.verdi["virksomhet"], "Etaten");
  // An owner's status said true above; as a member this machine may no longer export the key.
  EXPECT_EQ(tatt.verdi["eksport"], false);
}

}  // namespace
