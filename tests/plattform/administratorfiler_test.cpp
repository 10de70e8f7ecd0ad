// Files of the administrator's: read only when root alone can have written
// or swapped them. The cases need root (to own and hand over files).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "plattform/administratorfiler.hpp"

using vuzuv::plattform::Administratorfil;
using vuzuv::plattform::les_administratorfil;
using Utfall = Administratorfil::Utfall;
namespace fs = std::filesystem;

namespace {

class Administratorfiler : public ::testing::Test {
 protected:
  // Builds a new tree under /tmp that the reader should accept. The modes are set with chmod
  // because mkdtemp makes a 0700 folder and the umask affects the others; each case then spoils
  // one thing. Skipping here also skips the test body.
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "trenger root for å eie og gi bort filer";
    // An array and not a string literal, since mkdtemp writes the chosen name over the X's.
    char mal[] = "/tmp/vuzuv-admin-XXXXXX";
    rot_ = ::mkdtemp(mal);
    ::chmod(rot_.c_str(), 0755);
    fs::create_directories(rot_ / "etc" / "vuzuv");
    ::chmod((rot_ / "etc").c_str(), 0755);
    ::chmod((rot_ / "etc" / "vuzuv").c_str(), 0755);
    skriv(fil(), "{\"versjon\":1}");
  }
  // Can run more than once, also after a skipped SetUp: an empty path is left alone, and errors
  // from the removal are ignored.
  void TearDown() override {
    std::error_code ec;
    if (!rot_.empty()) fs::remove_all(rot_, ec);
  }
  fs::path mappe() const { return rot_ / "etc" / "vuzuv"; }
  std::string fil() const { return (mappe() / "retningslinjer.json").string(); }
  // Replaces the whole content and sets 0644 whatever the umask is, so a case that only changes
  // the content does not also change the mode.
  static void skriv(const std::string& sti, const std::string& tekst) {
    std::ofstream(sti, std::ios::binary) << tekst;
    ::chmod(sti.c_str(), 0644);
  }
  fs::path rot_;
};

TEST_F(Administratorfiler, ReadsOnlyWhatRootAloneCanChange) {
  auto god = les_administratorfil(fil(), 100);
  EXPECT_EQ(god.utfall, Utfall::lest);
  EXPECT_EQ(god.tekst, "{\"versjon\":1}");

  // The functions are stored here and run later. They capture this object and ask for the paths
  // when called, so they act on the tree of their own case even though each SetUp makes a new
  // root.
  const struct {
    const char* navn;
    std::function<void()> lag;
    Utfall utfall;
    int feil;
  } tilfeller[] = {
      {"mappe skrivbar for gruppen", [&] { ::chmod(mappe().c_str(), 0775); }, Utfall::usikker, 0},
      {"mappe skrivbar for alle", [&] { ::chmod(mappe().c_str(), 0757); }, Utfall::usikker, 0},
      {"mappe eid av en bruker", [&] { ::chown(mappe().c_str(), 4242, 4242); }, Utfall::usikker, 0},
      {"forelder eid av en bruker", [&] { ::chown((rot_ / "etc").c_str(), 4242, 4242); }, Utfall::usikker, 0},
      {"fil 0666", [&] { ::chmod(fil().c_str(), 0666); }, Utfall::usikker, 0},
      {"fil 0620", [&] { ::chmod(fil().c_str(), 0620); }, Utfall::usikker, 0},
      {"fil eid av en bruker", [&] { ::chown(fil().c_str(), 4242, 4242); }, Utfall::usikker, 0},
      {"fila er en lenke",
       [&] {
         // The target is an ordinary root-owned 0644 file, so the link itself is the only reason
         // to refuse.
         skriv((rot_ / "annen.json").string(), "{}");
         fs::remove(fil());
         fs::create_symlink(rot_ / "annen.json", fil());
       },
       Utfall::usikker, 0},
      {"mappa er en lenke",
       [&] {
         // The real folder keeps its owner, mode and content under the new name; only the link in
         // its place is new.
         fs::rename(mappe(), rot_ / "ekte");
         fs::create_symlink(rot_ / "ekte", mappe());
       },
       Utfall::usikker, 0},
      {"ingen fil", [&] { fs::remove(fil()); }, Utfall::mangler, 0},
      {"ingen mappe", [&] { fs::remove_all(mappe()); }, Utfall::mangler, 0},
      {"over grensen", [&] { skriv(fil(), std::string(101, ' ')); }, Utfall::feil, EFBIG},
      {"en mappe i filas sted", [&] { fs::remove(fil()); fs::create_directory(fil()); }, Utfall::feil, EISDIR},
      // A pipe is refused at once, never waited on.
      {"et rør", [&] { fs::remove(fil()); ::mkfifo(fil().c_str(), 0644); }, Utfall::feil, EINVAL},
  };
  for (const auto& t : tilfeller) {
    // Gives every case an untouched tree. The framework's own TearDown removes the last one.
    TearDown();
    SetUp();
    t.lag();
    auto r = les_administratorfil(fil(), 100);
    EXPECT_EQ(r.utfall, t.utfall) << t.navn;
    // An errno value comes only with Utfall::feil; for an unsafe or missing file it stays 0.
    EXPECT_EQ(r.feil, t.feil) << t.navn;
    EXPECT_TRUE(r.tekst.empty()) << t.navn;
  }
}

TEST_F(Administratorfiler, ASharedStickyFolderOfRootsIsNoHole) {
  // /tmp-like: others may add names, never move root's.
  ::chmod((rot_ / "etc").c_str(), 01777);
  EXPECT_EQ(les_administratorfil(fil(), 100).utfall, Utfall::lest);
  // Exactly 100 bytes is within the cap.
  skriv(fil(), std::string(100, ' '));
  // The other side of the limit from the table, where 101 bytes give EFBIG.
  EXPECT_EQ(les_administratorfil(fil(), 100).tekst.size(), 100u);
  // A sticky folder that a user owns is his to change.
  ::chown((rot_ / "etc").c_str(), 4242, 4242);
  EXPECT_EQ(les_administratorfil(fil(), 100).utfall, Utfall::usikker);
  // Paths that climb or are relative are refused.
  EXPECT_EQ(les_administratorfil((mappe() / ".." / "vuzuv" / "retningslinjer.json").string(), 100).utfall, Utfall::usikker);
  // A relative path is an error, while the path with ".." is unsafe, although it leads to the very
  // file that was accepted above.
  EXPECT_EQ(les_administratorfil("etc/vuzuv/retningslinjer.json", 100).utfall, Utfall::feil);
}

}  // namespace
