// The organisation's formats against a reference written from their
// description (tests/data/virksomhet/referanse.py, Debian's
// python3-cryptography and python3-argon2): each side opens what the other
// makes, and a changed byte or a wrong code fails on both.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../felles/nokler.hpp"
#include "grunn/base64.hpp"
#include "grunn/poster/nokkelkode.hpp"
#include "nokkelpakke/nokkelpakke.hpp"
#include "plattform/forsegling.hpp"
#include "pseudonym/filer.hpp"
#include "virksomhet/innmelding.hpp"
#include "virksomhet/organisasjon.hpp"

using namespace vuzuv;
using ipc::Json;
namespace fs = std::filesystem;

namespace {

// Runs the reference once with a list of tasks and gives back its answers in the same order, so
// callers pick them by index. Starting the program once per test keeps all the tasks of that test
// in one exchange.
Json referanse(const testhjelp::Datamappe& d, const Json& oppgaver) {
  const fs::path fil = d.rot() / "oppgaver.json";
  // The temporary stream is closed at the end of this statement, so the whole file is on disk
  // before the command reads it.
  std::ofstream(fil) << Json({{"oppgaver", oppgaver}}).dump();
  // Standard error is joined to the output so that a Python traceback appears in the failure
  // message. It also means the reference must print nothing but its JSON when all goes well.
  const std::string kommando =
      std::string("/usr/bin/python3 ") + TEST_DATA + "/virksomhet/referanse.py < '" + fil.string() + "' 2>&1";
  FILE* p = ::popen(kommando.c_str(), "r");
  // A null has size 0, so the caller's check of the number of answers stops the test.
  if (p == nullptr) return nullptr;
  std::string ut;
  char buf[4096];
  // Reads until the program closes its output. Only then does pclose collect the exit code.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) ut.append(buf, n);
  EXPECT_EQ(::pclose(p), 0) << ut;
  return Json::parse(ut);
}

// One byte of a Base64 field changed, or one character of a text's header part.
std::string byte_endret(const std::string& b64, std::size_t n) {
  auto b = *base64::les(b64);
  // The remainder keeps the index inside a field of any length except zero. One bit changes and
  // the length doesn't, so the field keeps its form.
  b[n % b.size()] ^= 0x20;
  return base64::skriv(b);
}

// A package is the magic text, the header, a full stop and the sealed part. The changed character
// lies 30 into the header or 20 past the full stop, so both parts must be longer than that. It is
// swapped for another Base64 character, which keeps the package readable as text.
std::string pakke_endret(const std::string& pakke, bool i_hodet) {
  const std::size_t start = nokkelpakke::MAGI.size();
  const std::size_t punkt = pakke.find('.', start);
  std::string ut = pakke;
  const std::size_t i = i_hodet ? start + 30 : punkt + 20;
  ut[i] = ut[i] == 'A' ? 'B' : 'A';
  return ut;
}

// The member pointer chooses which field to change. The rest is encoded again as it was, so a
// failure can only come from that field.
std::string innmelding_endret(const std::string& svar, std::string poster::Innmelding::*felt) {
  auto json = virksomhet::innmelding_les_tekst(svar, virksomhet::INNMELDING_MERKE);
  auto i = *poster::innmelding_fra_json(*json);
  i.*felt = byte_endret(i.*felt, 5);
  return std::string(virksomhet::INNMELDING_MERKE) + base64::skriv_url(krypto::som_bytes(poster::innmelding_skriv_json(i)));
}

const std::string passfrase = "felles frase for etaten";

TEST(Referanse, KeyPackagesOpenBothWays) {
  testhjelp::Datamappe d;
  const fs::path mappe = *pseudonym::pseudonym_mappe();
  const auto nokkel = krypto::tilfeldige(32);
  ASSERT_TRUE(pseudonym::pseudonymnokkel_installer(mappe, nokkel, poster::Meta{}));
  ASSERT_TRUE(virksomhet::virksomhet_opprett(mappe, "Bærum kommune", passfrase));
  auto laget = nokkelpakke::nokkelpakke_lag(mappe, passfrase);
  ASSERT_TRUE(laget) << laget.feil();
  const std::string id = *nokkelpakke::nokkel_id(nokkel);
  std::string feil_kode = *poster::nokkelkode_tolk(laget->kode);
  // Changes the last of the twelve characters to a digit it wasn't, so the code is still well
  // formed but wrong.
  feil_kode[11] = feil_kode[11] == '0' ? '1' : '0';

  // Answer 0 is the untouched package, 1 to 3 are a changed header, a changed sealed part and a
  // wrong code, and 4 is a package made by the reference from the same key.
  const Json svar = referanse(
      d, Json::array({
             {{"art", "apne_pakke"}, {"pakke", laget->pakke}, {"kode", laget->kode}},
             {{"art", "apne_pakke"}, {"pakke", pakke_endret(laget->pakke, true)}, {"kode", laget->kode}},
             {{"art", "apne_pakke"}, {"pakke", pakke_endret(laget->pakke, false)}, {"kode", laget->kode}},
             {{"art", "apne_pakke"}, {"pakke", laget->pakke}, {"kode", feil_kode}},
             {{"art", "lag_pakke"}, {"nokkel", base64::skriv(nokkel)}, {"virksomhet", "Bærum kommune"},
              {"kode", "abcd-efgh-jkmn"}},
         }));
  // Must stop the test here, since the lines below index the answers.
  ASSERT_EQ(svar.size(), 5u) << svar.dump();
  EXPECT_EQ(svar[0]["nokkel"], base64::skriv(nokkel)) << svar[0].dump();
  EXPECT_EQ(svar[0]["hode"]["nokkelId"], id);
  Json kdf = svar[0]["hode"]["kdf"];
  // The salt is random for each package. With it removed, the Argon2 settings can be compared in
  // full.
  kdf.erase("salt");
  EXPECT_EQ(kdf, Json::parse(R"({"navn":"argon2id","minneKib":65536,"runder":3,"parallell":1})"));
  for (int i : {1, 2, 3}) EXPECT_TRUE(svar[i].contains("feil")) << i << ": " << svar[i].dump();

  // What the reference makes, the host opens, and takes into use on a new machine.
  const std::string fremmed = svar[4]["pakke"];
  auto apnet = nokkelpakke::nokkelpakke_apne(fremmed, "ABCD-EFGH-JKMN");
  ASSERT_TRUE(apnet) << apnet.feil();
  EXPECT_TRUE(krypto::like(apnet->nokkel, nokkel));
  EXPECT_EQ(apnet->meta.virksomhet, "Bærum kommune");
  // Only the failure is required for a changed header, not a certain message. A changed sealed
  // part gives the same message as a wrong code.
  EXPECT_FALSE(nokkelpakke::nokkelpakke_apne(pakke_endret(fremmed, true), "ABCD-EFGH-JKMN"));
  EXPECT_EQ(nokkelpakke::nokkelpakke_apne(pakke_endret(fremmed, false), "ABCD-EFGH-JKMN").feil(), "Koden stemmer ikke.");
  EXPECT_EQ(nokkelpakke::nokkelpakke_apne(fremmed, "ABCD-EFGH-JKMP").feil(), "Koden stemmer ikke.");
  const fs::path ny = d.rot() / "ny";
  fs::create_directories(ny);
  // The third spelling of one code: the reference got it in small letters with hyphens, the
  // opening above in capitals. With no choice given, a folder without a key becomes a member.
  auto status = nokkelpakke::nokkelpakke_ta_i_bruk(ny, "abcdefghjkmn", "Pakken: " + fremmed + ".", std::nullopt);
  ASSERT_TRUE(status) << status.feil();
  EXPECT_EQ(status->rolle, poster::Rolle::medlem);
}

TEST(Referanse, EnrolmentAnswersOpenBothWays) {
  testhjelp::Datamappe d;
  const fs::path ny = *pseudonym::pseudonym_mappe();
  const fs::path ansvarlig = d.rot() / "ansvarlig";
  fs::create_directories(ansvarlig);
  const auto orgnokkel = krypto::tilfeldige(32);
  ASSERT_TRUE(pseudonym::pseudonymnokkel_installer(ansvarlig, orgnokkel, poster::Meta{}));
  ASSERT_TRUE(virksomhet::virksomhet_opprett(ansvarlig, "Etaten", passfrase));

  auto foresporsel = virksomhet::innmelding_foresporsel(ny, "Kari");
  ASSERT_TRUE(foresporsel);
  // The new machine's side, as the reference needs it: its private key and the code it showed.
  auto forseglet = pseudonym::les_hel_fil(ny / virksomhet::FORESPORSEL_FIL);
  auto apnet = plattform::dpapi_las_opp(**forseglet);
  ASSERT_TRUE(apnet);
  // The next lines read 32 bytes and then 12 more, so the size has to be settled first.
  ASSERT_EQ(apnet->size(), 44u);
  const std::string privat = base64::skriv(apnet->visning().subspan(0, 32));
  // The length is given explicitly because the opened bytes have no terminating zero.
  const std::string kode(reinterpret_cast<const char*>(apnet->data()) + 32, 12);
  // Confirms that the last 12 bytes are the code the user was shown; nokkelkode_vis adds the
  // hyphens.
  EXPECT_EQ(poster::nokkelkode_vis(kode), foresporsel->kontrollkode);

  auto vertsvar = virksomhet::innmelding_godkjenn(ansvarlig, foresporsel->tekst, passfrase, kode);
  ASSERT_TRUE(vertsvar) << vertsvar.feil();
  // A key of its own for the reference's answers, different from orgnokkel, so the last check can
  // tell whose answer was installed.
  const std::string rot = base64::skriv(krypto::tilfeldige(32));
  // The first four tasks open the host's answer: untouched, with a changed ct, with a changed epk
  // and with a wrong code. The last two make answers to the host's request, one with the right
  // code and one without knowing it.
  const Json svar = referanse(
      d, Json::array({
             {{"art", "apne_svar"}, {"svar", *vertsvar}, {"privat", privat}, {"kode", kode}},
             {{"art", "apne_svar"}, {"svar", innmelding_endret(*vertsvar, &poster::Innmelding::ct)}, {"privat", privat}, {"kode", kode}},
             {{"art", "apne_svar"}, {"svar", innmelding_endret(*vertsvar, &poster::Innmelding::epk)}, {"privat", privat}, {"kode", kode}},
             {{"art", "apne_svar"}, {"svar", *vertsvar}, {"privat", privat}, {"kode", "0000-0000-0000"}},
             {{"art", "godkjenn"}, {"foresporsel", foresporsel->tekst}, {"kode", foresporsel->kontrollkode}, {"rot", rot}, {"virksomhet", "Referansen"}},
             {{"art", "godkjenn"}, {"foresporsel", foresporsel->tekst}, {"kode", "0000-0000-0000"}, {"rot", rot}, {"virksomhet", "Angriper"}},
         }));
  ASSERT_EQ(svar.size(), 6u) << svar.dump();
  // Compares the whole object, so the answer may hold nothing beyond the key and the name.
  EXPECT_EQ(svar[0], Json({{"rot", base64::skriv(orgnokkel)}, {"virksomhet", "Etaten"}}));
  for (int i : {1, 2, 3}) EXPECT_TRUE(svar[i].contains("feil")) << i << ": " << svar[i].dump();

  // The reference's answers: one without the code, and the right one changed, fail; the right one installs.
  const std::string riktig = svar[4]["svar"], uten_kode = svar[5]["svar"];
  // The three refusals come before the right answer on purpose: they must leave the request
  // waiting, and the success uses it up.
  EXPECT_EQ(virksomhet::innmelding_ta_i_bruk(ny, uten_kode).feil(), "Innmeldingen kan ikke åpnes her.");
  EXPECT_EQ(virksomhet::innmelding_ta_i_bruk(ny, innmelding_endret(riktig, &poster::Innmelding::ct)).feil(),
            "Innmeldingen kan ikke åpnes her.");
  EXPECT_EQ(virksomhet::innmelding_ta_i_bruk(ny, innmelding_endret(riktig, &poster::Innmelding::epk)).feil(),
            "Innmeldingen kan ikke åpnes her.");
  auto status = virksomhet::innmelding_ta_i_bruk(ny, riktig);
  ASSERT_TRUE(status) << status.feil();
  EXPECT_EQ(status->virksomhet, "Referansen");
  EXPECT_EQ(base64::skriv((*pseudonym::pseudonymnokkel_les(ny))->nokkel), rot);
}

}  // namespace
