// Applying key packages: who gets the package as his own key, who gets it
// beside, who is refused; the waiting package; the IT package at start.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "../felles/nokler.hpp"
#include "grunn/poster/nokkelkode.hpp"
#include "nokkelpakke/nokkelpakke.hpp"
#include "virksomhet/organisasjon.hpp"
#include "pseudonym/samarbeid.hpp"

using namespace vuzuv;
using namespace vuzuv::nokkelpakke;
using poster::Meta;
using poster::Rolle;
namespace fs = std::filesystem;

namespace {

// Low cost figures for the key derivation, since the decision table opens the package anew for
// each row. The packages nokkelpakke_lag makes carry far higher ones, checked in the last test.
const pseudonym::Nokkelfilkost billig{8, 1, 1};
const std::string kode = "ABCD-EFGH-JKMN";

// Seals under the one fixed code, so tests vary just the key and the organisation, and any package
// made here opens with kode.
std::string pakke_med(const krypto::Bytes& nokkel, const std::string& virksomhet) {
  auto p = nokkelpakke_forsegl(nokkel, virksomhet, *poster::nokkelkode_tolk(kode), billig);
  EXPECT_TRUE(p) << p.feil();
  return *p;
}

// Leaves virksomhet unset unless given, which is how the tests describe an owner. Whole Meta
// values are compared later, so fields not set here are expected to keep their defaults.
Meta meta(Rolle r, std::optional<std::string> virksomhet = std::nullopt) {
  Meta m;
  m.rolle = r;
  m.virksomhet = std::move(virksomhet);
  return m;
}

// Gives each test a data folder and two fresh random keys: pakkenokkel_ travels in packages, egen_
// is what the machine holds beforehand. d_ is a member, so it exists before SetUp asks for the key
// folder.
class Nokkelpakkebruk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The offered package is held outside the fixture and would otherwise follow along into the
    // next test; TearDown empties it again for the same reason.
    tilbudt_pakke_sett(std::nullopt);
    mappe_ = *pseudonym::pseudonym_mappe();
  }
  void TearDown() override { tilbudt_pakke_sett(std::nullopt); }
  void gi_maskinen(const krypto::Bytes& nokkel, const Meta& m) {
    // ASSERT in a helper returns from the helper only. The test goes on after a failed install,
    // with the failure recorded.
    ASSERT_TRUE(pseudonym::pseudonymnokkel_installer(mappe_, nokkel, m));
  }
  std::optional<pseudonym::Nokkel> maskinen() {
    auto n = pseudonym::pseudonymnokkel_les(mappe_);
    // The outer check is a failed read, the inner one a folder without a key. Both come back as
    // nothing, so a test that must tell them apart has to ask pseudonymnokkel_les itself.
    if (!n || !*n) return std::nullopt;
    return std::move(**n);
  }
  testhjelp::Datamappe d_;
  fs::path mappe_;
  const krypto::Bytes pakkenokkel_ = krypto::tilfeldige(32);
  const krypto::Bytes egen_ = krypto::tilfeldige(32);
};

// What a call leaves behind: the package's key as the machine's own, the machine's key as it was
// with the package's key in the ring, or neither of them touched.
enum class Etter { installert, ved_siden, uendret };

// With no choice given, a machine without a key or with an owner's key takes the package as its
// own. A key officer or member gets another key beside when acting by hand, and is refused at
// start. Asking for samarbeid puts it beside for any role, unless it is the key the machine
// already uses.
TEST_F(Nokkelpakkebruk, DecidesByRoleSomStartAndWhetherTheKeyIsAlreadyHere) {
  const std::string pakke = pakke_med(pakkenokkel_, "Pakkeetaten");
  enum class Maskin { ingen, eier, ansvarlig, medlem };
  // Empty means that the user made no choice and the role decides.
  const std::optional<poster::Som> auto_;
  // feil is the exact refusal, or nullptr when the call must succeed. uendret with nullptr is
  // therefore a success that had nothing to do, because the key was already here.
  const struct {
    Maskin maskin;
    bool samme;  // the machine holds the package's key
    std::optional<poster::Som> som;
    bool ved_start;
    Etter etter;
    const char* feil;
  } rader[] = {
      {Maskin::ingen, false, auto_, false, Etter::installert, nullptr},
      {Maskin::ingen, false, auto_, true, Etter::installert, nullptr},
      {Maskin::ingen, false, poster::Som::medlem, false, Etter::installert, nullptr},
      {Maskin::ingen, false, poster::Som::samarbeid, false, Etter::ved_siden, nullptr},
      {Maskin::eier, false, auto_, false, Etter::installert, nullptr},
      {Maskin::eier, false, auto_, true, Etter::installert, nullptr},
      {Maskin::eier, false, poster::Som::medlem, false, Etter::installert, nullptr},
      {Maskin::eier, false, poster::Som::samarbeid, false, Etter::ved_siden, nullptr},
      {Maskin::eier, true, auto_, false, Etter::uendret, nullptr},
      {Maskin::eier, true, poster::Som::samarbeid, false, Etter::uendret, "Det er nøkkelen denne maskinen bruker selv."},
      {Maskin::ansvarlig, false, auto_, false, Etter::ved_siden, nullptr},
      {Maskin::ansvarlig, false, auto_, true, Etter::uendret,
       "Denne maskinen er nøkkelansvarlig for Egen etat. Nøkkelen her byttes ikke."},
      {Maskin::ansvarlig, false, poster::Som::medlem, false, Etter::uendret,
       "Denne maskinen er nøkkelansvarlig for Egen etat. Nøkkelen her byttes ikke."},
      {Maskin::ansvarlig, false, poster::Som::samarbeid, true, Etter::ved_siden, nullptr},
      {Maskin::ansvarlig, true, auto_, false, Etter::uendret, nullptr},
      {Maskin::ansvarlig, true, poster::Som::medlem, true, Etter::uendret, nullptr},
      {Maskin::ansvarlig, true, poster::Som::samarbeid, false, Etter::uendret,
       "Det er nøkkelen denne maskinen bruker selv."},
      {Maskin::medlem, false, auto_, false, Etter::ved_siden, nullptr},
      {Maskin::medlem, false, auto_, true, Etter::uendret, "Denne maskinen har alt nøkkelen til Egen etat."},
      {Maskin::medlem, false, poster::Som::medlem, false, Etter::uendret,
       "Denne maskinen har alt nøkkelen til Egen etat."},
      {Maskin::medlem, false, poster::Som::samarbeid, false, Etter::ved_siden, nullptr},
      {Maskin::medlem, true, auto_, true, Etter::uendret, nullptr},
      {Maskin::medlem, true, poster::Som::samarbeid, false, Etter::uendret,
       "Det er nøkkelen denne maskinen bruker selv."},
  };
  int nr = 0;
  for (const auto& r : rader) {
    const std::string navn = "rad " + std::to_string(nr++);
    // Each row starts from an empty folder. A ring entry or a key set aside by an earlier row
    // would otherwise be counted in this one.
    fs::remove_all(mappe_);
    fs::create_directories(mappe_);
    // With samme set the machine holds the very key in the package, which leads to the rows that
    // change nothing. A row with Maskin::ingen matches none of the installs below and stays
    // without a key.
    const krypto::Bytes& maskinnokkel = r.samme ? pakkenokkel_ : egen_;
    if (r.maskin == Maskin::eier) gi_maskinen(maskinnokkel, meta(Rolle::eier));
    if (r.maskin == Maskin::ansvarlig) gi_maskinen(maskinnokkel, meta(Rolle::ansvarlig, "Egen etat"));
    if (r.maskin == Maskin::medlem) gi_maskinen(maskinnokkel, meta(Rolle::medlem, "Egen etat"));
    auto svar = nokkelpakke_bruk(mappe_, pakke, kode, r.ved_start, r.som);
    if (r.feil) {
      EXPECT_EQ(svar.feil(), r.feil) << navn;
    } else {
      ASSERT_TRUE(svar) << navn << ": " << svar.feil();
      // The answer is true when a key was installed or put beside, false when the machine already
      // had it. An owner with the same key and no choice gives false.
      EXPECT_EQ(*svar, r.etter != Etter::uendret) << navn;
    }
    auto etter = maskinen();
    const auto ring = pseudonym::nokkelring_liste(mappe_);
    if (r.etter == Etter::installert) {
      ASSERT_TRUE(etter) << navn;
      EXPECT_TRUE(krypto::like(etter->nokkel, pakkenokkel_)) << navn;
      // The role becomes medlem and the name comes from the package, whatever the machine was
      // before.
      EXPECT_EQ(etter->meta, meta(Rolle::medlem, "Pakkeetaten")) << navn;
      // An owner's key is set aside, never lost.
      if (r.maskin == Maskin::eier) EXPECT_EQ(pseudonym::nokkelring_erstattet(mappe_)->size(), 1u) << navn;
    } else {
      // Refusals and keys put beside must leave the machine's own key in place, and must not
      // create one on a machine that had none.
      EXPECT_EQ(etter.has_value(), r.maskin != Maskin::ingen) << navn;
      if (etter) EXPECT_TRUE(krypto::like(etter->nokkel, maskinnokkel)) << navn;
    }
    // Exactly one entry when the key went beside. An installed key must not turn up in the ring as
    // well.
    EXPECT_EQ(ring.size(), r.etter == Etter::ved_siden ? 1u : 0u) << navn;
    if (r.etter == Etter::ved_siden) {
      EXPECT_EQ(ring[0].id, *nokkel_id(pakkenokkel_)) << navn;
      EXPECT_EQ(ring[0].virksomhet, "Pakkeetaten") << navn;
    }
  }
}

TEST_F(Nokkelpakkebruk, AnUnreadableKeyIsReportedAtStartAndReplacedOtherwise) {
  const std::string pakke = pakke_med(pakkenokkel_, "Pakkeetaten");
  // Bytes that cannot be unlocked stand in the key file, so the machine has a key that cannot be
  // read, which is not the same as having none.
  std::ofstream(mappe_ / "nokkel.dpapi", std::ios::binary) << "ødelagt";
  EXPECT_EQ(nokkelpakke_bruk(mappe_, pakke, kode, true, std::nullopt).feil(),
            "Pseudonymnøkkelen kan ikke låses opp av denne brukeren på denne maskinen. Gjenopprett den med ordene eller "
            "nøkkelfilen.");
  // The same call with ved_start false goes through: only a start with nobody choosing stops at
  // the unreadable key.
  auto r = nokkelpakke_bruk(mappe_, pakke, kode, false, std::nullopt);
  ASSERT_TRUE(r) << r.feil();
  EXPECT_TRUE(krypto::like(maskinen()->nokkel, pakkenokkel_));
  // The unreadable file is set aside like a replaced key, not deleted.
  EXPECT_EQ(pseudonym::nokkelring_erstattet(mappe_)->size(), 1u);
}

TEST_F(Nokkelpakkebruk, AWrongCodeChangesNothingAnywhere) {
  gi_maskinen(egen_, meta(Rolle::eier));
  const std::string pakke = pakke_med(pakkenokkel_, "Pakkeetaten");
  tilbudt_pakke_sett(pakke);
  // Differs from kode in the last character alone. The package still waits afterwards, so the user
  // can try again with the right code.
  EXPECT_EQ(nokkelpakke_ta_i_bruk(mappe_, "ABCD-EFGH-JKMP", std::nullopt, std::nullopt).feil(), "Koden stemmer ikke.");
  EXPECT_EQ(tilbudt_pakke(), pakke);
  EXPECT_TRUE(krypto::like(maskinen()->nokkel, egen_));
  EXPECT_TRUE(pseudonym::nokkelring_liste(mappe_).empty());
}

TEST_F(Nokkelpakkebruk, TakingIntoUseTheOfferedOrPastedPackage) {
  gi_maskinen(egen_, meta(Rolle::eier));
  const std::string pakke = pakke_med(pakkenokkel_, "Pakkeetaten");
  // A paste of blanks counts as no paste. Nothing is offered either, so the message asks for a
  // package, while text without one gets its own message below.
  EXPECT_EQ(nokkelpakke_ta_i_bruk(mappe_, kode, std::string(" \n\t "), std::nullopt).feil(),
            "Ingen nøkkelpakke venter. Lim inn lenken eller pakken først.");
  EXPECT_EQ(nokkelpakke_ta_i_bruk(mappe_, kode, std::string("hei"), std::nullopt).feil(),
            "Teksten har ingen nøkkelpakke fra Vuzuv.");
  EXPECT_FALSE(nokkelpakke_ventende(mappe_));

  // Offered: waiting as this machine's key, then taken and the slot emptied.
  std::string varslet;
  // The package is picked out of the surrounding text, and both the callback and the return value
  // carry the organisation's name, before any code has been given.
  EXPECT_EQ(nokkelpakke_tilby("Klikk: https://x.no/#" + pakke + " takk", [&](const std::string& v) { varslet = v; }),
            "Pakkeetaten");
  EXPECT_EQ(varslet, "Pakkeetaten");
  EXPECT_EQ(nokkelpakke_ventende(mappe_), (poster::Ventende{"Pakkeetaten", "lenke", false}));
  // Without pasted text the offered package is used, and success empties the slot.
  auto status = nokkelpakke_ta_i_bruk(mappe_, kode, std::nullopt, std::nullopt);
  ASSERT_TRUE(status) << status.feil();
  EXPECT_EQ(status->rolle, Rolle::medlem);
  EXPECT_EQ(status->virksomhet, "Pakkeetaten");
  EXPECT_FALSE(status->pakke);
  EXPECT_FALSE(tilbudt_pakke());

  // A member offered his own key's package sees it as a collaboration offer.
  tilbudt_pakke_sett(pakke);
  EXPECT_EQ(nokkelpakke_ventende(mappe_), (poster::Ventende{"Pakkeetaten", "lenke", true}));
  // A refusal keeps the offer. The same package with no choice then succeeds, as the key is
  // already here, and that success clears it.
  EXPECT_EQ(nokkelpakke_ta_i_bruk(mappe_, kode, std::nullopt, poster::Som::samarbeid).feil(),
            "Det er nøkkelen denne maskinen bruker selv.");
  EXPECT_EQ(tilbudt_pakke(), pakke);
  ASSERT_TRUE(nokkelpakke_ta_i_bruk(mappe_, kode, std::nullopt, std::nullopt));
  EXPECT_FALSE(tilbudt_pakke());

  // Another organisation's package, pasted: beside, once.
  const auto annen = krypto::tilfeldige(32);
  const std::string samarbeid = pakke_med(annen, "Nabokommunen");
  // The package sits inside a sentence with a full stop right after it, which must not be read as
  // part of it.
  auto lagt = nokkelpakke_ta_i_bruk(mappe_, kode, "Se her: " + samarbeid + ".", poster::Som::samarbeid);
  ASSERT_TRUE(lagt) << lagt.feil();
  ASSERT_EQ(lagt->samarbeid.size(), 1u);
  EXPECT_EQ(lagt->samarbeid[0].virksomhet, "Nabokommunen");
  // Asking outright to add a key that is already in the ring is an error, unlike the automatic
  // choice further down.
  EXPECT_EQ(nokkelpakke_ta_i_bruk(mappe_, kode, samarbeid, poster::Som::samarbeid).feil(),
            "Nøkkelen til Nabokommunen er alt lagt til her.");
  // Offered again, it no longer waits; with the automatic choice it answers the status.
  tilbudt_pakke_sett(samarbeid);
  EXPECT_FALSE(nokkelpakke_ventende(mappe_));
  EXPECT_TRUE(nokkelpakke_ta_i_bruk(mappe_, kode, samarbeid, std::nullopt));
  EXPECT_FALSE(tilbudt_pakke());
}

// velg_kandidat picks which package to show as waiting. The offered link comes before the IT
// package, and one that cannot be read or whose key is already here gives way to the next.
TEST_F(Nokkelpakkebruk, TheWaitingPackageAmongOfferedAndIt) {
  const std::string lenke = pakke_med(pakkenokkel_, "Lenkeetaten");
  const std::string it = pakke_med(krypto::tilfeldige(32), "IT-etaten");
  const std::optional<std::string> ingen;
  auto fra = [](const std::optional<Kandidat>& k) { return k ? k->fra : std::string("ingen"); };
  std::optional<pseudonym::Nokkel> uten;
  EXPECT_EQ(fra(velg_kandidat(uten, lenke, it)), "lenke");
  EXPECT_EQ(fra(velg_kandidat(uten, std::string("VUZUV-NØKKELPAKKE-1.x.y"), it)), "it");
  EXPECT_EQ(fra(velg_kandidat(uten, ingen, ingen)), "ingen");

  // Builds a key in memory, so role and key can be varied without writing to the key folder.
  auto med = [&](const krypto::Bytes& n, Rolle r) {
    return std::optional<pseudonym::Nokkel>(pseudonym::Nokkel{krypto::Hemmelighet(n), meta(r, "X")});
  };
  EXPECT_EQ(fra(velg_kandidat(med(egen_, Rolle::eier), ingen, it)), "it");
  // An owner already holding the offered key: the IT package is next.
  EXPECT_EQ(fra(velg_kandidat(med(pakkenokkel_, Rolle::eier), lenke, it)), "it");
  // A key officer and a member already have a key to keep, so neither the link nor the IT package
  // is picked for them, even though both hold other keys.
  EXPECT_EQ(fra(velg_kandidat(med(egen_, Rolle::ansvarlig), lenke, it)), "ingen");
  EXPECT_EQ(fra(velg_kandidat(med(egen_, Rolle::medlem), lenke, it)), "ingen");
}

// The IT package at start, from a folder only root can change.
class ItPakke : public Nokkelpakkebruk {
 protected:
  void SetUp() override {
    // The skip returns before the base SetUp and before it_ is set. TearDown runs all the same,
    // which is why it checks for an empty it_ before removing anything.
    if (::geteuid() != 0) GTEST_SKIP() << "trenger root: mappa må være roots";
    Nokkelpakkebruk::SetUp();
    // mkdtemp writes the finished name into this buffer, so it has to be a writable array and not
    // a string literal.
    char mal[] = "/tmp/vuzuv-it-XXXXXX";
    it_ = ::mkdtemp(mal);
    ::chmod(it_.c_str(), 0755);
  }
  void TearDown() override {
    std::error_code ec;
    if (!it_.empty()) fs::remove_all(it_, ec);
    Nokkelpakkebruk::TearDown();
  }
  void legg_fil(const std::string& innhold, mode_t modus = 0644) {
    const std::string fil = it_ + "/" + IT_PAKKE;
    // Removing the old file first gives the new one root as owner again; writing over it would
    // keep the owner and mode set by an earlier step. The mode is set after writing because the
    // umask can take bits away at creation.
    fs::remove(fil);
    std::ofstream(fil, std::ios::binary) << innhold;
    ::chmod(fil.c_str(), modus);
  }
  // Runs the start step against the temporary folder. No value means there was nothing to report,
  // otherwise it is the line to show.
  std::optional<std::string> start(const std::string& k = kode) { return nokkelpakke_fra_it_med(k, it_, mappe_); }
  std::string it_;
};

TEST_F(ItPakke, AppliedAtFirstStartSilentAfterAndRefusedWhereItMustBe) {
  // A missing file is the ordinary case on machines without an IT package and must stay silent.
  EXPECT_EQ(start(), std::nullopt);  // no file: nothing said
  const std::string pakke = pakke_med(pakkenokkel_, "IT-etaten");
  legg_fil("Fra: it@etaten.no\nHer er nøkkelen:\n" + pakke + "\nHilsen IT\n");
  EXPECT_EQ(start(), "nøkkelpakken fra IT er tatt i bruk");
  EXPECT_EQ(maskinen()->meta, meta(Rolle::medlem, "IT-etaten"));
  // The second start finds the same file, but the key is already installed, so there is nothing to
  // tell.
  EXPECT_EQ(start(), std::nullopt);
  // What nokkel_status shows: nothing waits once the key is here.
  EXPECT_FALSE(velg_kandidat(maskinen(), std::nullopt, nokkelpakke_it_les(it_).tekst));

  // Others than root may change the file: refused, never waiting.
  legg_fil(pakke, 0666);
  EXPECT_EQ(start(), "nøkkelpakken fra IT ble ikke tatt i bruk: fila kan endres av andre enn administratoren.");
  EXPECT_TRUE(nokkelpakke_it_les(it_).usikker);
  EXPECT_FALSE(nokkelpakke_it_les(it_).tekst);
  legg_fil(pakke);
  ::chown((it_ + "/" + IT_PAKKE).c_str(), 4242, 4242);
  // The mode is 0644 again, but the owner is no longer root and can change the file, so ownership
  // alone is enough to refuse it.
  EXPECT_TRUE(nokkelpakke_it_les(it_).usikker);

  // Too large, or not UTF-8: never waiting, nothing said.
  legg_fil(pakke + std::string(IT_PAKKE_MAKS + 1 - pakke.size(), ' '));
  // The padding makes the file exactly IT_PAKKE_MAKS + 1 bytes, one over the limit. The last step
  // pads to IT_PAKKE_MAKS itself, which is still read.
  EXPECT_FALSE(nokkelpakke_it_les(it_).tekst);
  legg_fil(pakke + "\n\xff\n");
  // The byte 0xff never occurs in UTF-8, so the whole text is turned down although the package in
  // it is intact.
  EXPECT_FALSE(nokkelpakke_it_les(it_).tekst);
  EXPECT_EQ(start(), std::nullopt);
  legg_fil(pakke + std::string(IT_PAKKE_MAKS - pakke.size(), ' '));
  EXPECT_TRUE(nokkelpakke_it_les(it_).tekst);
}

TEST_F(ItPakke, AKeyOfficerKeepsHisKeyAndAWrongCodeIsReported) {
  gi_maskinen(egen_, meta(Rolle::ansvarlig, "Egen etat"));
  legg_fil(pakke_med(pakkenokkel_, "IT-etaten"));
  // The refusal from nokkelpakke_bruk is passed on behind a fixed opening, so this text has to
  // follow the wording in the decision table.
  EXPECT_EQ(start(), "nøkkelpakken fra IT ble ikke tatt i bruk: Denne maskinen er nøkkelansvarlig for Egen etat. "
                     "Nøkkelen her byttes ikke.");
  EXPECT_TRUE(krypto::like(maskinen()->nokkel, egen_));
  EXPECT_TRUE(pseudonym::nokkelring_liste(mappe_).empty());

  // Takes away the officer's key so that his role no longer stops the package and the code is what
  // fails. The IT file is still in its own folder.
  fs::remove_all(mappe_);
  fs::create_directories(mappe_);
  EXPECT_EQ(start("ABCD-EFGH-JKMP"), "nøkkelpakken fra IT ble ikke tatt i bruk: Koden stemmer ikke.");
  EXPECT_FALSE(maskinen());
}

}  // namespace

namespace {

// Walks through the conditions one at a time: a key, the officer's role, the right passphrase and
// a name. Each step satisfies one more, so the message shows which condition stopped it.
TEST(Nokkelpakkelaging, OnlyTheKeyOfficerWithHisPassphraseAndANameMakesOne) {
  testhjelp::Datamappe d;
  const fs::path mappe = *pseudonym::pseudonym_mappe();
  const std::string frase = "ansvarliges lange frase";
  EXPECT_EQ(nokkelpakke_lag(mappe, frase).feil(), "Det finnes ingen nøkkel her.");
  const auto nokkel = krypto::tilfeldige(32);
  // A default Meta does not make the machine a key officer. virksomhet_opprett does that below,
  // and ties the key to the passphrase.
  ASSERT_TRUE(pseudonym::pseudonymnokkel_installer(mappe, nokkel, Meta{}));
  EXPECT_EQ(nokkelpakke_lag(mappe, frase).feil(), "Bare den nøkkelansvarlige kan dele nøkkelen.");
  ASSERT_TRUE(virksomhet::virksomhet_opprett(mappe, "Etaten", frase));
  EXPECT_EQ(nokkelpakke_lag(mappe, "en annen lang frase").feil(), "Feil passordfrase.");

  auto laget = nokkelpakke_lag(mappe, frase);
  ASSERT_TRUE(laget) << laget.feil();
  // Three groups of four characters and two hyphens: 3 x 4 + 2 = 14, the same shape as kode.
  EXPECT_EQ(laget->kode.size(), 14u);
  // Opening with the returned code shows that code and package belong together and that the
  // machine's own key went in.
  auto apnet = nokkelpakke_apne(laget->pakke, laget->kode);
  ASSERT_TRUE(apnet);
  EXPECT_TRUE(krypto::like(apnet->nokkel, nokkel));
  EXPECT_EQ(apnet->hode.nokkelId, *nokkel_id(nokkel));
  // The cost written in the header is the full one, not the low figures the other tests seal with.
  EXPECT_EQ(apnet->hode.kdf.minneKib, 65536u);
  EXPECT_EQ(apnet->hode.kdf.runder, 3u);

  // A key officer whose Meta lost the name shares nothing.
  auto uten_navn = (*pseudonym::pseudonymnokkel_les(mappe))->meta;
  // An empty name is refused just like a failed role check. The role and the passphrase are still
  // right here, so the name is the only thing that can stop it.
  uten_navn.virksomhet = "";
  ASSERT_TRUE(pseudonym::pseudonymnokkel_bytt_meta(mappe, uten_navn));
  EXPECT_EQ(nokkelpakke_lag(mappe, frase).feil(), "Virksomheten mangler navn.");
  // A member never shares.
  ASSERT_TRUE(pseudonym::pseudonymnokkel_bytt_meta(mappe, meta(Rolle::medlem, "Etaten")));
  // The passphrase is the one that worked before, so the role alone decides.
  EXPECT_EQ(nokkelpakke_lag(mappe, frase).feil(), "Bare den nøkkelansvarlige kan dele nøkkelen.");
}

}  // namespace
