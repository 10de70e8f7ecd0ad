// The sealing layer: our stand-in for DPAPI.
#include "plattform/forsegling.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "../felles/nokler.hpp"

using namespace vuzuv;
namespace fs = std::filesystem;

namespace {
std::string tekst(const krypto::Hemmelighet& h) { return std::string(h.data(), h.data() + h.size()); }
}  // namespace

TEST(Forsegling, SealsForThisUserOnly) {
  testhjelp::Datamappe d;
  auto f = plattform::dpapi_beskytt(krypto::som_bytes("nøkkel"));
  ASSERT_TRUE(f) << f.feil();
  auto klar = plattform::dpapi_las_opp(*f);
  ASSERT_TRUE(klar) << klar.feil();
  EXPECT_EQ(tekst(*klar), "nøkkel");
  // Sealing twice gives other bytes (fresh nonce) that open alike.
  auto f2 = plattform::dpapi_beskytt(krypto::som_bytes("nøkkel"));
  EXPECT_NE(*f, *f2);

  // The master key: a private folder and file of ours.
  struct stat st{};
  ASSERT_EQ(::lstat(plattform::forsegling_mappe().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::lstat((plattform::forsegling_mappe() / "hovednokkel").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Another user (another master key) cannot open it, and gets the unsealing text.
  d.bli_annen_bruker();
  auto annen = plattform::dpapi_las_opp(*f);
  ASSERT_FALSE(annen);
  EXPECT_EQ(annen.feil(), plattform::forsegling_feil_las_opp);
  d.bli_meg_igjen();
  EXPECT_TRUE(plattform::dpapi_las_opp(*f));
}

TEST(Forsegling, DamagedOrForeignBytesDoNotOpen) {
  testhjelp::Datamappe d;
  auto f = plattform::dpapi_beskytt(krypto::som_bytes("x"));
  ASSERT_TRUE(f);
  for (std::size_t i = 0; i < f->size(); ++i) {
    auto e = *f;
    e[i] ^= 0x01;
    EXPECT_FALSE(plattform::dpapi_las_opp(e)) << i;
  }
  EXPECT_FALSE(plattform::dpapi_las_opp({}));
  EXPECT_FALSE(plattform::dpapi_las_opp(krypto::som_bytes("ikke forseglet i det hele tatt, nei")));
}

TEST(Forsegling, NoMasterKeyIsMadeForUnsealingAndBadOnesAreRefused) {
  testhjelp::Datamappe d;
  auto f = plattform::dpapi_beskytt(krypto::som_bytes("x"));
  ASSERT_TRUE(f);
  const fs::path fil = plattform::forsegling_mappe() / "hovednokkel";

  // A master key that others can read is not used, and not replaced.
  ASSERT_EQ(::chmod(fil.c_str(), 0644), 0);
  EXPECT_EQ(plattform::dpapi_las_opp(*f).feil(), plattform::forsegling_feil_las_opp);
  EXPECT_EQ(plattform::dpapi_beskytt(krypto::som_bytes("y")).feil(), plattform::forsegling_feil_beskytt);
  ASSERT_EQ(::chmod(fil.c_str(), 0600), 0);
  EXPECT_TRUE(plattform::dpapi_las_opp(*f));

  // A link in place of the master key is not followed.
  const fs::path ekte = d.rot() / "ekte";
  fs::rename(fil, ekte);
  fs::create_symlink(ekte, fil);
  EXPECT_FALSE(plattform::dpapi_las_opp(*f));
  EXPECT_FALSE(plattform::dpapi_beskytt(krypto::som_bytes("y")));
  fs::remove(fil);

  // Unsealing without a master key makes none.
  EXPECT_FALSE(plattform::dpapi_las_opp(*f));
  EXPECT_FALSE(fs::exists(fil));

  // A master-key folder others may enter is refused.
  ASSERT_EQ(::chmod(plattform::forsegling_mappe().c_str(), 0755), 0);
  EXPECT_FALSE(plattform::dpapi_beskytt(krypto::som_bytes("y")));
}

TEST(Forsegling, TwoProcessesMakingTheMasterKeyAtOnceShareIt) {
  for (int runde = 0; runde < 10; ++runde) {
    testhjelp::Datamappe d;
    auto svar = testhjelp::samtidig(4, [] {
      auto f = plattform::dpapi_beskytt(krypto::som_bytes("fra barnet"));
      return f ? std::optional<krypto::Bytes>(*f) : std::nullopt;
    });
    ASSERT_EQ(svar.size(), 4u);
    // Each child's sealed bytes open here: all used the same master key.
    for (const auto& b : svar) EXPECT_TRUE(plattform::dpapi_las_opp(b)) << "runde " << runde;
    // No staged sibling is left behind.
    std::size_t filer = 0;
    for (const auto& e : fs::directory_iterator(plattform::forsegling_mappe())) {
      (void)e;
      ++filer;
    }
    EXPECT_EQ(filer, 1u);
  }
}
