// Enrolment between two machines: the request, the officer's approval with
// the code he is told, and the answer applied on the new machine.
#include <gtest/gtest.h>

#include <fstream>

#include "../felles/nokler.hpp"
#include "grunn/base64.hpp"
#include "grunn/poster/nokkelkode.hpp"
#include "pseudonym/nokkellager.hpp"
#include "virksomhet/innmelding.hpp"
#include "virksomhet/organisasjon.hpp"

using namespace vuzuv;
using namespace vuzuv::virksomhet;
using poster::Rolle;
namespace fs = std::filesystem;

namespace {

// Used both to create the organisation in SetUp and for each approval on ansvarlig_ that is meant
// to get past the passphrase check.
const std::string passfrase = "vår felles nøkkelfrase";

// Gives the JSON inside a pasted text. The result is dereferenced unchecked, so use it only on
// texts that carry the given mark and are whole.
std::string json_av(const std::string& tekst, std::string_view merke) { return *innmelding_les_tekst(tekst, merke); }
// The inverse of json_av: the mark followed by the JSON in URL-safe Base64. A test can decode a
// text, change one field and encode it again, and the outer form still reads as whole, so the
// refusal must come from the field itself.
std::string tekst_av(std::string_view merke, const std::string& json) {
  return std::string(merke) + base64::skriv_url(krypto::som_bytes(json));
}

// Plays both machines in one process, which works because the enrolment calls take the folder to
// act on. ny_ starts without a key, while ansvarlig_ holds the organisation's key and passphrase.
// Each test gets its own fixture object, and so its own folders and its own random orgnokkel_.
class Innmeldingen : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("COMPUTERNAME", "PC-042", 1);
    // d_ is a member, so the test's data folder exists before this asks for the pseudonym folder.
    ny_ = *pseudonym::pseudonym_mappe();
    ansvarlig_ = d_.rot() / "ansvarlig" / "pseudonym";
    fs::create_directories(ansvarlig_);
    // The key has to be installed first: virksomhet_opprett refuses a folder that has none.
    ASSERT_TRUE(pseudonym::pseudonymnokkel_installer(ansvarlig_, orgnokkel_, poster::Meta{}));
    ASSERT_TRUE(virksomhet_opprett(ansvarlig_, "Etaten", passfrase));
  }
  // The environment belongs to the whole process, so the name is removed again before other tests
  // run.
  void TearDown() override { ::unsetenv("COMPUTERNAME"); }
  testhjelp::Datamappe d_;
  fs::path ny_, ansvarlig_;
  const krypto::Bytes orgnokkel_ = krypto::tilfeldige(32);
};

TEST_F(Innmeldingen, ANewMachineGetsTheOrganisationsKey) {
  // The blanks and the line break around the name are there to be trimmed; the JSON below holds
  // the bare name.
  auto foresporsel = innmelding_foresporsel(ny_, "  Kari Nordmann \n");
  ASSERT_TRUE(foresporsel) << foresporsel.feil();
  EXPECT_TRUE(foresporsel->tekst.starts_with("VUZUV-FORESPØRSEL-"));
  EXPECT_TRUE(poster::nokkelkode_tolk(foresporsel->kontrollkode));
  // Twelve characters in three groups of four plus two hyphens make 14.
  EXPECT_EQ(foresporsel->kontrollkode.size(), 14u);
  EXPECT_TRUE(nokkel_status(ny_)->venter);
  // The code is only in the answer, never in the request text.
  const std::string json = json_av(foresporsel->tekst, FORESPORSEL_MERKE);
  // nokkelkode_tolk gives the twelve characters without hyphens, so that is the form searched for.
  EXPECT_EQ(json.find(*poster::nokkelkode_tolk(foresporsel->kontrollkode)), std::string::npos);
  // Compared as text up to the public key, which pins the field order as well as the values. The
  // key itself is new for each request and is left out.
  EXPECT_EQ(json.substr(0, json.find("\"pub\"")), R"({"v":1,"navn":"Kari Nordmann","maskin":"PC-042",)");

  // Pasted with a greeting, broken every 76 characters and ended by a full stop.
  std::string limt = "Hei! Her er forespørselen min:\n";
  // substr stops at the end of the text, so the last line may be shorter: 200 characters would
  // become lines of 76, 76 and 48.
  for (std::size_t i = 0; i < foresporsel->tekst.size(); i += 76) limt += foresporsel->tekst.substr(i, 76) + "\r\n";
  limt += ".\nHilsen Kari";
  auto info = innmelding_les(limt);
  ASSERT_TRUE(info) << info.feil();
  EXPECT_EQ(info->navn, "Kari Nordmann");
  EXPECT_EQ(info->maskin, "PC-042");

  // The officer's side takes the whole pasted message, not just the cleaned text, and ignores
  // blanks around the code.
  auto svar = innmelding_godkjenn(ansvarlig_, limt, passfrase, "  " + foresporsel->kontrollkode + " ");
  ASSERT_TRUE(svar) << svar.feil();
  EXPECT_TRUE(svar->starts_with("VUZUV-INNMELDING-"));
  // Two approvals of one request differ and both would open.
  EXPECT_NE(*innmelding_godkjenn(ansvarlig_, limt, passfrase, foresporsel->kontrollkode), *svar);

  // A signature right after the text joins its run once white space is gone, and is still left out.
  EXPECT_EQ(json_av(*svar + "\n-- \nIT", INNMELDING_MERKE), json_av(*svar, INNMELDING_MERKE));
  EXPECT_EQ(json_av(foresporsel->tekst + "\nHilsen Kari", FORESPORSEL_MERKE), json);
  auto status = innmelding_ta_i_bruk(ny_, "Svar fra Etaten:\n" + *svar + "\nHilsen IT");
  ASSERT_TRUE(status) << status.feil();
  EXPECT_EQ(status->rolle, Rolle::medlem);
  EXPECT_EQ(status->virksomhet, "Etaten");
  EXPECT_FALSE(status->venter);
  auto lagret = pseudonym::pseudonymnokkel_les(ny_);
  EXPECT_TRUE(krypto::like((*lagret)->nokkel, orgnokkel_));
  // Taking the answer into use removes the waiting request. That is why the same answer is refused
  // the second time.
  EXPECT_FALSE(fs::exists(ny_ / FORESPORSEL_FIL));
  EXPECT_EQ(innmelding_ta_i_bruk(ny_, *svar).feil(),
            "Det er ingen forespørsel fra denne maskinen som venter. Lag en ny.");
  // A member makes no new request.
  EXPECT_EQ(innmelding_foresporsel(ny_, "Kari").feil(), "Denne maskinen hører alt til en virksomhet.");
}

// The approval can't tell whether the code is the right one. Any well-formed code gives an answer,
// and a wrong one shows only when the new machine tries to open it.
TEST_F(Innmeldingen, OnlySomeoneWhoHeardTheCodeCanAnswer) {
  auto foresporsel = innmelding_foresporsel(ny_, "Kari");
  ASSERT_TRUE(foresporsel);
  // Another key officer who saw the request but not the code answers with his own key.
  const fs::path annen = d_.rot() / "annen" / "pseudonym";
  fs::create_directories(annen);
  ASSERT_TRUE(pseudonym::pseudonymnokkel_installer(annen, krypto::tilfeldige(32), poster::Meta{}));
  // The same organisation name is used on purpose, so nothing readable sets the two officers
  // apart.
  ASSERT_TRUE(virksomhet_opprett(annen, "Etaten", "en helt annen frase"));
  auto falsk = innmelding_godkjenn(annen, foresporsel->tekst, "en helt annen frase", poster::nokkelkode_ny());
  ASSERT_TRUE(falsk) << falsk.feil();
  EXPECT_EQ(innmelding_ta_i_bruk(ny_, *falsk).feil(), "Innmeldingen kan ikke åpnes her.");
  // A failed opening must change nothing: the request still waits and the role is still that of an
  // owner.
  EXPECT_TRUE(nokkel_status(ny_)->venter);
  EXPECT_EQ(nokkel_status(ny_)->rolle, Rolle::eier);
  // The waiting request still takes the right answer afterwards.
  auto ekte = innmelding_godkjenn(ansvarlig_, foresporsel->tekst, passfrase, foresporsel->kontrollkode);
  ASSERT_TRUE(ekte);
  EXPECT_TRUE(innmelding_ta_i_bruk(ny_, *ekte));
}

TEST_F(Innmeldingen, TamperedAndMisdirectedTextsAreRefused) {
  auto forste = innmelding_foresporsel(ny_, "Kari");
  ASSERT_TRUE(forste);
  const std::string kode = forste->kontrollkode;
  auto svar = innmelding_godkjenn(ansvarlig_, forste->tekst, passfrase, kode);
  ASSERT_TRUE(svar);
  poster::Innmelding i = *poster::innmelding_fra_json(json_av(*svar, INNMELDING_MERKE));
  // Works on a copy of the decoded answer, so each case below differs from the valid one only in
  // what its own function changes.
  auto endret = [&](auto f) {
    poster::Innmelding kopi = i;
    f(kopi);
    return tekst_av(INNMELDING_MERKE, poster::innmelding_skriv_json(kopi));
  };
  // Flips the lowest bit of byte n. The decoded length stays the same, so the field passes a
  // length check and has to fail at the opening instead. The input must be valid Base64 with more
  // than n bytes.
  auto med_byte = [](const std::string& b64, std::size_t n) {
    auto b = *base64::les(b64);
    b[n] ^= 1;
    return base64::skriv(b);
  };
  const std::string lavorden = base64::skriv(krypto::Bytes(32, 0));
  // The messages separate two kinds of failure. A field with unreadable Base64 or the wrong
  // length, such as the three bytes of "AAAA" or a 16-byte nonce, is reported as damaged; a
  // well-formed field with a flipped bit is reported as impossible to open.
  const struct {
    std::string tekst;
    const char* feil;
  } tilfeller[] = {
      {forste->tekst, "Teksten er ikke fra Vuzuv."},
      {"VUZUV-INNMELDING-", "Teksten er ikke hel. Sjekk at alt er med."},
      {svar->substr(0, svar->size() / 2), "Teksten er ikke hel. Sjekk at alt er med."},
      {endret([&](auto& x) { x.ct = med_byte(x.ct, 3); }), "Innmeldingen kan ikke åpnes her."},
      {endret([&](auto& x) { x.epk = med_byte(x.epk, 0); }), "Innmeldingen kan ikke åpnes her."},
      {endret([&](auto& x) { x.nonce = med_byte(x.nonce, 0); }), "Innmeldingen kan ikke åpnes her."},
      {endret([&](auto& x) { x.epk = lavorden; }), "Innmeldingen er skadet."},
      {endret([&](auto& x) { x.epk = "AAAA"; }), "Innmeldingen er skadet."},
      {endret([&](auto& x) { x.nonce = base64::skriv(krypto::Bytes(16, 0)); }), "Innmeldingen er skadet."},
      {endret([&](auto& x) { x.ct = "ikke base64"; }), "Innmeldingen er skadet."},
      {endret([&](auto& x) { x.til = base64::skriv(krypto::Bytes(32, 7)); }), "Innmeldingen er til en annen maskin."},
  };
  // All cases meet the same waiting request, so a refusal that removed it would make the next case
  // fail with another message.
  for (const auto& t : tilfeller) EXPECT_EQ(innmelding_ta_i_bruk(ny_, t.tekst).feil(), t.feil) << t.tekst;
  // An answer made with a code typed wrong by the officer does not open.
  std::string feil_kode = *poster::nokkelkode_tolk(kode);
  // Puts in a different character that is still allowed in a code: 'A' becomes 'B' and anything
  // else becomes 'A'. The code then parses and the approval itself succeeds.
  feil_kode[0] = feil_kode[0] == 'A' ? 'B' : 'A';
  EXPECT_EQ(innmelding_ta_i_bruk(ny_, *innmelding_godkjenn(ansvarlig_, forste->tekst, passfrase, feil_kode)).feil(),
            "Innmeldingen kan ikke åpnes her.");

  // A new request replaces the first: answers to the first are for another machine.
  ASSERT_TRUE(innmelding_foresporsel(ny_, "Kari"));
  // This answer was valid until the second request was made. It names the first request's public
  // key as its receiver, which no longer matches.
  EXPECT_EQ(innmelding_ta_i_bruk(ny_, *svar).feil(), "Innmeldingen er til en annen maskin.");
}

TEST_F(Innmeldingen, TheOfficerSideRefusesBeforeAnyWork) {
  auto foresporsel = innmelding_foresporsel(ny_, "Kari");
  ASSERT_TRUE(foresporsel);
  poster::Foresporsel f = *poster::foresporsel_fra_json(json_av(foresporsel->tekst, FORESPORSEL_MERKE));
  // One byte short of a 32-byte public key. The text around it is encoded properly, so only the
  // check of the field can refuse it.
  f.pub = base64::skriv(krypto::Bytes(31, 1));
  const std::string skadet = tekst_av(FORESPORSEL_MERKE, poster::foresporsel_skriv_json(f));
  const std::string kode = foresporsel->kontrollkode;
  // The order of the checks shows in the rows: the role is looked at before the passphrase. The
  // text cut to 40 bytes keeps the mark, 19 bytes because Ø takes two, and 21 characters of
  // Base64.
  const struct {
    fs::path mappe;
    std::string tekst, passfrase, kode;
    const char* feil;
  } tilfeller[] = {
      {d_.rot() / "tom", foresporsel->tekst, passfrase, kode, "Det finnes ingen nøkkel her."},
      // The new machine is an owner: refused before any passphrase is checked.
      {ny_, foresporsel->tekst, "", kode, "Bare den nøkkelansvarlige kan melde inn nye maskiner."},
      {ansvarlig_, foresporsel->tekst, "feil frase, lang nok", kode, "Feil passordfrase."},
      {ansvarlig_, foresporsel->tekst, "", kode, "Feil passordfrase."},
      {ansvarlig_, "hei", passfrase, kode, "Teksten er ikke fra Vuzuv."},
      {ansvarlig_, foresporsel->tekst.substr(0, 40), passfrase, kode, "Teksten er ikke hel. Sjekk at alt er med."},
      {ansvarlig_, skadet, passfrase, kode, "Forespørselen er skadet."},
      {ansvarlig_, foresporsel->tekst, passfrase, "1234-5678", "Nøkkelkoden har 12 tegn: XXXX-XXXX-XXXX."},
  };
  // Made after the request, which needs no key on the machine. Without it the ny_ row would stop
  // at the missing key and never reach the check of the role.
  ASSERT_TRUE(pseudonym::pseudonymnokkel_lag(ny_));
  fs::create_directories(d_.rot() / "tom");
  for (const auto& t : tilfeller)
    EXPECT_EQ(innmelding_godkjenn(t.mappe, t.tekst, t.passfrase, t.kode).feil(), t.feil) << t.feil;
  // Reading a request for display finds the same damage, without a folder or a passphrase.
  EXPECT_EQ(innmelding_les(skadet).feil(), "Forespørselen er skadet.");
  EXPECT_EQ(innmelding_foresporsel(ansvarlig_, "Ola").feil(), "Denne maskinen hører alt til en virksomhet.");
}

TEST_F(Innmeldingen, TheRequestIsSealedForThisUserAndChecked) {
  auto foresporsel = innmelding_foresporsel(ny_, "Kari");
  ASSERT_TRUE(foresporsel);
  auto svar = innmelding_godkjenn(ansvarlig_, foresporsel->tekst, passfrase, foresporsel->kontrollkode);
  ASSERT_TRUE(svar);
  d_.bli_annen_bruker();
  EXPECT_EQ(innmelding_ta_i_bruk(ny_, *svar).feil(),
            "Pseudonymnøkkelen kan ikke låses opp av denne brukeren på denne maskinen. Gjenopprett den med ordene eller "
            "nøkkelfilen.");
  // Must come before the sealing below, so that the short record is sealed and opened by the same
  // user.
  d_.bli_meg_igjen();
  // A sealed request of the wrong length is damaged, whatever the answer.
  auto kort = plattform::dpapi_beskytt(krypto::tilfeldige(32));
  std::ofstream(ny_ / FORESPORSEL_FIL, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(kort->data()), static_cast<std::streamsize>(kort->size()));
  EXPECT_EQ(innmelding_ta_i_bruk(ny_, *svar).feil(), "Forespørselen her er skadet.");
  // No waiting request is told before the text is looked at.
  fs::remove(ny_ / FORESPORSEL_FIL);
  // The request's own text is the wrong kind of text here and would be refused as not from Vuzuv
  // if a request were waiting. The other message shows which check comes first.
  EXPECT_EQ(innmelding_ta_i_bruk(ny_, foresporsel->tekst).feil(),
            "Det er ingen forespørsel fra denne maskinen som venter. Lag en ny.");
}

}  // namespace
