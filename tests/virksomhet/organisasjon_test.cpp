// Creating the organisation, the key officer's passphrase and the key status.
#include <gtest/gtest.h>

#include "../felles/nokler.hpp"
#include "grunn/base64.hpp"
#include "pseudonym/nokkellager.hpp"
#include "virksomhet/eksportvern.hpp"
#include "virksomhet/organisasjon.hpp"

using namespace vuzuv;
using namespace vuzuv::virksomhet;
using poster::Rolle;
namespace fs = std::filesystem;

namespace {

// Several things are wrong at once in the first calls, which shows the order of the checks: the
// name, then the passphrase, then whether there is a key. A blank name with the passphrase "kort"
// is reported as a missing name.
TEST(Virksomhet, CreatingChecksNameAndPassphraseFirstAndOnlyOnce) {
  testhjelp::Datamappe d;
  const fs::path mappe = *pseudonym::pseudonym_mappe();
  const std::string god = "en lang nok frase";
  EXPECT_EQ(virksomhet_opprett(mappe, " \t ", "kort").feil(), "Skriv navnet på virksomheten.");
  // Characters are counted, not bytes: 11 × "æ" is 22 bytes and still too short.
  EXPECT_EQ(virksomhet_opprett(mappe, "Etaten", "æææææææææææ").feil(), "Passordfrasen må være minst 12 tegn.");
  EXPECT_EQ(virksomhet_opprett(mappe, "Etaten", god).feil(),
            "Det finnes ingen nøkkel her ennå. Åpne Vuzuv én gang først.");

  const auto nokkel = pseudonym::pseudonymnokkel_lag(mappe);
  ASSERT_TRUE(nokkel);
  // Twelve characters is exactly the limit and is accepted. The blanks around the name are trimmed
  // before it is stored.
  auto status = virksomhet_opprett(mappe, "  Bærum kommune \n", "ææææææææææææ");
  ASSERT_TRUE(status) << status.feil();
  EXPECT_EQ(status->rolle, Rolle::ansvarlig);
  EXPECT_EQ(status->virksomhet, "Bærum kommune");
  EXPECT_EQ(poster::nokkelstatus_skriv_json(*status),
            R"({"rolle":"ansvarlig","virksomhet":"Bærum kommune","eksport":true,"venter":false,"pakke":null,"samarbeid":[]})");

  // The key stays: every code made before stays valid.
  auto lagret = pseudonym::pseudonymnokkel_les(mappe);
  ASSERT_TRUE(lagret && *lagret);
  EXPECT_TRUE(krypto::like((*lagret)->nokkel, *nokkel));
  const auto meta = (*lagret)->meta;
  // Base64 turns each started group of three bytes into four characters: a 16-byte salt gives 24
  // and a 32-byte hash gives 44.
  EXPECT_EQ(meta.salt->size(), 24u);
  EXPECT_EQ(meta.avtrykk->size(), 44u);

  EXPECT_EQ(virksomhet_opprett(mappe, "Asker", "en annen lang frase").feil(), "Denne maskinen hører alt til en virksomhet.");
  // The refused second attempt must leave the stored role untouched, so the first passphrase still
  // passes below.
  EXPECT_EQ((*pseudonym::pseudonymnokkel_les(mappe))->meta, meta);
  EXPECT_TRUE(virksomhet_sjekk_passfrase(meta, std::string("ææææææææææææ")));
}

// The check needs only the role's data, so it is built in memory without any folder.
TEST(Virksomhet, PassphraseCheck) {
  poster::Meta m;
  m.rolle = Rolle::ansvarlig;
  const auto salt = krypto::tilfeldige(16);
  m.salt = base64::skriv(salt);
  // The hash is made from the raw salt bytes, while the role stores both in Base64. The check has
  // to decode the salt before it can repeat the calculation.
  m.avtrykk = base64::skriv(*passfrase_argon2("riktig passordfrase", salt));
  auto uten_avtrykk = m;
  uten_avtrykk.avtrykk.reset();
  auto skadet_salt = m;
  skadet_salt.salt = "ikke base64!";
  auto kort_avtrykk = m;
  // One byte short. It is reported as a wrong passphrase, while a salt that can't be decoded is
  // reported as a damaged role.
  kort_avtrykk.avtrykk = base64::skriv(krypto::Bytes(31, 0));
  const struct {
    const poster::Meta& meta;
    // No value means that no passphrase was given and asks for one. An empty string counts as an
    // attempt and is simply wrong.
    std::optional<std::string> passfrase;
    const char* feil;  // empty: accepted
  } tilfeller[] = {
      {m, "riktig passordfrase", ""},
      {m, "riktig passordfrasE", "Feil passordfrase."},
      {m, "", "Feil passordfrase."},
      {m, std::nullopt, "Skriv passordfrasen til den nøkkelansvarlige."},
      {uten_avtrykk, "riktig passordfrase", "Den nøkkelansvarlige har ingen passordfrase her."},
      {skadet_salt, "riktig passordfrase", "Rollen er skadet."},
      {kort_avtrykk, "riktig passordfrase", "Feil passordfrase."},
  };
  for (const auto& t : tilfeller)
    EXPECT_EQ(virksomhet_sjekk_passfrase(t.meta, t.passfrase).feil(), t.feil) << t.passfrase.value_or("(ingen)");
}

// A missing key is not an error here: the machine is reported as an owner without an organisation.
TEST(Virksomhet, StatusOfAMachineWithoutKey) {
  testhjelp::Datamappe d;
  auto status = nokkel_status(*pseudonym::pseudonym_mappe());
  ASSERT_TRUE(status) << status.feil();
  EXPECT_EQ(poster::nokkelstatus_skriv_json(*status),
            R"({"rolle":"eier","virksomhet":null,"eksport":true,"venter":false,"pakke":null,"samarbeid":[]})");
}

}  // namespace
