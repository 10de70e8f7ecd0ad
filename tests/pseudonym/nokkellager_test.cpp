// The key store: sealed key files, the first key, installing over a key.
#include "pseudonym/nokkellager.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "../felles/nokler.hpp"
#include "grunn/base64.hpp"
#include "plattform/forsegling.hpp"
#include "pseudonym/undernokler.hpp"

using namespace vuzuv;
using namespace vuzuv::pseudonym;
using testhjelp::ring;
namespace fs = std::filesystem;

namespace {

// A key of the right length. Different values of b give different keys, so a comparison tells
// which one is stored.
krypto::Bytes nokkel_av(std::uint8_t b) { return krypto::Bytes(32, b); }

// The salt and avtrykk here are fill bytes, not made from a passphrase. That is enough to see
// whether a Meta is kept; the test of the words makes a matching pair instead.
Meta ansvarlig() {
  Meta m;
  m.rolle = Rolle::ansvarlig;
  m.virksomhet = "Kommunen";
  m.salt = base64::skriv(krypto::Bytes(16, 1));
  m.avtrykk = base64::skriv(krypto::Bytes(32, 2));
  return m;
}

// Gives the sealed bytes as they lie on disk. A missing file gives an empty result, not an error.
krypto::Bytes les_fil(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return krypto::Bytes((std::istreambuf_iterator<char>(f)), {});
}

void skriv(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// The order of a directory iterator is not specified, so the names are sorted before they are
// compared. Folders are listed too, which lets a test see a replaced folder or a leftover.
std::vector<std::string> navn_i(const fs::path& mappe) {
  std::vector<std::string> ut;
  for (const auto& e : fs::directory_iterator(mappe)) ut.push_back(e.path().filename().string());
  std::sort(ut.begin(), ut.end());
  return ut;
}

}  // namespace

TEST(Nokkellager, SealedContentIsTheKeyAndOnlyANonDefaultMeta) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, nokkel_av(7), Meta{}));
  auto klar = plattform::dpapi_las_opp(les_fil(mappe / "nokkel.dpapi"));
  ASSERT_TRUE(klar);
  // Just the 32 key bytes: the default Meta adds nothing.
  EXPECT_EQ(klar->size(), 32u);

  // The folder is made first, and the second key gets a place of its own because a key file is not
  // written over.
  fs::create_directories(mappe / "annen");
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe / "annen", nokkel_av(7), ansvarlig()));
  auto med = plattform::dpapi_las_opp(les_fil(mappe / "annen" / "nokkel.dpapi"));
  ASSERT_TRUE(med);
  // The key takes the first 32 bytes and the Meta follows directly as JSON, with no separator. The
  // reader has to split by length.
  EXPECT_EQ(std::string(med->data() + 32, med->data() + med->size()), poster::meta_skriv_json(ansvarlig()));
  auto lest = pseudonymnokkel_les(mappe / "annen");
  // Two questions in one: whether the reading went well, and whether there was a key to read.
  ASSERT_TRUE(lest && *lest);
  EXPECT_EQ((*lest)->meta, ansvarlig());

  // Writing over an existing key file is refused; the file stays.
  auto igjen = pseudonymnokkel_skriv(mappe, nokkel_av(8), Meta{});
  EXPECT_FALSE(igjen);
  EXPECT_TRUE(krypto::like((*pseudonymnokkel_les(mappe))->nokkel, nokkel_av(7)));
}

TEST(Nokkellager, DamagedContentsGiveTheDamageTexts) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  struct Tilfelle {
    std::string innhold;
    const char* ventet;
  };
  // One byte short of a key; a whole key followed by valid JSON whose role has the wrong case
  // ("Eier" for "eier"); and a whole key followed by something that is not JSON.
  const Tilfelle tilfeller[] = {
      {std::string(31, 'a'), feil_skadet_kort},
      {std::string(32, 'a') + "{\"rolle\":\"Eier\"}", feil_skadet_meta},
      {std::string(32, 'a') + "ikke json", feil_skadet_meta},
  };
  for (const auto& t : tilfeller) {
    // The bad content is sealed properly, so the file opens and the error must come from the check
    // of what was inside.
    auto f = plattform::dpapi_beskytt(krypto::som_bytes(t.innhold));
    // In the first round there is nothing to remove, and that is not an error.
    fs::remove(mappe / "nokkel.dpapi");
    skriv(mappe / "nokkel.dpapi", std::string(f->begin(), f->end()));
    EXPECT_EQ(pseudonymnokkel_les(mappe).feil(), t.ventet);
  }
  // The last damaged file is still there. As another user the seal does not open, so the answer is
  // about the seal and not about the damage.
  d.bli_annen_bruker();
  EXPECT_EQ(pseudonymnokkel_les(mappe).feil(), plattform::forsegling_feil_las_opp);
}

TEST(Nokkellager, InstallingTheCurrentKeyAgainKeepsItsMeta) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, nokkel_av(1), ansvarlig()));
  const auto for_ = les_fil(mappe / "nokkel.dpapi");
  // The default Meta would take the role away and the other equals what is stored. Neither may
  // cause a write.
  for (const Meta& m : {Meta{}, ansvarlig()}) {
    auto r = pseudonymnokkel_installer(mappe, nokkel_av(1), m);
    ASSERT_TRUE(r);
    // An empty value means that no key was replaced, so there is no folder to name. The command
    // gives the same answer as null.
    EXPECT_FALSE(*r);
  }
  // Through the command (from the words) too: the key officer stays the key officer.
  auto svar = ring("pseudonym_installer", {{"nokkel", base64::skriv(nokkel_av(1))}});
  ASSERT_TRUE(svar.ok) << svar.feiltekst();
  EXPECT_TRUE(svar.verdi.is_null());
  // The same bytes as before: the file was not sealed anew, and so neither the key nor the Meta
  // can have changed.
  EXPECT_EQ(les_fil(mappe / "nokkel.dpapi"), for_);
  EXPECT_EQ(navn_i(mappe), std::vector<std::string>{"nokkel.dpapi"});
}

TEST(Nokkellager, InstallingAnotherKeyMovesThePlainFilesAside) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, nokkel_av(1), Meta{}));
  // A loose file beside the key moves along with it. The two folders made next must stay where
  // they are.
  skriv(mappe / "foresporsel.bin", "venter");
  fs::create_directories(mappe / "samarbeid-ABCDEFGH");
  fs::create_directories(mappe / "erstattet-1000000000000");

  auto svar = ring("pseudonym_installer", {{"nokkel", base64::skriv(nokkel_av(2))}});
  ASSERT_TRUE(svar.ok) << svar.feiltekst();
  // The answer is the path of the new replaced folder, which lies directly in the key folder.
  const fs::path flyttet = svar.verdi.get<std::string>();
  EXPECT_EQ(flyttet.parent_path(), mappe);
  EXPECT_EQ(flyttet.filename().string().rfind("erstattet-", 0), 0u);
  EXPECT_EQ(navn_i(flyttet), (std::vector<std::string>{"foresporsel.bin", "nokkel.dpapi"}));
  EXPECT_TRUE(fs::is_directory(mappe / "samarbeid-ABCDEFGH"));
  EXPECT_TRUE(fs::is_directory(mappe / "erstattet-1000000000000"));
  EXPECT_TRUE(krypto::like((*pseudonymnokkel_les(mappe))->nokkel, nokkel_av(2)));
  // The moved key file still opens from its new place, which is what lets older texts be read
  // after a replacement.
  EXPECT_TRUE(krypto::like((*pseudonymnokkel_les(flyttet))->nokkel, nokkel_av(1)));
  // Newest first.
  auto erstattet = nokkelring_erstattet(mappe);
  ASSERT_TRUE(erstattet);
  // The samarbeid folder is not counted: the list holds the replaced folders.
  ASSERT_EQ(erstattet->size(), 2u);
  EXPECT_EQ((*erstattet)[0], flyttet);
  EXPECT_EQ((*erstattet)[1], mappe / "erstattet-1000000000000");
}

TEST(Nokkellager, AKeySealedByAnotherUserIsMovedAsideNotOverwritten) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  // The key is written while the test stands in for another user, so it cannot be unsealed after
  // the switch back.
  d.bli_annen_bruker();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, nokkel_av(9), Meta{}));
  const auto fremmed = les_fil(mappe / "nokkel.dpapi");
  d.bli_meg_igjen();
  EXPECT_TRUE(ring("pseudonym_finnes").verdi.get<bool>());  // unreadable, but there
  auto r = pseudonymnokkel_installer(mappe, nokkel_av(3), Meta{});
  // A value inside the result means that something was moved, even though the old key could not be
  // read and compared.
  ASSERT_TRUE(r && *r) << (r ? "" : r.feil());
  // This user cannot open the old file, so its sealed bytes are compared. They must be unchanged
  // for the other user to open it later.
  EXPECT_EQ(les_fil(fs::path(**r) / "nokkel.dpapi"), fremmed);
}

TEST(Nokkellager, AFailingStepDuringInstallPutsEverythingBack) {
  // The names under which the installation announces its steps to the hook. Each gets its own data
  // folder, so one round leaves nothing for the next.
  for (const char* steg : {"mkdir", "lenk", "flytt", "omdop"}) {
    testhjelp::Datamappe d;
    auto mappe = *pseudonym_mappe();
    ASSERT_TRUE(pseudonymnokkel_skriv(mappe, nokkel_av(1), Meta{}));
    skriv(mappe / "foresporsel.bin", "venter");
    // Taken before the attempt, so that a new folder or a temporary file left behind would show in
    // the comparison.
    const auto for_ = navn_i(mappe);
    // The hook is asked with the name of a step, and true makes that step fail.
    testfeil() = [steg](std::string_view s) { return s == steg; };
    auto r = pseudonymnokkel_installer(mappe, nokkel_av(2), Meta{});
    // Cleared before the state is read, since the hook is shared and would reach later calls and
    // rounds.
    testfeil() = nullptr;
    EXPECT_FALSE(r) << steg;
    // The old key is still the current one: no moment without a key, and no new random key.
    EXPECT_EQ(navn_i(mappe), for_) << steg;
    auto g = pseudonymnokkel_les(mappe);
    ASSERT_TRUE(g && *g);
    EXPECT_TRUE(krypto::like((*g)->nokkel, nokkel_av(1))) << steg;
  }
}

TEST(Nokkellager, StoreCommandsRefuseBadInputAndMembers) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  // Text that cannot be decoded and a decoded key of 16 bytes have different answers, and neither
  // leaves a file behind.
  EXPECT_EQ(ring("pseudonym_installer", {{"nokkel", "ikke base64!"}}).feiltekst(), "Ugyldig nøkkel.");
  EXPECT_EQ(ring("pseudonym_installer", {{"nokkel", base64::skriv(krypto::Bytes(16, 1))}}).feiltekst(),
            "Pseudonymnøkkelen har feil lengde.");
  EXPECT_FALSE(fs::exists(mappe / "nokkel.dpapi"));
  EXPECT_FALSE(ring("pseudonym_finnes").verdi.get<bool>());
  // Asking for the words must not make a key as a side effect, unlike asking for the id.
  EXPECT_EQ(ring("pseudonym_ord").feiltekst(), "Det finnes ingen nøkkel ennå.");
  EXPECT_FALSE(fs::exists(mappe / "nokkel.dpapi"));  // no key made

  Meta medlem;
  medlem.rolle = Rolle::medlem;
  medlem.virksomhet = "Kommunen";
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, nokkel_av(4), medlem));
  // 4 is the key already stored and 5 is another. A member is refused in both cases, so the role
  // is looked at before the keys are compared.
  for (std::uint8_t b : {4, 5})
    EXPECT_EQ(ring("pseudonym_installer", {{"nokkel", base64::skriv(nokkel_av(b))}}).feiltekst(), feil_medlem);
  EXPECT_EQ(ring("pseudonym_ord").feiltekst(),
            "Nøkkelen hører til virksomheten og kan ikke tas ut her. Bare den nøkkelansvarlige kan det.");

  // A folder named like the key file is no key.
  testhjelp::Datamappe d2;
  // The name alone is not enough: pseudonym_finnes must see that it is a folder.
  fs::create_directories(d2.pseudonym() / "nokkel.dpapi");
  EXPECT_FALSE(ring("pseudonym_finnes").verdi.get<bool>());
}

TEST(Nokkellager, WordsForTheOwnerAndTheKeyOfficer) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, nokkel_av(6), Meta{}));
  // For the owner an explicit null passphrase is accepted, and the answer is the key in Base64.
  auto ord = ring("pseudonym_ord", {{"ansvarligPassfrase", nullptr}});
  ASSERT_TRUE(ord.ok);
  EXPECT_EQ(ord.verdi.get<std::string>(), base64::skriv(nokkel_av(6)));

  // The key officer: the passphrase check of the Meta decides.
  const std::string passfrase = "en lang passordfrase";
  const auto salt = krypto::Bytes(16, 3);
  // The stored check value is Argon2id over the passphrase and the salt: 64 MiB, three rounds, one
  // lane, 32 bytes. These numbers must agree with the ones the command uses, or the right
  // passphrase would be refused.
  auto avtrykk = krypto::argon2id(krypto::som_bytes(passfrase), salt, krypto::Argon2{65536, 3, 1}, 32);
  Meta m;
  m.rolle = Rolle::ansvarlig;
  m.virksomhet = "Kommunen";
  m.salt = base64::skriv(salt);
  m.avtrykk = base64::skriv(*avtrykk);
  // Only the Meta changes. Key 6 stays and is what the right passphrase gives out below.
  ASSERT_TRUE(pseudonymnokkel_bytt_meta(mappe, m));
  EXPECT_EQ(ring("pseudonym_ord").feiltekst(), "Skriv passordfrasen til den nøkkelansvarlige.");
  EXPECT_EQ(ring("pseudonym_ord", {{"ansvarligPassfrase", "feil"}}).feiltekst(), "Feil passordfrase.");
  EXPECT_EQ(ring("pseudonym_ord", {{"ansvarligPassfrase", passfrase}}).verdi.get<std::string>(),
            base64::skriv(nokkel_av(6)));
  // Without the salt nothing can be checked against, so even the right passphrase is refused, with
  // a text that says why.
  m.salt.reset();
  ASSERT_TRUE(pseudonymnokkel_bytt_meta(mappe, m));
  EXPECT_EQ(ring("pseudonym_ord", {{"ansvarligPassfrase", passfrase}}).feiltekst(),
            "Den nøkkelansvarlige har ingen passordfrase her.");
  EXPECT_EQ(navn_i(mappe), std::vector<std::string>{"nokkel.dpapi"});  // the Meta rewrite leaves no sibling
}

TEST(Nokkellager, TwoCallersMakingTheFirstKeyEndWithTheSameKey) {
  // Callers in several processes, and in several threads of one process.
  for (int runde = 0; runde < 8; ++runde) {
    testhjelp::Datamappe d;
    auto mappe = *pseudonym_mappe();
    ASSERT_TRUE(plattform::dpapi_beskytt(krypto::som_bytes("x")));  // master key in place
    // Processes in odd rounds, threads of this process in even ones (forking
    // while other threads hold locks would hang the children).
    std::vector<krypto::Hemmelighet> traader(runde % 2 == 0 ? 3 : 0);
    std::vector<krypto::Bytes> svar;
    if (runde % 2 == 1) {
      svar = testhjelp::samtidig(3, [&mappe] {
        // The key is copied into plain bytes, the form in which a child process hands its answer
        // back.
        auto k = pseudonymnokkel_lag(mappe);
        return k ? std::optional<krypto::Bytes>(krypto::Bytes(k->data(), k->data() + k->size())) : std::nullopt;
      });
      ASSERT_EQ(svar.size(), 3u);
    } else {
      std::vector<std::thread> t;
      // Each thread writes to its own element, so no lock is needed. The vector must not change
      // size while they run, because the threads hold references into it.
      for (auto& h : traader)
        t.emplace_back([&h, &mappe] {
          auto k = pseudonymnokkel_lag(mappe);
          // On failure the element stays empty and then differs from the stored key below, so the
          // failure is noticed.
          if (k) h = std::move(*k);
        });
      // The elements may be read only after the threads have ended.
      for (auto& x : t) x.join();
    }
    // The stored key is what counts: a caller that lost the race must return this one and not the
    // key it made itself.
    auto lagret = pseudonymnokkel_les(mappe);
    ASSERT_TRUE(lagret && *lagret);
    for (const auto& k : svar) EXPECT_TRUE(krypto::like(k, (*lagret)->nokkel));
    for (auto& h : traader) EXPECT_TRUE(krypto::like(h, (*lagret)->nokkel));
    // The losers leave no temporary file or second key behind.
    EXPECT_EQ(navn_i(mappe), std::vector<std::string>{"nokkel.dpapi"});
  }
}

// Whatever another program (or another user, through a shared folder) leaves
// at the place of a key file, the store answers at once and names the file:
// a pipe is never waited on, a sparse file of gigabytes never read.
TEST(Nokkellager, AWrongFileAtAKeyPathIsNamedAndNeitherWaitedOnNorRead) {
  enum class Slag { ror, stor, mappe, lenke };
  // sier is a part of the expected message, not the whole of it.
  struct Tilfelle {
    const char* fil;  // below the app's data folder
    Slag slag;
    const char* sier;
  };
  const std::vector<Tilfelle> tilfeller = {
      {"pseudonym/nokkel.dpapi", Slag::ror, "ikke en vanlig fil"},
      {"pseudonym/nokkel.dpapi", Slag::stor, "større enn 64 KiB"},
      {"pseudonym/nokkel.dpapi", Slag::mappe, "er en mappe"},
      {"pseudonym/nokkel.dpapi", Slag::lenke, "er en lenke"},
      {"forsegling/hovednokkel", Slag::ror, "ikke en vanlig fil"},
      {"forsegling/hovednokkel", Slag::stor, "har ikke størrelsen til en hovednøkkel"},
      {"forsegling/hovednokkel", Slag::mappe, "er en mappe"},
      {"forsegling/hovednokkel", Slag::lenke, "er en lenke"},
      {"ror/.nokkel.beskyttet", Slag::ror, "ikke en vanlig fil"},
      {"ror/.nokkel.beskyttet", Slag::stor, "større enn 64 KiB"},
  };
  for (const auto& t : tilfeller) {
    SCOPED_TRACE(std::string(t.fil) + " " + std::to_string(static_cast<int>(t.slag)));
    testhjelp::Datamappe d;
    const fs::path mappe = *pseudonym_mappe();
    // This call and the next put real files at the three places in the table, so that the removal
    // below finds something to remove.
    ASSERT_TRUE(pseudonymnokkel_lag(mappe));
    ASSERT_TRUE(ring("ror_nokkel").ok);
    const fs::path fil = d.app() / t.fil;
    ASSERT_TRUE(fs::remove(fil));
    switch (t.slag) {
      case Slag::ror: ASSERT_EQ(::mkfifo(fil.c_str(), 0600), 0); break;
      case Slag::stor: {
        // One real byte, then stretched to 3 GiB, with the gap taking almost no disk space. The LL
        // is needed because 3 << 30 is 3221225472, more than a 32-bit int can hold.
        std::ofstream(fil, std::ios::binary) << "x";
        ASSERT_EQ(::chmod(fil.c_str(), 0600), 0);
        ASSERT_EQ(::truncate(fil.c_str(), 3LL << 30), 0);
        break;
      }
      case Slag::mappe: fs::create_directory(fil); break;
      case Slag::lenke: {
        // The link leads to an ordinary small file, so it is the link itself that must be refused
        // and not what it points to.
        skriv(d.rot() / "annet", "x");
        fs::create_symlink(d.rot() / "annet", fil);
        break;
      }
    }
    // The vault key is read through its own command. The other two places show up when the stored
    // key is read, since opening its seal needs the master key.
    const std::string feil = std::string(t.fil).starts_with("ror/") ? ring("ror_nokkel").feiltekst()
                                                                     : pseudonymnokkel_les(mappe).feil();
    // The message must give the full path of the file that is wrong. When the master key is at
    // fault, that is the master key's path and not that of the key being read.
    EXPECT_NE(feil.find("«" + fil.string() + "»"), std::string::npos) << feil;
    EXPECT_NE(feil.find(t.sier), std::string::npos) << feil;
    // The text must not name another system or pass on a bare system error, which would not tell
    // the user what is wrong with the file.
    for (const char* fremmed : {"macOS", "Windows", "Invalid argument", "File too large"})
      EXPECT_EQ(feil.find(fremmed), std::string::npos) << feil;
  }
}
