/*
 * Runs the folder backup code against real files: sealing single files, checking relative paths,
 * handling the key file, and making, listing, restoring and deleting whole backups. Most tests
 * build a Kilde, which writes a small source tree, backs it up with lag() and restores it with
 * gjenopprett(), then compare the two trees as maps from path to content. Between those steps they
 * alter files in the backup folder directly, so they depend on the on-disk layout: nokkel.bin
 * beside one folder per id, each with info.json, navn.morvakopi and numbered files under filer.
 * Errors are matched as exact text, so rewording a message breaks tests here. The last test forks
 * children and kills them to check that half-done work never shows.
 */
#include "sikkerhetskopier/sikkerhetskopier.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <chrono>
#include <random>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../felles/nokler.hpp"
#include "grunn/base64.hpp"
#include "plattform/forsegling.hpp"
#include "plattform/mapper.hpp"

namespace vuzuv {
namespace {

namespace fs = std::filesystem;
namespace sk = sikkerhetskopier;
using testhjelp::Datamappe;

// Gives an empty string when the file cannot be opened, so a comparison with non-empty text also
// proves that the file exists.
std::string les(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Replaces any earlier content and makes missing parents first. The temporary stream closes at the
// end of the statement, so the bytes are in the file before the caller's next line reads it.
void skriv(const fs::path& p, std::string_view b) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// Reads two digits at a time, so "6d61" gives "ma". Writing the bound as i + 1 < size drops an odd
// last digit and avoids unsigned wrap-around on an empty string.
std::string fra_hex(std::string_view h) {
  std::string ut;
  for (std::size_t i = 0; i + 1 < h.size(); i += 2) ut += static_cast<char>(std::stoi(std::string(h.substr(i, 2)), nullptr, 16));
  return ut;
}

// Collects standard output only and discards the exit status. A command that fails to start gives
// an empty string, so callers must check what they got back.
std::string kjor(const std::string& kommando) {
  std::string ut;
  FILE* p = ::popen(kommando.c_str(), "r");
  char buf[4096];
  for (std::size_t n; p && (n = std::fread(buf, 1, sizeof buf, p)) > 0;) ut.append(buf, n);
  if (p) ::pclose(p);
  return ut;
}

// Every regular file under the folder: relative path (bytes) → content.
std::map<std::string, std::string> innhold(const fs::path& rot) {
  std::map<std::string, std::string> ut;
  // Empty folders leave no entry, so two equal maps say nothing about them. A missing root throws,
  // unlike in navn_i.
  for (const auto& e : fs::recursive_directory_iterator(rot))
    if (e.is_regular_file()) ut[e.path().lexically_relative(rot).string()] = les(e.path());
  return ut;
}

// Passing an error_code makes a missing folder give an empty list instead of an exception. Names
// starting with a dot are included, which the kill test relies on, and sorting is needed because
// directory order is unspecified.
std::vector<std::string> navn_i(const fs::path& mappe) {
  std::vector<std::string> ut;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(mappe, ec)) ut.push_back(e.path().filename().string());
  std::sort(ut.begin(), ut.end());
  return ut;
}

// A source folder with three small files under a parent of its own.
struct Kilde {
  // Must stay above rot: members are initialised in declaration order, and rot is built from data.
  Datamappe data;
  fs::path rot = data.rot() / "arkiv" / "Prosjekt";
  // The order matters: a file's place in this list, counted from 1, is its number in the backup,
  // so under/b.txt becomes filer/2.morvakopi.
  std::vector<std::string> filer{"a.txt", "under/b.txt", "under/dypere/c.bin"};
  Kilde() {
    skriv(rot / "a.txt", "første");
    skriv(rot / "under/b.txt", "andre fil");
    skriv(rot / "under/dypere/c.bin", std::string(3000, '\x07'));
  }
  fs::path mappe() const { return data.app() / "sikkerhetskopier"; }
  // A failure is recorded without stopping the test, and the caller then gets an empty record with
  // an empty id.
  poster::Sikkerhetskopi lag() {
    auto s = sk::sikkerhetskopi_lag(rot.string(), filer);
    EXPECT_TRUE(s) << s.feil();
    return s ? *s : poster::Sikkerhetskopi{};
  }
  // The last argument is the folder used when the source's parent is gone. It is not created here,
  // so tests that end up there make it first.
  Resultat<std::string> gjenopprett(const std::string& id) {
    return sk::sikkerhetskopi_gjenopprett_ta(mappe().string(), id, (data.rot() / "skrivebord").string());
  }
};

TEST(Sikkerhetskopifil, FormatOgManipulering) {
  const auto nokkel = krypto::tilfeldige(32);
  auto tom = sk::sikkerhetskopi_krypter_fil(nokkel, "a/b.txt", {});
  ASSERT_TRUE(tom);
  // Sealing adds 40 bytes: the 12-byte marker checked below, and 28 bytes for nonce and tag. An
  // empty file is therefore exactly 40 bytes and must still open.
  EXPECT_EQ(tom->size(), 40u);
  EXPECT_EQ(std::string(tom->begin(), tom->begin() + 12), "VUZUV-KOPI-1");
  EXPECT_TRUE(sk::sikkerhetskopi_dekrypter_fil(nokkel, "a/b.txt", *tom));

  const std::string tekst = "innhold med personopplysninger";
  auto a = sk::sikkerhetskopi_krypter_fil(nokkel, "a/b.txt", krypto::som_bytes(tekst));
  auto b = sk::sikkerhetskopi_krypter_fil(nokkel, "a/b.txt", krypto::som_bytes(tekst));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), tekst.size() + 40);
  // Same key, path and text, yet different bytes: each call has to draw a new nonce.
  EXPECT_NE(*a, *b);
  auto klar = sk::sikkerhetskopi_dekrypter_fil(nokkel, "a/b.txt", *b);
  ASSERT_TRUE(klar);
  EXPECT_EQ(std::string(klar->data(), klar->data() + klar->size()), tekst);

  // One way to spoil a sealed file. navn is the path given when opening; it defaults to the one
  // used when sealing, and changing it shows that the path is authenticated along with the
  // content.
  struct Tilfelle {
    const char* hva;
    std::function<void(krypto::Bytes&)> endre;
    std::string navn = "a/b.txt";
  };
  // The lengths sit just below two limits: 39 is one byte short of an empty sealed file, and 11 is
  // one short of the marker, so the marker check must not read past the end.
  const std::vector<Tilfelle> tilfeller{
      {"magi", [](auto& x) { x[3] ^= 1; }},
      {"nonce", [](auto& x) { x[15] ^= 0x80; }},
      {"tekst", [](auto& x) { x[30] ^= 1; }},
      {"tag", [](auto& x) { x.back() ^= 1; }},
      {"39 bytes", [](auto& x) { x.resize(39); }},
      {"11 bytes", [](auto& x) { x.resize(11); }},
      {"annen sti", [](auto&) {}, "a/c.txt"},
      {"annen nøkkel", [&](auto& x) { x = *sk::sikkerhetskopi_krypter_fil(krypto::tilfeldige(32), "a/b.txt", krypto::som_bytes(tekst)); }},
  };
  for (const auto& t : tilfeller) {
    // Each case starts from a fresh copy, so the changes do not add up.
    auto x = *a;
    t.endre(x);
    auto r = sk::sikkerhetskopi_dekrypter_fil(nokkel, t.navn, x);
    EXPECT_FALSE(r) << t.hva;
    // The message is the same whatever the cause and names the path asked for, so the case with
    // another path reports a/c.txt.
    EXPECT_EQ(r.feil(), t.navn + " i sikkerhetskopien er skadet eller endret.") << t.hva;
  }
  // Doubled and trailing slashes disappear from the displayed path. On the next line the lone byte
  // E6 is not valid UTF-8 and comes out as EF BF BD, the replacement character.
  EXPECT_EQ(sk::sikkerhetskopi_stitekst("rapporter//2024/mai.docx/"), "rapporter/2024/mai.docx");
  EXPECT_EQ(sk::sikkerhetskopi_stitekst("\xe6rlig.txt"), "\xef\xbf\xbdrlig.txt");
}

TEST(Sikkerhetskopifil, RelativeStier) {
  // The last entry needs its explicit length of 3; without it the string would end at the NUL and
  // become the valid path "a".
  for (const std::string& feil : std::vector<std::string>{"", "/etc/passwd", "../x", "a/../b", "./a", ".", "a/..", std::string("a\0b", 3)}) {
    auto r = sk::sikkerhetskopi_relativ_sti(feil);
    EXPECT_FALSE(r) << feil;
    EXPECT_EQ(r.feil(), "Ugyldig filsti: " + feil);
  }
  // A "." is dropped inside a path though it is refused at the start. Backslash and colon are
  // ordinary characters, so "a\b.txt" stays one component.
  const std::vector<std::pair<std::string, std::vector<std::string>>> gode{
      {"a//b", {"a", "b"}}, {"a/b/", {"a", "b"}}, {"a/./b", {"a", "b"}}, {"a\\b.txt", {"a\\b.txt"}}, {"C:x", {"C:x"}}};
  for (const auto& [sti, deler] : gode) {
    auto r = sk::sikkerhetskopi_relativ_sti(sti);
    ASSERT_TRUE(r) << sti;
    EXPECT_EQ(*r, deler) << sti;
  }
}

TEST(Sikkerhetskopinokkel, Tabell) {
  Datamappe data;
  const std::string mappe = *sk::sikkerhetskopi_mappe();
  const fs::path fil = fs::path(mappe) / "nokkel.bin";
  // The mask leaves out the set-id and sticky bits; of the remaining bits, only the owner's may be
  // set.
  EXPECT_EQ(fs::status(mappe).permissions() & fs::perms::all, fs::perms::owner_all);

  // Missing: only making makes one, and the next call reads the same.
  EXPECT_FALSE(sk::sikkerhetskopi_nokkel_om_finnes(mappe));
  EXPECT_FALSE(fs::exists(fil));
  auto ny = sk::sikkerhetskopi_nokkel(mappe);
  ASSERT_TRUE(ny) << ny.feil();
  EXPECT_EQ(ny->size(), 32u);
  auto igjen = sk::sikkerhetskopi_nokkel(mappe);
  ASSERT_TRUE(igjen);
  EXPECT_TRUE(krypto::like(*ny, *igjen));
  EXPECT_TRUE(sk::sikkerhetskopi_nokkel_om_finnes(mappe));
  // Kept so the loop below can show that a bad key file was not put back to, or swapped for, a
  // working one.
  const std::string ekte = les(fil);

  struct Tilfelle {
    const char* hva;
    std::function<std::string()> innhold;
    std::string feil;
  };
  // Random bytes and another user's seal both fail to open, while 31 sealed bytes open but have
  // the wrong length for a key and get their own error. The contents are lambdas so that the
  // switch to another user happens when the case runs, and is undone before the key is read.
  const std::vector<Tilfelle> tilfeller{
      {"tilfeldige bytes", [] { auto b = krypto::tilfeldige(80); return std::string(b.begin(), b.end()); }, sk::feil_las_opp},
      {"31 bytes forseglet", [] { auto b = *plattform::dpapi_beskytt(krypto::tilfeldige(31)); return std::string(b.begin(), b.end()); },
       sk::feil_skadet_nokkel},
      {"en annen brukers", [&] {
         data.bli_annen_bruker();
         auto b = *plattform::dpapi_beskytt(krypto::tilfeldige(32));
         data.bli_meg_igjen();
         return std::string(b.begin(), b.end());
       }, sk::feil_las_opp},
  };
  for (const auto& t : tilfeller) {
    skriv(fil, t.innhold());
    auto r = sk::sikkerhetskopi_nokkel(mappe);
    EXPECT_FALSE(r) << t.hva;
    EXPECT_EQ(r.feil(), t.feil) << t.hva;
    EXPECT_FALSE(sk::sikkerhetskopi_nokkel_om_finnes(mappe)) << t.hva;
    // A file that does not open is never replaced.
    EXPECT_NE(les(fil), ekte) << t.hva;
  }

  // An unreadable file is not a missing one.
  fs::remove(fil);
  // A folder with the key's name exists but cannot be read as a file. Treating that as "missing"
  // would lead to making a new key, so the read error has to come through instead.
  fs::create_directory(fil);
  auto r = sk::sikkerhetskopi_nokkel(mappe);
  EXPECT_EQ(r.feil(), "Kunne ikke lese nokkel.bin: Det er en mappe, ikke en fil.");
}

TEST(Sikkerhetskopinokkel, ForsteNokkelKappløp) {
  Datamappe data;
  const std::string mappe = *sk::sikkerhetskopi_mappe();
  *plattform::dpapi_beskytt(krypto::tilfeldige(1));  // the master key exists before the children fork
  // Six callers ask for a key while none exists. Each returns a plain copy of the bytes, or
  // nullopt on failure, so the answers can be compared.
  auto svar = testhjelp::samtidig(6, [&]() -> std::optional<krypto::Bytes> {
    auto k = sk::sikkerhetskopi_nokkel(mappe);
    if (!k) return std::nullopt;
    return krypto::Bytes(k->data(), k->data() + k->size());
  });
  ASSERT_EQ(svar.size(), 6u);
  for (const auto& s : svar) EXPECT_EQ(s, svar[0]);
  // The agreed key must also be the stored one, since a backup sealed with any other could not be
  // opened later. This also catches six equal failures, which the loop above would accept.
  auto lagret = sk::sikkerhetskopi_nokkel(mappe);
  EXPECT_EQ(krypto::Bytes(lagret->data(), lagret->data() + 32), svar[0]);
}

TEST(Sikkerhetskopi, LagListeGjenopprettSlett) {
  Kilde k;
  const auto s = k.lag();
  EXPECT_EQ(s.filer, 3u);
  // Counts bytes, not letters: "første" is 7 bytes in UTF-8, so the sum is 7 + 9 + 3000 = 3016.
  EXPECT_EQ(s.bytes, std::string("første").size() + 9 + 3000);
  EXPECT_EQ(s.navn, "Prosjekt");
  EXPECT_EQ(s.kilde, k.rot.string());
  EXPECT_TRUE(s.kryptert);
  EXPECT_FALSE(s.skjult);

  // Nothing on disk names the source.
  const fs::path kopi = k.mappe() / s.id;
  // Parsing the file without the key gives an empty name and source, with the real ones sealed in
  // skjult. The record that lag() returned has them filled in and no skjult.
  auto info = poster::sikkerhetskopi_fra_json(les(kopi / "info.json"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->navn, "");
  EXPECT_EQ(info->kilde, "");
  EXPECT_TRUE(info->skjult);
  EXPECT_EQ(info->id, s.id);
  for (const auto& e : fs::recursive_directory_iterator(kopi))
    for (const char* n : {"a.txt", "under", "b.txt", "dypere", "c.bin", "Prosjekt"})
      EXPECT_EQ(e.path().filename().string().find(n), std::string::npos) << e.path();
  // The third file in the list: 3000 bytes of content plus the 40 that sealing adds.
  EXPECT_EQ(fs::file_size(kopi / "filer" / "3.morvakopi"), 3040u);

  auto liste = sk::sikkerhetskopi_liste();
  ASSERT_TRUE(liste);
  ASSERT_EQ(liste->size(), 1u);
  // Listing opens the sealed part with the key, so the result equals what was returned when the
  // backup was made.
  EXPECT_EQ((*liste)[0], s);

  // Beside the source, again with a number, and the source untouched.
  const auto foer = innhold(k.rot);
  auto g = k.gjenopprett(s.id);
  ASSERT_TRUE(g) << g.feil();
  EXPECT_EQ(*g, (k.rot.parent_path() / "Prosjekt (gjenopprettet)").string());
  EXPECT_EQ(innhold(*g), foer);
  auto g2 = k.gjenopprett(s.id);
  ASSERT_TRUE(g2);
  EXPECT_EQ(*g2, (k.rot.parent_path() / "Prosjekt (gjenopprettet) 2").string());
  EXPECT_EQ(innhold(k.rot), foer);
  // The exact list also shows that the restores left no temporary folder behind.
  EXPECT_EQ(navn_i(k.rot.parent_path()),
            (std::vector<std::string>{"Prosjekt", "Prosjekt (gjenopprettet)", "Prosjekt (gjenopprettet) 2"}));

  // The parent gone: the desktop.
  fs::create_directories(k.data.rot() / "skrivebord");
  // Moves the source and both restored folders away, so the parent of the recorded source path no
  // longer exists.
  fs::rename(k.data.rot() / "arkiv", k.data.rot() / "flyttet");
  auto g3 = k.gjenopprett(s.id);
  ASSERT_TRUE(g3) << g3.feil();
  EXPECT_EQ(*g3, (k.data.rot() / "skrivebord" / "Prosjekt (gjenopprettet)").string());

  // Without the key, listing shows the generic name and makes no key.
  fs::rename(k.mappe() / "nokkel.bin", k.data.rot() / "nokkel.bin");
  liste = sk::sikkerhetskopi_liste();
  ASSERT_EQ(liste->size(), 1u);
  EXPECT_EQ((*liste)[0].navn, "Sikkerhetskopi");
  EXPECT_EQ((*liste)[0].kilde, "");
  EXPECT_FALSE(fs::exists(k.mappe() / "nokkel.bin"));
  // Put back because the final check expects the key file to remain after the last backup is
  // deleted.
  fs::rename(k.data.rot() / "nokkel.bin", k.mappe() / "nokkel.bin");

  // Ids must be plain digits of limited length: the list tries an empty one, a letter, a sign, 25
  // digits and a path that would leave the backup folder.
  for (const char* id : {"", "12a", "-1", "1234567890123456789012345", "../x"}) {
    EXPECT_EQ(sk::sikkerhetskopi_slett(id).feil(), sk::feil_ugyldig_id) << id;
    EXPECT_EQ(k.gjenopprett(id).feil(), sk::feil_ugyldig_id) << id;
  }
  EXPECT_EQ(k.gjenopprett("123").feil(), sk::feil_fant_ikke);
  // Deleting a well-formed id that does not exist succeeds and returns the unchanged list, whereas
  // restoring it is an error.
  EXPECT_EQ(sk::sikkerhetskopi_slett("123")->size(), 1u);
  EXPECT_TRUE(sk::sikkerhetskopi_slett(s.id)->empty());
  EXPECT_EQ(navn_i(k.mappe()), std::vector<std::string>{"nokkel.bin"});
}

TEST(Sikkerhetskopi, FeilUnderLagingEtterlaterIngenting) {
  Kilde k;
  // In turn: a missing file after a good one, a path that climbs out, a duplicate, and a folder
  // given as a file. After each, only the key may remain.
  for (const auto& filer : std::vector<std::vector<std::string>>{
           {"a.txt", "mangler.txt"}, {"a.txt", "../x"}, {"a.txt", "a.txt"}, {"under"}}) {
    auto r = sk::sikkerhetskopi_lag(k.rot.string(), filer);
    EXPECT_FALSE(r);
    EXPECT_EQ(navn_i(k.mappe()), std::vector<std::string>{"nokkel.bin"}) << r.feil();
  }
  EXPECT_EQ(sk::sikkerhetskopi_lag(k.rot.string(), {"a.txt", "mangler.txt"}).feil(),
            "Kunne ikke lese mangler.txt: Filen eller mappen finnes ikke.");
  EXPECT_EQ(sk::sikkerhetskopi_lag(k.rot.string(), {"a.txt", "./a.txt"}).feil(), "Ugyldig filsti: ./a.txt");
  EXPECT_EQ(sk::sikkerhetskopi_lag(k.rot.string(), {"a.txt", "under//b.txt", "./under/b.txt"}).feil(),
            "Ugyldig filsti: ./under/b.txt");
  // Both spellings reduce to under/b.txt, so the clash is found on the cleaned path rather than on
  // the text as given.
  EXPECT_EQ(sk::sikkerhetskopi_lag(k.rot.string(), {"under/b.txt", "under//b.txt/"}).feil(),
            "b.txt.morvakopi finnes alt i kopimappen; to kopier fikk samme navn, og den første er beholdt");

  // An empty list, a trailing "/" and the root folder.
  auto tom = sk::sikkerhetskopi_lag(k.rot.string() + "/", {});
  ASSERT_TRUE(tom);
  EXPECT_EQ(tom->navn, "Prosjekt");
  EXPECT_EQ(tom->kilde, k.rot.string());
  EXPECT_EQ(tom->filer, 0u);
  EXPECT_FALSE(fs::exists(k.mappe() / tom->id / "filer"));
  // The root has no last component to take a name from, so a fixed name is used.
  EXPECT_EQ(sk::sikkerhetskopi_lag("/", {})->navn, "mappe");

  // Unlike making a backup, estimating its size passes over a missing file: 7 + 3000 = 3007 bytes.
  // An invalid path is still an error.
  auto p = sk::sikkerhetskopi_plass(k.rot.string(), {"a.txt", "mangler.txt", "under/dypere/c.bin"});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->bytes, std::string("første").size() + 3000);
  EXPECT_TRUE(p->ledig && *p->ledig > 0);
  EXPECT_EQ(sk::sikkerhetskopi_plass(k.rot.string(), {"a/../../x"}).feil(), "Ugyldig filsti: a/../../x");
}

TEST(Sikkerhetskopi, SammeMillisekundFaarNesteId) {
  Kilde k;
  const auto a = k.lag();
  // The next backup's first choice is taken: it counts up.
  fs::create_directory(k.mappe() / std::to_string(std::stoull(a.id) + 1));
  // The first blocked id is an empty folder and this one gets a file in it. On POSIX a folder can
  // be renamed onto an empty one but not onto a non-empty one, so both kinds of taken id are
  // present.
  fs::create_directory(k.mappe() / std::to_string(std::stoull(a.id) + 2));
  skriv(k.mappe() / std::to_string(std::stoull(a.id) + 2) / "x", "");
  std::vector<std::string> ider;
  for (int i = 0; i < 3; ++i) ider.push_back(k.lag().id);
  std::set<std::string> ulike(ider.begin(), ider.end());
  EXPECT_EQ(ulike.size(), 3u);
  for (const auto& id : ider) {
    // The id stored inside must follow the folder's name, also when the first choice was taken and
    // the number was counted up.
    EXPECT_EQ(poster::sikkerhetskopi_fra_json(les(k.mappe() / id / "info.json"))->id, id);
    EXPECT_TRUE(k.gjenopprett(id)) << id;
  }
}

TEST(Sikkerhetskopi, NokkelVedGjenoppretting) {
  Kilde k;
  const auto s = k.lag();
  const fs::path fil = k.mappe() / "nokkel.bin";
  const std::string ekte = les(fil);

  fs::remove(fil);
  EXPECT_EQ(k.gjenopprett(s.id).feil(), sk::feil_ingen_nokkel);
  EXPECT_FALSE(fs::exists(fil));

  // A newer key (the old one was deleted and a backup made since).
  auto ny = sk::sikkerhetskopi_nokkel(k.mappe().string());
  ASSERT_TRUE(ny);
  // A key that is valid but not the right one gets its own error, not the one for damaged content,
  // and the next line shows that no restored folder was started.
  EXPECT_EQ(k.gjenopprett(s.id).feil(), sk::feil_feil_nokkel);
  EXPECT_EQ(navn_i(k.rot.parent_path()), std::vector<std::string>{"Prosjekt"});
  skriv(fil, ekte);
  EXPECT_TRUE(k.gjenopprett(s.id));
}

TEST(Sikkerhetskopi, ManipuleringTabell) {
  Kilde k;
  const auto s = k.lag();
  // Same source, paths and key as the first backup, so files copied across differ only in which
  // backup they belong to.
  const auto annen = k.lag();
  const fs::path kopi = k.mappe() / s.id;
  std::string info = les(kopi / "info.json");

  struct Tilfelle {
    const char* hva;
    std::function<void()> endre;
    std::string feil;
  };
  // fra_slutt counts from 1, the last byte. The sealed under/b.txt is 9 + 40 = 49 bytes, so 20
  // changes index 29 and 1 changes index 48.
  auto vend_bit = [](const fs::path& p, long fra_slutt) {
    std::string b = les(p);
    b[b.size() - static_cast<std::size_t>(fra_slutt)] ^= 1;
    skriv(p, b);
  };
  const std::vector<Tilfelle> tilfeller{
      {"tekstbit", [&] { vend_bit(kopi / "filer/2.morvakopi", 20); }, "under/b.txt i sikkerhetskopien er skadet eller endret."},
      {"tagbit", [&] { vend_bit(kopi / "filer/2.morvakopi", 1); }, "under/b.txt i sikkerhetskopien er skadet eller endret."},
      {"magi", [&] { std::string b = les(kopi / "filer/1.morvakopi"); b[0] = 'X'; skriv(kopi / "filer/1.morvakopi", b); },
       "a.txt i sikkerhetskopien er skadet eller endret."},
      {"39 bytes", [&] { skriv(kopi / "filer/1.morvakopi", les(kopi / "filer/1.morvakopi").substr(0, 39)); },
       "a.txt i sikkerhetskopien er skadet eller endret."},
      {"byttet om", [&] {
         // After the swap number 1 holds what was sealed as under/b.txt. Files are checked in list
         // order, so a.txt is the one reported.
         fs::rename(kopi / "filer/1.morvakopi", kopi / "x");
         fs::rename(kopi / "filer/2.morvakopi", kopi / "filer/1.morvakopi");
         fs::rename(kopi / "x", kopi / "filer/2.morvakopi");
       }, "a.txt i sikkerhetskopien er skadet eller endret."},
      {"fra en annen kopi", [&] { fs::copy_file(k.mappe() / annen.id / "filer/2.morvakopi", kopi / "filer/2.morvakopi",
                                               fs::copy_options::overwrite_existing); },
       "under/b.txt i sikkerhetskopien er skadet eller endret."},
      {"listen", [&] { vend_bit(kopi / "navn.morvakopi", 5); }, "navn.morvakopi i sikkerhetskopien er skadet eller endret."},
      {"listen fra en annen kopi", [&] { fs::copy_file(k.mappe() / annen.id / "navn.morvakopi", kopi / "navn.morvakopi",
                                                       fs::copy_options::overwrite_existing); },
       "a.txt i sikkerhetskopien er skadet eller endret."},
  };
  for (const auto& t : tilfeller) {
    // A fresh backup under the first one's id for each case.
    fs::remove_all(kopi);
    const auto frisk = k.lag();
    // The new backup takes over the first one's folder name, and the saved info.json is written in
    // so that the id inside matches it.
    fs::rename(k.mappe() / frisk.id, kopi);
    skriv(kopi / "info.json", info);
    // Proves that the backup restores before it is altered, so the failure below comes from
    // t.endre() alone.
    ASSERT_TRUE(k.gjenopprett(s.id)) << t.hva;
    fs::remove_all(k.rot.parent_path() / "Prosjekt (gjenopprettet)");
    t.endre();
    auto r = k.gjenopprett(s.id);
    EXPECT_FALSE(r) << t.hva;
    EXPECT_EQ(r.feil(), t.feil) << t.hva;
    // A failed restore can leave the files that passed before the bad one. Removing them lets the
    // next round's trial restore get the unnumbered name, which is the one deleted by path above.
    for (const auto& n : navn_i(k.rot.parent_path()))
      if (n != "Prosjekt") fs::remove_all(k.rot.parent_path() / n);
  }
}

// A hidden part moved in from another backup opens (one key seals both): the
// restore then takes that backup's name and place, and still never writes
// over anything there.
TEST(Sikkerhetskopi, SkjultFraEnAnnenKopi) {
  Kilde k;
  const auto s = k.lag();
  const fs::path annen_rot = k.data.rot() / "annet" / "Andre";
  skriv(annen_rot / "a.txt", "den andre kildens fil");
  auto annen = sk::sikkerhetskopi_lag(annen_rot.string(), {"a.txt"});
  ASSERT_TRUE(annen);
  auto info = *poster::sikkerhetskopi_fra_json(les(k.mappe() / s.id / "info.json"));
  info.skjult = poster::sikkerhetskopi_fra_json(les(k.mappe() / annen->id / "info.json"))->skjult;
  skriv(k.mappe() / s.id / "info.json", poster::sikkerhetskopi_info_json(info));
  auto g = k.gjenopprett(s.id);
  ASSERT_TRUE(g) << g.feil();
  EXPECT_EQ(*g, (annen_rot.parent_path() / "Andre (gjenopprettet)").string());
  // The files still come from the first backup, because only the name and place are read from the
  // hidden part.
  EXPECT_EQ(innhold(*g), innhold(k.rot));
  EXPECT_EQ(les(annen_rot / "a.txt"), "den andre kildens fil");
}

TEST(Sikkerhetskopi, DelvisGjenopprettingBeholderKontrollerteFiler) {
  Kilde k;
  const auto s = k.lag();
  std::string b = les(k.mappe() / s.id / "filer/2.morvakopi");
  b[30] ^= 1;
  skriv(k.mappe() / s.id / "filer/2.morvakopi", b);
  auto r = k.gjenopprett(s.id);
  EXPECT_EQ(r.feil(), "under/b.txt i sikkerhetskopien er skadet eller endret.");
  const fs::path g = k.rot.parent_path() / "Prosjekt (gjenopprettet)";
  // The first file came back; the altered one was never given its name.
  EXPECT_EQ(les(g / "a.txt"), "første");
  // An empty list here means either an empty folder or none at all; in both cases no file got the
  // altered one's name.
  EXPECT_EQ(navn_i(g / "under"), std::vector<std::string>{});
}

TEST(Sikkerhetskopi, VanligKopiOgGangUtenListe) {
  Kilde k;
  // A plain backup as an older program would have left it.
  const fs::path vanlig = k.mappe() / "1000";
  fs::create_directories(k.mappe());
  skriv(vanlig / "filer/x/y.txt", "klar tekst");
  // Filled by position, so it depends on the order of the fields. The source's parent "borte" does
  // not exist, which sends the restore to the fallback folder made below.
  poster::Sikkerhetskopi d{"1000", "Gammel", (k.data.rot() / "borte" / "Gammel").string(), 1000, 1, 10, false, std::nullopt};
  skriv(vanlig / "info.json", poster::sikkerhetskopi_info_json(d));
  fs::create_directories(k.data.rot() / "skrivebord");
  auto g = k.gjenopprett("1000");
  ASSERT_TRUE(g) << g.feil();
  EXPECT_EQ(les(fs::path(*g) / "x/y.txt"), "klar tekst");
  // Restoring a plain backup must not create a key; the first one appears when lag() runs below.
  EXPECT_FALSE(fs::exists(k.mappe() / "nokkel.bin"));

  // An encrypted backup without the sealed list is walked: "<path>.morvakopi".
  const auto s = k.lag();
  auto nokkel = *sk::sikkerhetskopi_nokkel(k.mappe().string());
  const fs::path kopi = k.mappe() / s.id;
  fs::remove(kopi / "navn.morvakopi");
  fs::remove_all(kopi / "filer");
  skriv(kopi / "filer/m/p.txt.morvakopi", [&] {
    // Sealed under the path without the .morvakopi suffix, since that is the path the walk derives
    // from the file's name and opens it with.
    auto b = *sk::sikkerhetskopi_krypter_fil(nokkel, "m/p.txt", krypto::som_bytes("gå"));
    return std::string(b.begin(), b.end());
  }());
  // Without the suffix the file is skipped rather than reported, and the exact map below shows
  // that it is not restored.
  skriv(kopi / "filer/uten-suffiks.txt", "hoppes over");
  g = k.gjenopprett(s.id);
  ASSERT_TRUE(g) << g.feil();
  EXPECT_EQ(innhold(*g), (std::map<std::string, std::string>{{"m/p.txt", "gå"}}));
}

TEST(Sikkerhetskopi, Skrivebord) {
  Datamappe data;
  // The environment is shared by the whole process, so the old value is saved and put back for
  // later tests.
  const std::string hjem = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", data.rot().c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (data.rot() / "konfig").c_str(), 1);
  skriv(data.rot() / "konfig/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Skrivebord\"\n");
  // GLib remembers the special folders after the first lookup; without a reload it could answer
  // from before the variables changed. No reload is needed after the folder is created, as its
  // existence is checked at each call.
  g_reload_user_special_dirs_cache();
  EXPECT_EQ(plattform::skrivebord(), data.rot());  // named but missing: home
  fs::create_directory(data.rot() / "Skrivebord");
  EXPECT_EQ(plattform::skrivebord(), data.rot() / "Skrivebord");
  ::setenv("HOME", hjem.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  g_reload_user_special_dirs_cache();
}

// The real writers' folder, restored by the host and by an independent reader.
TEST(Sikkerhetskopi, EkteFilerOgUavhengigLeser) {
  Datamappe data;
  const fs::path kilde = data.rot() / "kilde" / "Saksmappe";
  // The script prints one file name per line in hex, so names with line breaks or invalid UTF-8
  // survive the splitting below.
  const std::string liste = kjor("/usr/bin/python3 " TEST_DATA "/sikkerhetskopier/lag_kilde.py '" + kilde.string() + "'");
  std::vector<std::string> filer;
  std::istringstream linjer(liste);
  for (std::string l; std::getline(linjer, l);) filer.push_back(fra_hex(l));
  // Stops here if the script failed, since kjor hides that and an empty list would make a valid
  // but empty backup.
  ASSERT_GE(filer.size(), 11u);
  const auto foer = innhold(kilde);

  auto s = sk::sikkerhetskopi_lag(kilde.string(), filer);
  ASSERT_TRUE(s) << s.feil();
  auto g = sk::sikkerhetskopi_gjenopprett_ta((data.app() / "sikkerhetskopier").string(), s->id, data.rot().string());
  ASSERT_TRUE(g) << g.feil();
  EXPECT_EQ(innhold(*g), foer);

  const fs::path ut1 = data.rot() / "ut-liste", ut2 = data.rot() / "ut-gang";
  fs::create_directories(ut1);
  fs::create_directories(ut2);
  const std::string svar = kjor("/usr/bin/python3 " TEST_DATA "/sikkerhetskopier/uavhengig_leser.py '" +
                                data.app().string() + "' " + s->id + " '" + ut1.string() + "' '" + ut2.string() + "'");
  // With exceptions turned off, bad JSON gives a value that is not an object, so the check below
  // can print what the reader actually wrote.
  auto j = nlohmann::json::parse(svar, nullptr, false);
  ASSERT_TRUE(j.is_object()) << svar;
  EXPECT_EQ(j["navn"], "Saksmappe");
  EXPECT_EQ(j["kilde"], kilde.string());
  EXPECT_EQ(innhold(ut1), foer);
  // By the walking rule the files come back under their numbers, byte for byte.
  std::map<std::string, std::string> etter_nummer;
  // List position i was stored as number i + 1, and the walk knows nothing but the numbers.
  for (std::size_t i = 0; i < filer.size(); ++i) etter_nummer[std::to_string(i + 1)] = foer.at(filer[i]);
  EXPECT_EQ(innhold(ut2), etter_nummer);
  for (const auto& n : j["navn_i_kopi"]) {
    const std::string navn = fra_hex(n.get<std::string>());
    for (const auto& f : filer) {
      const auto deler = *sk::sikkerhetskopi_relativ_sti(f);
      for (const auto& del : deler)
        EXPECT_EQ(navn.find(del), std::string::npos) << navn << " holds " << del;
    }
  }
}

// Killed at a random moment while making or restoring: a backup is listed
// whole or not at all, a restore shows whole or not at all, and the next run
// leaves no leftovers.
TEST(Sikkerhetskopi, DrepesMidtIArbeidet) {
  Kilde k;
  // The fixed seed repeats the file contents and the drawn numbers, but where a kill lands still
  // varies with the machine.
  std::mt19937 tilfeldig(33);
  std::string stor(3 << 20, 'x');
  for (auto& c : stor) c = static_cast<char>(tilfeldig());
  for (int i = 0; i < 4; ++i) {
    skriv(k.rot / ("stor" + std::to_string(i) + ".bin"), stor);
    k.filer.push_back("stor" + std::to_string(i) + ".bin");
  }
  for (int i = 0; i < 40; ++i) {
    // Sizes run from 0 to 3900 bytes, so an empty file is among them.
    skriv(k.rot / "mange" / (std::to_string(i) + ".txt"), std::string(static_cast<std::size_t>(i) * 100, 'm'));
    k.filer.push_back("mange/" + std::to_string(i) + ".txt");
  }
  const auto foer = innhold(k.rot);
  ASSERT_TRUE(sk::sikkerhetskopi_mappe());
  // The folder and key are made up front, so the kills hit the backup work and not the creation of
  // the key.
  ASSERT_TRUE(sk::sikkerhetskopi_nokkel(k.mappe().string()));
  // Kills land anywhere in a run: the delays spread over one run's length.
  auto varighet_us = [](const std::function<void()>& f) {
    const auto t = std::chrono::steady_clock::now();
    f();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t).count());
  };
  const auto s = k.lag();
  // Delays reach 20 percent past one measured run, so some kills come after the work is done; a
  // 100 ms run gives 0 to 120 ms.
  std::uniform_int_distribution<int> ventetid(0, varighet_us([&] { (void)sk::sikkerhetskopi_lag(k.rot.string(), k.filer); }) * 6 / 5);

  auto drep_etter = [&](const std::function<void()>& arbeid) {
    const pid_t p = ::fork();
    // The child leaves through _exit, which skips destructors and the test framework's shutdown;
    // otherwise it could clean up folders that the parent still uses. The parent waits for the
    // child to end before it looks at the disk.
    if (p == 0) {
      arbeid();
      ::_exit(0);
    }
    ::usleep(static_cast<useconds_t>(ventetid(tilfeldig)));
    ::kill(p, SIGKILL);
    ::waitpid(p, nullptr, 0);
  };

  int avbrutt = 0;
  std::set<std::string> sett;
  for (int runde = 0; runde < 8; ++runde) {
    const auto foer_liste = sk::sikkerhetskopi_liste()->size();
    drep_etter([&] { (void)sk::sikkerhetskopi_lag(k.rot.string(), k.filer); });
    // Must come before the listing, which removes these dot-named leftovers. The count is only
    // printed, because no particular number of hits can be promised.
    for (const auto& n : navn_i(k.mappe())) if (n.starts_with(".")) ++avbrutt;
    auto liste = *sk::sikkerhetskopi_liste();  // also clears what the killed run left
    ASSERT_GE(liste.size(), foer_liste);
    for (const auto& n : navn_i(k.mappe())) EXPECT_FALSE(n.starts_with(".")) << n;
    for (const auto& b : liste) {
      // Each backup is restored and compared once across the rounds, not again every time it is
      // listed.
      if (!sett.insert(b.id).second) continue;
      auto g = k.gjenopprett(b.id);
      ASSERT_TRUE(g) << g.feil();
      EXPECT_EQ(innhold(*g), foer);
      fs::remove_all(*g);
    }
  }

  std::printf("laging avbrutt midt i: %d av 8\n", avbrutt);
  avbrutt = 0;
  // drep_etter holds ventetid by reference, so assigning it here gives the second half delays that
  // fit a restore.
  ventetid = std::uniform_int_distribution<int>(0, varighet_us([&] { fs::remove_all(*k.gjenopprett(s.id)); }) * 6 / 5);
  for (int runde = 0; runde < 8; ++runde) {
    drep_etter([&] { (void)k.gjenopprett(s.id); });
    for (const auto& n : navn_i(k.rot.parent_path())) if (n.starts_with(".")) ++avbrutt;
    for (const auto& n : navn_i(k.rot.parent_path())) {
      // A leftover work folder may still be there at this point; any other new name must already
      // hold the complete tree.
      if (n == "Prosjekt" || n.starts_with(".vuzuv-gjenoppretter-")) continue;
      EXPECT_EQ(innhold(k.rot.parent_path() / n), foer) << n;
      fs::remove_all(k.rot.parent_path() / n);
    }
    auto g = k.gjenopprett(s.id);  // clears what the killed run left
    ASSERT_TRUE(g);
    fs::remove_all(*g);
    EXPECT_EQ(navn_i(k.rot.parent_path()), std::vector<std::string>{"Prosjekt"});
  }
  std::printf("gjenoppretting avbrutt midt i: %d av 8\n", avbrutt);
}

}  // namespace
}  // namespace vuzuv
