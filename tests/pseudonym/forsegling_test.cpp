// The sealing layer: our stand-in for DPAPI.
#include "plattform/forsegling.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "hjelp.hpp"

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
    constexpr int antall = 4;
    int start[2], svar[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(svar), 0);
    std::vector<pid_t> barn;
    for (int i = 0; i < antall; ++i) {
      const pid_t p = ::fork();
      if (p == 0) {
        char c;
        ::close(start[1]);
        if (::read(start[0], &c, 1) != 1) ::_exit(2);
        auto f = plattform::dpapi_beskytt(krypto::som_bytes("fra barnet"));
        if (!f) ::_exit(3);
        // One write below PIPE_BUF: the children's answers do not interleave.
        const std::uint32_t n = static_cast<std::uint32_t>(f->size());
        krypto::Bytes melding(4 + n);
        std::memcpy(melding.data(), &n, 4);
        std::memcpy(melding.data() + 4, f->data(), n);
        if (::write(svar[1], melding.data(), melding.size()) != static_cast<ssize_t>(melding.size())) ::_exit(4);
        ::_exit(0);
      }
      barn.push_back(p);
    }
    ::close(start[0]);
    ::close(svar[1]);
    const char go[antall] = {};
    ASSERT_EQ(::write(start[1], go, antall), antall);  // every child starts at once
    ::close(start[1]);
    for (pid_t p : barn) {
      int status = 0;
      ::waitpid(p, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Each child's sealed bytes open here: all used the same master key.
    for (int i = 0; i < antall; ++i) {
      std::uint32_t n = 0;
      ASSERT_EQ(::read(svar[0], &n, 4), 4);
      krypto::Bytes b(n);
      std::size_t lest = 0;
      while (lest < n) {
        const ssize_t r = ::read(svar[0], b.data() + lest, n - lest);
        ASSERT_GT(r, 0);
        lest += static_cast<std::size_t>(r);
      }
      EXPECT_TRUE(plattform::dpapi_las_opp(b)) << "runde " << runde;
    }
    ::close(svar[0]);
    // No staged sibling is left behind.
    std::size_t filer = 0;
    for (const auto& e : fs::directory_iterator(plattform::forsegling_mappe())) {
      (void)e;
      ++filer;
    }
    EXPECT_EQ(filer, 1u);
  }
}
