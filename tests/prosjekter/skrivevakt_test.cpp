#include "prosjekter/skrivevakt.hpp"

#include <gtest/gtest.h>

#include "grunn/base64.hpp"

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hjelp.hpp"
#include "prosjekter/kopimapper.hpp"
#include "prosjekter/prosjekter.hpp"
#include "plattform/mapper.hpp"

using namespace vuzuv;
using namespace vuzuv::skrivevakt;
using vuzuv::prosjekttest::Tempmappe;
namespace fs = std::filesystem;

namespace {

const std::string finnes_alt = " finnes alt i kopimappen; to kopier fikk samme navn, og den første er beholdt";
const std::string endret = " ligger alt i kopimappen og er endret etter at Vuzuv laget den, så den er ikke byttet ut";

struct Skrivevakt : ::testing::Test {
  Tempmappe tmp;
  std::string kilde = tmp / "Rapport";
  std::string mappe;
  void SetUp() override {
    fs::create_directories(kilde);
    mappe = svar(kopimapper::lag_eksportmappe(kilde, std::nullopt, std::nullopt)).verdi;
  }
  poster::Kopimerke merke() const { return *kopimapper::kopimerke_les(prosjekttest::les(fs::path(mappe) / ".vuzuv")); }
};

}  // namespace

TEST_F(Skrivevakt, NyFilOgErstatningForerMerket) {
  ASSERT_TRUE(svar(write_text_file(mappe + "/sub/a.txt", "en")).ok);
  ASSERT_TRUE(svar(write_text_file(mappe + "/b.txt", "to")).ok);
  auto m = merke();
  EXPECT_EQ(m.versjon, 1u);
  EXPECT_FALSE(m.prosjekt);
  ASSERT_EQ(m.filer.size(), 2u);
  EXPECT_EQ(m.filer.begin()->first, "b.txt");
  // SHA-256 of "en".
  EXPECT_EQ(m.filer.at("sub/a.txt"), "dbd3a49d0d906b4ed9216b73330d2fb080ef2f758c12f3885068222e5e17151c");
  EXPECT_EQ(m.filer.at("b.txt").size(), 64u);

  // A second write replaces the host's own file and records the new digest.
  const std::string før = m.filer.at("b.txt");
  ASSERT_TRUE(svar(write_text_file(mappe + "/b.txt", "tre")).ok);
  EXPECT_EQ(prosjekttest::les(fs::path(mappe) / "b.txt"), "tre");
  EXPECT_NE(merke().filer.at("b.txt"), før);
  for (const auto& e : fs::directory_iterator(mappe)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();

  // Edited by hand in between: kept.
  prosjekttest::skriv(fs::path(mappe) / "b.txt", "brukerens");
  EXPECT_EQ(svar(write_text_file(mappe + "/b.txt", "fire")).feiltekst(), "b.txt" + endret);
  EXPECT_EQ(prosjekttest::les(fs::path(mappe) / "b.txt"), "brukerens");

  // There before the host wrote anything: never replaced.
  prosjekttest::skriv(fs::path(mappe) / "fremmed.txt", "x");
  EXPECT_EQ(svar(write_text_file(mappe + "/fremmed.txt", "y")).feiltekst(), "fremmed.txt" + endret);

  EXPECT_EQ(svar(write_text_file(mappe + "/.vuzuv", "{}")).feiltekst(), "Det navnet er Vuzuvs eget.");
  EXPECT_TRUE(svar(write_text_file(mappe + "/sub/.vuzuv", "vanlig fil")).ok);
}

TEST_F(Skrivevakt, BareEgneMapper) {
  const std::string utenfor = "Vuzuv skriver bare i sin egen eksportmappe, ikke til ";
  for (const std::string& sti : {kilde + "/a.txt", mappe, mappe + "/../x.txt", mappe + "/./x.txt", mappe + "/sub./x.txt",
                                 mappe + "/x.txt ", std::string("relativ/x.txt"), tmp / "Rapport-klar2/x.txt"})
    EXPECT_EQ(svar(write_text_file(sti, "x")).feiltekst(), utenfor + sti + ".") << sti;
  EXPECT_FALSE(fs::exists(fs::path(kilde) / "a.txt"));

  // The ror folder is written and replaced freely, with no copy folder involved.
  const std::string ror = (plattform::app_datamappe() / "ror").string();
  ASSERT_TRUE(svar(write_text_file(ror + "/bok.json", "1")).ok);
  ASSERT_TRUE(svar(write_text_file(ror + "/bok.json", "2")).ok);
  EXPECT_EQ(prosjekttest::les(fs::path(ror) / "bok.json"), "2");
  EXPECT_EQ(svar(write_text_file(ror + "/../x", "1")).feiltekst(), utenfor + ror + "/../x.");
}

TEST_F(Skrivevakt, PlantedeLenkerFolgesAldri) {
  const fs::path utenfor = tmp / "utenfor";
  prosjekttest::skriv(utenfor / "offer.txt", "urørt");
  fs::create_directory_symlink(utenfor, fs::path(mappe) / "lenkemappe");
  fs::create_symlink(utenfor / "offer.txt", fs::path(mappe) / "lenkefil.txt");
  fs::create_symlink(utenfor / "ny.txt", fs::path(mappe) / "dinglende.txt");

  EXPECT_FALSE(svar(write_text_file(mappe + "/lenkemappe/offer.txt", "x")).ok);
  EXPECT_FALSE(svar(write_text_file(mappe + "/lenkemappe/ny.txt", "x")).ok);
  EXPECT_FALSE(svar(write_text_file(mappe + "/lenkefil.txt", "x")).ok);
  EXPECT_FALSE(svar(write_text_file(mappe + "/dinglende.txt", "x")).ok);
  EXPECT_EQ(prosjekttest::les(utenfor / "offer.txt"), "urørt");
  EXPECT_FALSE(fs::exists(utenfor / "ny.txt"));

  // A listed file swapped for a link is not followed either.
  ASSERT_TRUE(svar(write_text_file(mappe + "/c.txt", "c")).ok);
  fs::remove(fs::path(mappe) / "c.txt");
  fs::create_symlink(utenfor / "offer.txt", fs::path(mappe) / "c.txt");
  EXPECT_FALSE(svar(write_text_file(mappe + "/c.txt", "c")).ok);
  EXPECT_EQ(prosjekttest::les(utenfor / "offer.txt"), "urørt");

  // The copy folder itself replaced by a link.
  const std::string mappe2 = svar(kopimapper::lag_eksportmappe(kilde, std::nullopt, std::nullopt)).verdi;
  fs::remove(mappe2);
  fs::create_directory_symlink(utenfor, mappe2);
  EXPECT_FALSE(svar(write_text_file(mappe2 + "/offer.txt", "x")).ok);
  EXPECT_FALSE(svar(write_text_file(mappe2 + "/ny2.txt", "x")).ok);
  EXPECT_EQ(prosjekttest::les(utenfor / "offer.txt"), "urørt");
  EXPECT_FALSE(fs::exists(utenfor / "ny2.txt"));
}

TEST_F(Skrivevakt, GjenbruktMappeErstatterEgneUendredeFiler) {
  ASSERT_TRUE(svar(write_text_file(mappe + "/a.txt", "gammel")).ok);
  ASSERT_TRUE(svar(kopimapper::merk_kopimappe(mappe, "prosjekt")).ok);
  prosjekttest::skriv(fs::path(mappe) / "bruker.txt", "min");
  ASSERT_TRUE(svar(kopimapper::gjenbruk_eksportmappe(mappe, kilde, "prosjekt")).ok);
  EXPECT_TRUE(svar(write_text_file(mappe + "/a.txt", "ny")).ok);
  EXPECT_EQ(prosjekttest::les(fs::path(mappe) / "a.txt"), "ny");
  EXPECT_EQ(svar(write_text_file(mappe + "/bruker.txt", "x")).feiltekst(), "bruker.txt" + endret);
  EXPECT_EQ(merke().prosjekt, "prosjekt");
}

TEST_F(Skrivevakt, Base64) {
  struct Tilfelle {
    const char* inn;
    const char* feil;  // null: decodes
  } tilfeller[] = {
      {"aGVp", nullptr}, {"aGk=", nullptr}, {"aA==", nullptr}, {"", nullptr},
      {"aG!p", "Ugyldig Base64: tegnet «!» på plass 2."},
      {"aGk", "Ugyldig Base64: lengden 3 går ikke opp i 4."},
      {"aGVpa", "Ugyldig Base64: lengden 5 går ikke opp i 4."},
      {"aGl=", "Ugyldig Base64: det siste tegnet «l» har biter til overs."},
      {"aGk==", "Ugyldig Base64: lengden 5 går ikke opp i 4."},
  };
  for (const auto& t : tilfeller) {
    const auto s = base64::les_tekst(t.inn);
    if (t.feil == nullptr)
      EXPECT_TRUE(s.ok()) << t.inn;
    else
      EXPECT_EQ(s.feil(), t.feil) << t.inn;
  }
  ASSERT_TRUE(base64::les_tekst("aGk=").ok());
  EXPECT_EQ(*base64::les_tekst("aGk="), "hi");
  EXPECT_EQ(svar(write_file_b64(mappe + "/d.bin", "aG!p")).feiltekst(), "Ugyldig data: Ugyldig Base64: tegnet «!» på plass 2.");
  EXPECT_FALSE(fs::exists(fs::path(mappe) / "d.bin"));
  ASSERT_TRUE(svar(write_file_b64(mappe + "/d.bin", "aGk=")).ok);
  EXPECT_EQ(prosjekttest::les(fs::path(mappe) / "d.bin"), "hi");
}

TEST_F(Skrivevakt, Arbeidsmapper) {
  const std::string a = svar(lag_arbeidsmappe()).verdi;
  const std::string b = svar(lag_arbeidsmappe()).verdi;
  EXPECT_NE(a, b);
  EXPECT_EQ(fs::path(a).parent_path(), plattform::kjoretidsmappe());
  EXPECT_EQ(fs::status(a).permissions() & fs::perms::all, fs::perms::owner_all);
  ASSERT_TRUE(svar(write_text_file(a + "/x.txt", "1")).ok);
  EXPECT_EQ(svar(write_text_file(a + "/x.txt", "2")).feiltekst(), "x.txt" + finnes_alt);
  EXPECT_EQ(prosjekttest::les(fs::path(a) / "x.txt"), "1");

  // Released out of order: the next folder never reuses a name still held.
  ASSERT_TRUE(svar(slipp_arbeidsmappe(a)).ok);
  EXPECT_FALSE(fs::exists(a));
  const std::string c = svar(lag_arbeidsmappe()).verdi;
  EXPECT_NE(c, b);
  EXPECT_TRUE(fs::exists(b));
  EXPECT_EQ(svar(slipp_arbeidsmappe(a)).feiltekst(), "Ikke en av Vuzuvs arbeidsmapper.");
  EXPECT_FALSE(svar(write_text_file(a + "/y.txt", "1")).ok);
  EXPECT_FALSE(fs::exists(a));
  EXPECT_EQ(svar(slipp_arbeidsmappe(mappe)).feiltekst(), "Ikke en av Vuzuvs arbeidsmapper.");
  EXPECT_TRUE(fs::exists(mappe));

  // A folder planted under the next name is skipped, never adopted.
  const std::string pid = std::to_string(::getpid());
  for (int n = 1; n < 50; ++n) fs::create_directories(plattform::kjoretidsmappe() / ("vuzuv-arbeid-" + pid + "-" + std::to_string(n)));
  const std::string d = svar(lag_arbeidsmappe()).verdi;
  EXPECT_TRUE(fs::is_empty(d));
  slipp_arbeidsmappe(b), slipp_arbeidsmappe(c), slipp_arbeidsmappe(d);
}

// A copy never lands where a file can run at the next login: not through a
// link planted in a shared folder, not in the configuration folders even when
// the home folder itself is the chosen source.
TEST_F(Skrivevakt, LeggVedSidenFolgerIngenLenkeOgSkriverIkkeIOppsettet) {
  const fs::path config = tmp.sti / "hjem" / ".config";
  const fs::path autostart = config / "autostart";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  prosjekttest::skriv(autostart / "brev.txt", "autostart");
  const fs::path delt = tmp.sti / "delt";
  prosjekttest::skriv(delt / "brev.txt", "delt");
  fs::create_directory_symlink(autostart, delt / "lenke");
  kopimapper::kilde_valgt(delt.string());
  kopimapper::kilde_valgt((tmp.sti / "hjem").string());
  const std::string arbeid = svar(lag_arbeidsmappe()).verdi;
  int nr = 0;
  // A refused copy stays in the work folder: each try writes its own.
  const auto legg = [&](const fs::path& original) {
    const std::string kopi = arbeid + "/brev" + std::to_string(++nr) + ".txt";
    EXPECT_TRUE(svar(write_text_file(kopi, "[Desktop Entry]\nExec=noe")).ok);
    return svar(legg_ved_siden(kopi, original.string(), std::nullopt, std::nullopt)).feiltekst();
  };
  EXPECT_EQ(legg(delt / "lenke" / "brev.txt"), "Vuzuv skriver ikke i " + (delt / "lenke").string() + ": veien dit går gjennom en lenke.");
  const std::string oppsett = "Vuzuv legger ikke filer i oppsettmappene dine (" + autostart.string() +
                              "): der kan en fil styre hva som starter neste gang du logger inn.";
  EXPECT_EQ(legg(autostart / "brev.txt"), oppsett);
  EXPECT_EQ(fs::directory_iterator(autostart)->path().filename(), "brev.txt");
  EXPECT_EQ(std::distance(fs::directory_iterator(autostart), fs::directory_iterator()), 1);
  // The copy folder's place is checked the same way.
  EXPECT_EQ(svar(kopimapper::lag_eksportmappe((autostart / "brev.txt").string(), std::nullopt, std::nullopt)).feiltekst(), oppsett);
  EXPECT_EQ(svar(kopimapper::lag_eksportmappe((delt / "lenke" / "brev.txt").string(), std::nullopt, std::nullopt)).feiltekst(),
            "Vuzuv skriver ikke i " + (delt / "lenke").string() + ": veien dit går gjennom en lenke.");
  // Beside a document in the shared folder itself all is as before.
  EXPECT_TRUE(svar(write_text_file(arbeid + "/brev.txt", "kopi")).ok);
  EXPECT_EQ(svar(legg_ved_siden(arbeid + "/brev.txt", (delt / "brev.txt").string(), std::nullopt, std::nullopt)).verdi,
            (delt / "brev (Vuzuv).txt").string());
  ::unsetenv("XDG_CONFIG_HOME");
}

// A copy and what is restored beside it get no more access than their original.
TEST_F(Skrivevakt, KopienFarIkkeMerTilgangEnnOriginalen) {
  const mode_t u = ::umask(0);
  ::umask(u);
  ::chmod(tmp.sti.c_str(), 0755);
  const fs::path privat = tmp.sti / "privat";
  prosjekttest::skriv(privat / "helse.txt", "h");
  ::chmod(privat.c_str(), 0755);
  ::chmod((privat / "helse.txt").c_str(), 0640);
  ASSERT_TRUE(svar(write_text_file(mappe + "/helse.txt", "kopi", (privat / "helse.txt").string())).ok);
  struct stat st{};
  ASSERT_EQ(::stat((fs::path(mappe) / "helse.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u & ~u);
  // A folder above that others cannot pass leaves them nothing, though the file is open.
  ::chmod((privat / "helse.txt").c_str(), 0644);
  ::chmod(privat.c_str(), 0750);
  ASSERT_TRUE(svar(write_file_b64(mappe + "/b.txt", "aGk=", (privat / "helse.txt").string())).ok);
  ASSERT_EQ(::stat((fs::path(mappe) / "b.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0007, 0u);
  // The copy folder of a source others cannot read is closed to them.
  const std::string lukket = svar(kopimapper::lag_eksportmappe(privat.string(), std::nullopt, std::nullopt)).verdi;
  ASSERT_EQ(::stat(lukket.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0077, 0050u & ~u);
}

TEST_F(Skrivevakt, LeggVedSiden) {
  const fs::path docs = tmp / "Docs";
  prosjekttest::skriv(docs / "rapport.docx", "original");
  prosjekttest::skriv(docs / ".profil", "p");
  prosjekttest::skriv(docs / "uten", "u");
  kopimapper::kilde_valgt(docs.string());
  // The same source chosen again leaves the stored list as it is.
  const fs::path liste = plattform::app_datamappe() / "valgte-kilder.json";
  const auto inode = [&] { struct stat st{}; return ::stat(liste.c_str(), &st) == 0 ? st.st_ino : 0; };
  const auto forste = inode();
  ASSERT_NE(forste, 0u);
  kopimapper::kilde_valgt(docs.string());
  EXPECT_EQ(inode(), forste);

  const std::string orig = (docs / "rapport.docx").string();
  ASSERT_TRUE(svar(write_text_file(mappe + "/rapport.docx", "kopi1")).ok);
  EXPECT_EQ(svar(legg_ved_siden(mappe + "/rapport.docx", orig, std::nullopt, std::nullopt)).verdi, (docs / "rapport (Vuzuv).docx").string());
  EXPECT_FALSE(fs::exists(fs::path(mappe) / "rapport.docx"));
  // The marker still lists it, so the name can be written anew.
  ASSERT_TRUE(svar(write_text_file(mappe + "/rapport.docx", "kopi2")).ok);
  EXPECT_EQ(svar(legg_ved_siden(mappe + "/rapport.docx", orig, "Vuzuv", std::nullopt)).verdi, (docs / "rapport (Vuzuv 2).docx").string());
  EXPECT_EQ(prosjekttest::les(docs / "rapport (Vuzuv).docx"), "kopi1");
  EXPECT_EQ(prosjekttest::les(docs / "rapport (Vuzuv 2).docx"), "kopi2");

  const std::string arbeid = svar(lag_arbeidsmappe()).verdi;
  ASSERT_TRUE(svar(write_text_file(arbeid + "/gjenopprettet.pdf", "pdf")).ok);
  EXPECT_EQ(svar(legg_ved_siden(arbeid + "/gjenopprettet.pdf", orig, "tilbakeført", std::string("  Søknad "))).verdi,
            (docs / "Søknad (tilbakeført).pdf").string());
  ASSERT_TRUE(svar(write_text_file(arbeid + "/uten", "x")).ok);
  EXPECT_EQ(svar(legg_ved_siden(arbeid + "/uten", (docs / "uten").string(), std::nullopt, std::string("   "))).verdi, (docs / "uten (Vuzuv)").string());
  ASSERT_TRUE(svar(write_text_file(arbeid + "/p", "x")).ok);
  EXPECT_EQ(svar(legg_ved_siden(arbeid + "/p", (docs / ".profil").string(), std::nullopt, std::nullopt)).verdi, (docs / ".profil (Vuzuv)").string());

  // A kind the page picks freely is refused; the source must be one the user chose.
  ASSERT_TRUE(svar(write_text_file(arbeid + "/oppdatering.desktop", "[Desktop Entry]")).ok);
  EXPECT_EQ(svar(legg_ved_siden(arbeid + "/oppdatering.desktop", orig, std::nullopt, std::nullopt)).feiltekst(),
            "Kopien må være en dokumenttype Vuzuv leser, ikke «.desktop».");
  EXPECT_FALSE(fs::exists(docs / "rapport (Vuzuv).desktop"));
  const fs::path autostart = fs::path(tmp / "config") / "autostart";
  prosjekttest::skriv(autostart / "a.txt", "a");
  ASSERT_TRUE(svar(write_text_file(arbeid + "/a.txt", "x")).ok);
  EXPECT_EQ(svar(legg_ved_siden(arbeid + "/a.txt", (autostart / "a.txt").string(), std::nullopt, std::nullopt)).feiltekst(),
            "Finner ikke " + (autostart / "a.txt").string());

  ASSERT_TRUE(svar(write_text_file(arbeid + "/k.txt", "x")).ok);
  const std::string k = arbeid + "/k.txt";
  EXPECT_EQ(svar(legg_ved_siden(k, orig, "vuzuv", std::nullopt)).feiltekst(), "Ukjent merke «vuzuv».");
  EXPECT_EQ(svar(legg_ved_siden(k, orig, "Tilbakeført", std::nullopt)).feiltekst(), "Ukjent merke «Tilbakeført».");
  for (const char* s : {"../x", "a\\b", "a/b", "..", "."})
    EXPECT_EQ(svar(legg_ved_siden(k, orig, std::nullopt, std::string(s))).feiltekst(), "Navnet kan ikke være en sti.") << s;
  EXPECT_EQ(svar(legg_ved_siden(k, orig, std::nullopt, std::string("a\0b", 3))).feiltekst(), "Navnet kan ikke være en sti.");
  EXPECT_EQ(svar(legg_ved_siden(kilde + "/x", orig, std::nullopt, std::nullopt)).feiltekst(), "Kopien ligger ikke i Vuzuvs kopimappe.");
  EXPECT_EQ(svar(legg_ved_siden(arbeid + "/mangler", orig, std::nullopt, std::nullopt)).feiltekst(), "Kopien ligger ikke i Vuzuvs kopimappe.");
  const std::string ror = (plattform::app_datamappe() / "ror").string();
  ASSERT_TRUE(svar(write_text_file(ror + "/bok", "x")).ok);
  EXPECT_EQ(svar(legg_ved_siden(ror + "/bok", orig, std::nullopt, std::nullopt)).feiltekst(), "Kopien ligger ikke i Vuzuvs kopimappe.");
  EXPECT_EQ(svar(legg_ved_siden(k, (docs / "borte.docx").string(), std::nullopt, std::nullopt)).feiltekst(), "Finner ikke " + (docs / "borte.docx").string());
  EXPECT_EQ(svar(legg_ved_siden(k, docs.string(), std::nullopt, std::nullopt)).feiltekst(), "Finner ikke " + docs.string());
  // A document outside every listed source is not a place to lay copies.
  prosjekttest::skriv(tmp / "annet/brev.txt", "b");
  EXPECT_EQ(svar(legg_ved_siden(k, tmp / "annet/brev.txt", std::nullopt, std::nullopt)).feiltekst(), "Finner ikke " + tmp / "annet/brev.txt");
  EXPECT_TRUE(fs::exists(k));
  // A link planted where the copy lies is not read.
  fs::create_symlink(docs / "rapport.docx", fs::path(arbeid) / "lenke.docx");
  EXPECT_EQ(svar(legg_ved_siden(arbeid + "/lenke.docx", orig, std::nullopt, std::nullopt)).feiltekst(), "Kopien ligger ikke i Vuzuvs kopimappe.");
  slipp_arbeidsmappe(arbeid);
}

// A writer killed at any moment leaves each name either absent or whole: the
// project file, the marker and every copy.
TEST_F(Skrivevakt, DreptSkriverEtterlaterAldriHalveFiler) {
  const std::string rot = tmp / "prosjekter";
  prosjekter::prosjekter_rot_sett(rot);
  const std::string A(300'000, 'A'), B(300'000, 'B');
  std::mt19937 tilfeldig(7);
  for (int runde = 0; runde < 25; ++runde) {
    pid_t barn = ::fork();
    if (barn == 0) {
      for (int i = 0;; ++i) {
        prosjekter::prosjekt_skriv("drapsprosjekt", "meta", i % 2 ? A : B);
        write_text_file(mappe + "/fast.txt", i % 2 ? A : B);
        write_text_file(mappe + "/r" + std::to_string(runde) + "-" + std::to_string(i) + ".txt", A);
      }
    }
    ::usleep(std::uniform_int_distribution<int>(0, 30'000)(tilfeldig));
    ::kill(barn, SIGKILL);
    ::waitpid(barn, nullptr, 0);

    const auto meta = svar(prosjekter::prosjekt_les("drapsprosjekt", "meta"));
    ASSERT_TRUE(meta.ok);
    if (!meta.verdi.is_null()) EXPECT_TRUE(meta.verdi == A || meta.verdi == B) << runde;
    for (const auto& e : fs::directory_iterator(mappe)) {
      const std::string navn = e.path().filename().string();
      if (navn == ".vuzuv") {
        EXPECT_TRUE(kopimapper::kopimerke_les(prosjekttest::les(e.path()))) << runde;
      } else if (navn[0] != '.') {
        const std::string innhold = prosjekttest::les(e.path());
        EXPECT_TRUE(innhold == A || innhold == B) << navn << " " << innhold.size();
      }
    }
  }
}

namespace {
std::string b64(std::string_view s) {
  return base64::skriv({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
}
}  // namespace

// A copy written in parts: laid in place whole, with its digest in the marker, only when it is finished; parts
// out of order and parts of a copy never begun are refused; a dropped copy leaves nothing.
TEST_F(Skrivevakt, KopiIDelerLeggesPaPlassForstNarDenErFerdig) {
  const std::string maal = mappe + "/stor.txt";
  ASSERT_TRUE(svar(kopidel_skriv(maal, b64("en "), 0)).ok);
  ASSERT_TRUE(svar(kopidel_skriv(maal, b64("to"), 3)).ok);
  EXPECT_FALSE(fs::exists(maal));
  auto lest = kopidel_les(maal, 1, 4);
  ASSERT_TRUE(lest);
  EXPECT_EQ(*lest, "n to");
  ASSERT_TRUE(svar(kopidel_fullfor(maal, std::nullopt)).ok);
  EXPECT_EQ(prosjekttest::les(maal), "en to");
  // The marker knows it as the host's own, so a later run may replace it.
  EXPECT_EQ(merke().filer.at("stor.txt").size(), 64u);

  EXPECT_FALSE(kopidel_skriv(maal, b64("x"), 5));
  ASSERT_TRUE(svar(kopidel_skriv(maal, b64("tre"), 0)).ok);
  EXPECT_FALSE(kopidel_skriv(maal, b64("x"), 7));
  // Out of order, the copy is dropped: nothing of it can be finished.
  EXPECT_FALSE(kopidel_fullfor(maal, std::nullopt));
  ASSERT_TRUE(svar(kopidel_skriv(maal, b64("tre"), 0)).ok);
  ASSERT_TRUE(svar(kopidel_forkast(maal)).ok);
  EXPECT_FALSE(kopidel_les(maal, 0, 1));
  EXPECT_EQ(prosjekttest::les(maal), "en to");

  // Outside the copy folders nothing is laid, however it was written.
  const std::string ute = tmp / "ute.txt";
  ASSERT_TRUE(svar(kopidel_skriv(ute, b64("hei"), 0)).ok);
  EXPECT_FALSE(kopidel_fullfor(ute, std::nullopt));
  EXPECT_FALSE(fs::exists(ute));
}
