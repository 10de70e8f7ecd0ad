// Key files: format, limits, export with its read-back check, import, preview.
#include "pseudonym/nokkelfiler.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "../felles/nokler.hpp"
#include "grunn/base64.hpp"
#include "pseudonym/nokkellager.hpp"
#include "pseudonym/undernokler.hpp"

using namespace vuzuv;
using namespace vuzuv::pseudonym;
using ipc::Json;
using testhjelp::ring;
namespace fs = std::filesystem;

namespace {

// 64 KiB of memory, one round and one lane, the numbers that FormatAndRoundTrip expects to find in
// the header.
const Nokkelfilkost billig{64, 1, 1};
// 13 characters, one above the least length of 12.
const std::string passfrase = "tolv tegn her";

// Reads in binary, so that comparisons see the exact bytes. A file that cannot be opened gives an
// empty string, not an error.
std::string les(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}
// Replaces the content of an existing file. The temporary stream closes at the end of the
// statement, so the next line can read what was written.
void skriv(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// The id that belongs to a key of 32 equal bytes. The result is used unchecked, which the right
// length allows.
std::string id_av(std::uint8_t b) { return (*pseudonymnokkel_underkoder(krypto::Bytes(32, b)))->id; }

// Replaces the n-th line (from 0) of a key file text.
std::string med_linje(const std::string& tekst, int n, const std::string& ny) {
  // A line counts when a newline ends it, so text after the last newline would be dropped.
  std::vector<std::string> linjer;
  std::size_t a = 0;
  for (std::size_t b; (b = tekst.find('\n', a)) != std::string::npos; a = b + 1) linjer.push_back(tekst.substr(a, b - a));
  // n must be the number of an existing line; there is no check here.
  linjer[n] = ny;
  // Each line gets its newline back, so the untouched lines of a key file keep their exact bytes.
  std::string ut;
  for (const auto& l : linjer) ut += l + "\n";
  return ut;
}

}  // namespace

TEST(Nokkelfil, FormatAndRoundTrip) {
  Meta m;
  m.rolle = Rolle::ansvarlig;
  m.virksomhet = "Kommunen";
  // Once without a Meta and once with one, because the absence must also survive the round trip
  // and not turn into a default Meta.
  for (const auto& meta : {std::optional<Meta>(), std::optional<Meta>(m)}) {
    auto tekst = nokkelfil_lag(krypto::Bytes(32, 5), meta, id_av(5), "2026-12-15", passfrase, billig);
    ASSERT_TRUE(tekst) << tekst.feil();
    // The start is compared as raw text, which pins the first line, the order of the fields and
    // the spacing of the JSON. A search from position 0 that returns 0 means "starts with".
    EXPECT_EQ(tekst->rfind("VUZUV-NØKKELFIL-1\n{\"kdf\":{\"navn\":\"argon2id\",\"minneKib\":64,\"runder\":1,\"parallell\":1,"
                           "\"salt\":\"",
                           0),
              0u);
    EXPECT_EQ(tekst->back(), '\n');
    auto apnet = nokkelfil_dekrypter(*tekst, passfrase);
    ASSERT_TRUE(apnet) << apnet.feil();
    EXPECT_EQ(apnet->innhold.nokkel, base64::skriv(krypto::Bytes(32, 5)));
    EXPECT_EQ(apnet->innhold.meta, meta);
    EXPECT_EQ(apnet->hode.nokkelId, id_av(5));
    EXPECT_EQ(apnet->hode.laget, "2026-12-15");
  }
}

TEST(Nokkelfil, PassphraseLengthCountsCharacters) {
  // "ællevetegn!" is 11 characters but 12 bytes in UTF-8, so a count of bytes would let it
  // through.
  EXPECT_EQ(nokkelfil_lag(krypto::Bytes(32, 1), {}, "X", "d", "ællevetegn!", billig).feil(),
            "Passordfrasen må være minst 12 tegn.");
  // Exactly 12 characters, in 24 bytes. The id "X" passes too: the id is not compared with the key
  // when a file is made, only on import and export.
  EXPECT_TRUE(nokkelfil_lag(krypto::Bytes(32, 1), {}, "X", "d", "æøåæøåæøåæøå", billig));
  EXPECT_EQ(nokkelfil_lag(krypto::Bytes(16, 1), {}, "X", "d", passfrase, billig).feil(),
            "Pseudonymnøkkelen har feil lengde.");
}

TEST(Nokkelfil, ChangedFilesDoNotOpen) {
  // One good file is made, and each case below changes one thing in it or in the passphrase.
  const auto tekst = *nokkelfil_lag(krypto::Bytes(32, 5), {}, id_av(5), "2026-12-15", passfrase, billig);
  const auto hode = *nokkelfil_hode_les(tekst);
  std::string linje2 = tekst.substr(tekst.find('\n') + 1);
  linje2 = linje2.substr(0, linje2.find('\n'));
  std::string endret2 = linje2;
  // The new date has the same length and the JSON stays valid, so the change shows only because
  // the header is bound to the sealed content.
  endret2.replace(endret2.find("2026-12-15"), 10, "2026-12-16");
  // What follows hodetekst is the third line. Its newline is taken off because med_linje puts one
  // back.
  std::string linje3 = tekst.substr(hode.hodetekst.size());
  linje3.pop_back();
  std::string endret3 = linje3;
  // Another letter of the Base64 alphabet keeps the line decodable. The answer must then be the
  // one for a failed opening, not the one for damage.
  endret3[3] = endret3[3] == 'A' ? 'B' : 'A';
  std::string crlf;
  for (char c : tekst) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  struct Tilfelle {
    std::string tekst, pass, ventet;
  };
  // Three kinds of answer: a wrong first line, also one ending in CR, means no key file; a part
  // that cannot be parsed means damage; and parts that parse but do not verify get the same
  // sentence as a wrong passphrase, since the two cannot be told apart.
  const Tilfelle tilfeller[] = {
      {med_linje(tekst, 0, "VUZUV-NØKKELFIL-2"), passfrase, "Filen er ikke en nøkkelfil fra Vuzuv."},
      {crlf, passfrase, "Filen er ikke en nøkkelfil fra Vuzuv."},
      {med_linje(tekst, 1, endret2), passfrase, "Feil passordfrase, eller nøkkelfilen er endret."},
      {med_linje(tekst, 1, "{}"), passfrase, "Nøkkelfilen er skadet."},
      {med_linje(tekst, 2, endret3), passfrase, "Feil passordfrase, eller nøkkelfilen er endret."},
      {med_linje(tekst, 2, "ikke base64"), passfrase, "Nøkkelfilen er skadet."},
      {tekst, "feil passordfrase", "Feil passordfrase, eller nøkkelfilen er endret."},
  };
  for (const auto& t : tilfeller) EXPECT_EQ(nokkelfil_dekrypter(t.tekst, t.pass).feil(), t.ventet) << t.tekst;
}

TEST(Nokkelfil, CostsAreBoundedBeforeAnyWork) {
  struct Tilfelle {
    std::string navn;
    std::uint32_t m, t, p;
    const char* ventet;
  };
  const char* urimelig = "Nøkkelfilen ber om urimelige innstillinger og åpnes ikke.";
  // The values lie just outside the limits: 0 and 21 rounds, 0 and 17 lanes, and 1048577 KiB, one
  // above 1 GiB. Argon2 needs 8 KiB for each lane, so 7 is too little for one lane, and 100 is too
  // little for 16 lanes, which need 128. An unknown method has a text of its own.
  const Tilfelle tilfeller[] = {
      {"argon2id", 64, 0, 1, urimelig},  {"argon2id", 64, 21, 1, urimelig},   {"argon2id", 64, 1, 0, urimelig},
      {"argon2id", 64, 1, 17, urimelig}, {"argon2id", 7, 1, 1, urimelig},     {"argon2id", 100, 1, 16, urimelig},
      {"argon2id", 1048577, 1, 1, urimelig},
      {"scrypt", 64, 1, 1, "Nøkkelfilen bruker en metode denne versjonen av Vuzuv ikke kjenner."},
  };
  for (const auto& t : tilfeller) {
    // The salt is well formed, so the name or the cost is the only thing left to refuse.
    poster::Kdf k{t.navn, t.m, t.t, t.p, base64::skriv(krypto::Bytes(16, 0))};
    EXPECT_EQ(nokkelfil_utled_nokkel(passfrase, k).feil(), t.ventet) << t.m << " " << t.t << " " << t.p;
  }
  poster::Kdf salt{"argon2id", 64, 1, 1, "ikke base64"};
  EXPECT_EQ(nokkelfil_utled_nokkel(passfrase, salt).feil(), "Nøkkelfilen er skadet.");
  poster::Kdf kort{"argon2id", 64, 1, 1, base64::skriv(krypto::Bytes(4, 0))};
  // Four bytes decode without trouble. Here the refusal comes from Argon2 itself, which wants at
  // least 8, and its own words follow the prefix.
  EXPECT_EQ(nokkelfil_utled_nokkel(passfrase, kort).feil(), "Argon2 feilet: Salt is too short");
}

TEST(Nokkelfil, ExportImportAndPreviewThroughTheCommands) {
  testhjelp::Datamappe d;
  // In an empty data folder this call makes the first key. Without it the export would answer that
  // there is no key.
  auto id = ring("kodenokkel_id").verdi.get<std::string>();
  const fs::path sti = d.rot() / "min nøkkel.txt";
  auto eks = ring("pseudonym_eksporter",
                  {{"passfrase", passfrase}, {"nokkelId", id}, {"laget", "2026-12-15"}, {"sti", sti.string()}});
  ASSERT_TRUE(eks.ok) << eks.feiltekst();
  // The export changes the ending .txt to its own and returns the path it really wrote, so callers
  // must use the answer and not the path they sent.
  const fs::path skrevet = d.rot() / "min nøkkel.zurezerorav";
  EXPECT_EQ(eks.verdi.get<std::string>(), skrevet.string());
  EXPECT_FALSE(fs::exists(sti));
  const std::string innhold = les(skrevet);
  EXPECT_EQ(innhold.find("\"meta\""), std::string::npos);

  // Never over an existing file.
  auto igjen = ring("pseudonym_eksporter",
                    {{"passfrase", passfrase}, {"nokkelId", id}, {"laget", "x"}, {"sti", skrevet.string()}});
  EXPECT_EQ(igjen.feiltekst(), feil_finnes_fra_for);
  EXPECT_EQ(les(skrevet), innhold);

  // The preview needs no passphrase: the id and the date stand in the readable header.
  EXPECT_EQ(ring("pseudonym_nokkelfil_hode", {{"sti", skrevet.string()}}).verdi,
            Json({{"nokkelId", id}, {"laget", "2026-12-15"}}));

  // The same key: nothing replaced.
  auto samme = ring("pseudonym_importer_fil", {{"sti", skrevet.string()}, {"passfrase", passfrase}});
  ASSERT_TRUE(samme.ok) << samme.feiltekst();
  EXPECT_EQ(samme.verdi, Json({{"nokkelId", id}, {"samme", true}, {"flyttet", nullptr}, {"rolle", "eier"}}));

  // On another machine: a different key is replaced and kept.
  testhjelp::Datamappe annen;
  // Asking for the id gives this folder a key of its own, so that the import has something to
  // replace.
  const auto egen = ring("kodenokkel_id").verdi;
  auto ny = ring("pseudonym_importer_fil", {{"sti", skrevet.string()}, {"passfrase", passfrase}});
  ASSERT_TRUE(ny.ok) << ny.feiltekst();
  EXPECT_FALSE(ny.verdi["samme"].get<bool>());
  // flyttet names the folder that now holds the old key file. Its id then shows up among the
  // earlier ones, while the imported key is the current one.
  EXPECT_TRUE(fs::exists(fs::path(ny.verdi["flyttet"].get<std::string>()) / "nokkel.dpapi"));
  EXPECT_EQ(ring("kodenokkel_id").verdi, id);
  EXPECT_EQ(ring("kodenokkel_tidligere_id").verdi, Json::array({egen}));
  EXPECT_EQ(ring("pseudonym_importer_fil", {{"sti", skrevet.string()}, {"passfrase", "feil feil feil"}}).feiltekst(),
            "Feil passordfrase, eller nøkkelfilen er endret.");
}

TEST(Nokkelfil, ImportBringsAnOrganisationMetaOnlyOverTheDefault) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, krypto::Bytes(32, 8), Meta{}));
  Meta m;
  m.rolle = Rolle::ansvarlig;
  m.virksomhet = "Kommunen";
  const fs::path fil = d.rot() / "k.zurezerorav";
  skriv(fil, *nokkelfil_lag(krypto::Bytes(32, 8), m, id_av(8), "d", passfrase, billig));
  auto r = pseudonym_importer_fil(mappe, fil, passfrase);
  ASSERT_TRUE(r) << r.feil();
  // The key is the same, so nothing is moved aside, but the Meta in the file still replaces the
  // default one. It is read back from the store below, to show that it was saved and not just
  // returned.
  EXPECT_TRUE(r->samme);
  EXPECT_EQ(r->rolle, Rolle::ansvarlig);
  EXPECT_EQ((*pseudonymnokkel_les(mappe))->meta, m);

  // A file whose id is not its key's is refused; so is any file over a member's key.
  const fs::path feil_id = d.rot() / "feil.zurezerorav";
  // Making this file succeeds, with key 9 under the id of key 8. The import has to work out the id
  // from the key and compare.
  skriv(feil_id, *nokkelfil_lag(krypto::Bytes(32, 9), {}, id_av(8), "d", passfrase, billig));
  EXPECT_EQ(pseudonym_importer_fil(mappe, feil_id, passfrase).feil(),
            "Nøkkelfilen er skadet: nøkkelen stemmer ikke med ID-en i filen.");
  Meta medlem;
  medlem.rolle = Rolle::medlem;
  ASSERT_TRUE(pseudonymnokkel_bytt_meta(mappe, medlem));
  // The file holds the very key that is stored, and it is refused all the same: the role of member
  // decides.
  EXPECT_EQ(pseudonym_importer_fil(mappe, fil, passfrase).feil(), feil_medlem);
}

TEST(Nokkelfil, AFileThatFailsItsReadBackIsRemoved) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, krypto::Bytes(32, 3), Meta{}));
  // The hook changes one bit of the key read back from the new file, so the comparison with the
  // real key must fail.
  testkontroll() = [](krypto::Hemmelighet& k) { k.data()[0] ^= 1; };
  const fs::path sti = d.rot() / "k.zurezerorav";
  auto r = pseudonymnokkel_eksporter(mappe, passfrase, id_av(3), "d", sti, std::nullopt, billig);
  // The hook is shared by the whole process and must be cleared before the next export.
  testkontroll() = nullptr;
  EXPECT_EQ(r.feil(), "Nøkkelfilen ble ikke riktig ved kontroll. Prøv igjen.");
  EXPECT_FALSE(fs::exists(sti));
  // The same path works now. An export does not write over an existing file, so this also needs
  // the failed one to be gone.
  EXPECT_TRUE(pseudonymnokkel_eksporter(mappe, passfrase, id_av(3), "d", sti, std::nullopt, billig));
}

TEST(Nokkelfil, FileReadingLimits) {
  testhjelp::Datamappe d;
  const fs::path stor = d.rot() / "stor.zurezerorav";
  // One byte more than 64 KiB.
  skriv(stor, std::string(65537, 'a'));
  EXPECT_EQ(ring("pseudonym_nokkelfil_hode", {{"sti", stor.string()}}).feiltekst(),
            "Filen er for stor til å være en nøkkelfil fra Vuzuv.");
  const fs::path binaer = d.rot() / "b.zurezerorav";
  // The first line is right, but the bytes after it are not UTF-8, which is enough to say that
  // this is no key file.
  skriv(binaer, "VUZUV-NØKKELFIL-1\n\xff\xfe\n");
  EXPECT_EQ(ring("pseudonym_nokkelfil_hode", {{"sti", binaer.string()}}).feiltekst(),
            "Filen er ikke en nøkkelfil fra Vuzuv.");
  // With no key stored, that is the answer, before the id "x" is compared with anything.
  EXPECT_EQ(ring("pseudonym_eksporter",
                 {{"passfrase", passfrase}, {"nokkelId", "x"}, {"laget", "x"}, {"sti", (d.rot() / "x").string()}})
                .feiltekst(),
            "Det finnes ingen pseudonymnøkkel å eksportere ennå.");
}

TEST(Nokkelfil, AFileThisUserCannotReadSaysSoInTheSystemsWords) {
  // A folder every user may pass through, so that only the file itself is closed.
  char mal[] = "/tmp/vuzuv-nokkelfil-XXXXXX";
  // mkdtemp writes the finished name into mal, which must therefore be a writable array. The
  // folder starts with access for its owner alone, hence the chmod below.
  ASSERT_NE(::mkdtemp(mal), nullptr);
  const fs::path mappe = mal;
  ::chmod(mappe.c_str(), 0711);
  const fs::path sti = mappe / "kari.zurezerorav";
  skriv(sti, "VUZUV-NØKKELFIL-1\n{}\n");
  ::chmod(sti.c_str(), 0600);
  // Root reads every file: the reading runs as another user in a child.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) std::_Exit(2);
        if (::geteuid() != 0) ::chmod(sti.c_str(), 0);
        auto r = nokkelfil_les_tekst(sti);
        std::fprintf(stderr, "[%s]", r ? "lest" : r.feil().c_str());
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "^\\[Kunne ikke lese .*: Du har ikke tilgang\\.\\]$");
  // The folder lies outside the test's data folder, so it is removed here.
  fs::remove_all(mappe);
}

TEST(Nokkelfil, AnExportUnderAnotherIdWritesNoFile) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, krypto::Bytes(32, 3), Meta{}));
  const fs::path sti = d.rot() / "k.zurezerorav";
  // The id of another key, an empty one and one that is no id at all get the same refusal.
  for (const std::string& id : std::vector<std::string>{id_av(4), "", "x"}) {
    auto r = ring("pseudonym_eksporter",
                  {{"passfrase", passfrase}, {"nokkelId", id}, {"laget", "d"}, {"sti", sti.string()}});
    EXPECT_EQ(r.feiltekst(), "Nøkkel-ID-en stemmer ikke med nøkkelen i bruk. Åpne «Nøkkel» på nytt og prøv igjen.");
    EXPECT_FALSE(fs::exists(sti));
  }
  // What is written under the right id opens with the import's checks.
  ASSERT_TRUE(pseudonymnokkel_eksporter(mappe, passfrase, id_av(3), "d", sti, std::nullopt, billig));
  auto apnet = nokkelfil_dekrypter(les(sti), passfrase);
  ASSERT_TRUE(apnet);
  // Opening the file and taking the key out of it are two steps, and the second can fail on its
  // own.
  auto nokkel = nokkelfil_nokkel(*apnet);
  ASSERT_TRUE(nokkel) << nokkel.feil();
  EXPECT_TRUE(krypto::like(*nokkel, krypto::Bytes(32, 3)));
}

TEST(Nokkelfil, APipeOrLinkAtAKeyPathIsRefusedAtOnce) {
  testhjelp::Datamappe d;
  const fs::path ror = d.rot() / "ror.zurezerorav";
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
  // would hang the test.
  ASSERT_EQ(::mkfifo(ror.c_str(), 0600), 0);
  EXPECT_EQ(ring("pseudonym_nokkelfil_hode", {{"sti", ror.string()}}).feiltekst(), "Filen er ikke en nøkkelfil fra Vuzuv.");
  // A device that never ends: reading until the end of the file would not return.
  EXPECT_EQ(ring("pseudonym_nokkelfil_hode", {{"sti", "/dev/zero"}}).feiltekst(), "Filen er ikke en nøkkelfil fra Vuzuv.");
  // A pipe in place of the stored key: the store answers instead of hanging.
  auto mappe = *pseudonym_mappe();
  ASSERT_EQ(::mkfifo((mappe / "nokkel.dpapi").c_str(), 0600), 0);
  EXPECT_FALSE(pseudonymnokkel_les(mappe));
  // The pipe must go first, since a link cannot be made over an existing name.
  fs::remove(mappe / "nokkel.dpapi");
  fs::create_symlink(ror, mappe / "nokkel.dpapi");
  EXPECT_FALSE(pseudonymnokkel_les(mappe));
}
