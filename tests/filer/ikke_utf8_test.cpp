// File names that are not UTF-8: listed, read and written back by their bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "../felles/ipc_kall.hpp"
#include "../prosjekter/hjelp.hpp"
#include "grunn/utf8.hpp"
#include "lib/ipc.hpp"

using namespace vuzuv;
using ipc::Json;
namespace fs = std::filesystem;

namespace {

const auto ring = testhjelp::kall_appen;

void skriv(const fs::path& p, const std::string& innhold) { std::ofstream(p, std::ios::binary) << innhold; }

}  // namespace

TEST(IkkeUtf8, StitekstenGaarBeggeVeierUtenTap) {
  const std::string privat = "\xEF\x9E\x80";  // U+F780 itself, written in a real name
  const std::string tilfeller[] = {
      "", "vanlig æøå.txt", "\xe6rlig.txt", "\xf8rlig.txt", "a\xff\xfe", "\xc3", "\xc3\x28", privat, "x" + privat + "\xe6",
      "\xed\xa0\x80",  // an encoded surrogate
  };
  for (const auto& t : tilfeller) {
    const std::string tekst = sti_som_tekst(t);
    EXPECT_TRUE(gyldig_utf8(tekst)) << t;
    EXPECT_EQ(sti_fra_tekst(tekst), t) << t;
  }
  // Valid names the page shows as they are; invalid ones differ from each other.
  EXPECT_EQ(sti_som_tekst("vanlig æøå.txt"), "vanlig æøå.txt");
  EXPECT_NE(sti_som_tekst("\xe6rlig.txt"), sti_som_tekst("\xf8rlig.txt"));
}

TEST(IkkeUtf8, ListedeFilerLesesOgKopieresMedSineBytes) {
  prosjekttest::Tempmappe tmp;
  const fs::path kilde = tmp.sti / "Sak \xe6";
  fs::create_directories(kilde / "under \xff");
  skriv(kilde / "\xe6rlig.txt", "en");
  skriv(kilde / "\xf8rlig.txt", "to");
  skriv(kilde / "under \xff" / "b.txt", "tre");

  const auto liste = ring("list_documents", {{"root", sti_som_tekst(kilde.native())}});
  ASSERT_TRUE(liste.ok) << liste.feiltekst();
  ASSERT_EQ(liste.verdi.size(), 3u);
  std::set<std::string> innhold, navn;
  for (const auto& d : liste.verdi) {
    navn.insert(d["name"].get<std::string>());
    const auto lest = ring("read_file_b64", {{"path", d["path"]}});
    ASSERT_TRUE(lest.ok) << d.dump() << ": " << lest.feiltekst();
    ASSERT_TRUE(lest.bytes);
    innhold.insert(*lest.bytes);
  }
  EXPECT_EQ(innhold, (std::set<std::string>{"en", "to", "tre"}));
  EXPECT_EQ(navn.size(), 3u);  // no two alike

  // A copy folder beside the source, named after it, and a copy named after a listed file.
  const auto mappe = ring("lag_eksportmappe", {{"root", sti_som_tekst(kilde.native())}, {"suffix", nullptr}});
  ASSERT_TRUE(mappe.ok) << mappe.feiltekst();
  EXPECT_EQ(sti_fra_tekst(mappe.verdi.get<std::string>()), (tmp.sti / "Sak \xe6-klar").native());
  const std::string kopi = mappe.verdi.get<std::string>() + "/" + sti_som_tekst("\xe6rlig.txt");
  ASSERT_TRUE(ring("write_text_file", {{"path", kopi}, {"text", "renset"}}).ok);
  EXPECT_TRUE(fs::is_regular_file(tmp.sti / "Sak \xe6-klar" / "\xe6rlig.txt"));
}

TEST(DypeStier, LangeStierListesSomIkkeLestMedGrunn) {
  prosjekttest::Tempmappe tmp;
  const fs::path rot = tmp.sti / "dyp";
  fs::create_directories(rot);
  // 40 levels of about 120 characters: past PATH_MAX, made relative to each parent.
  int fd = ::open(rot.c_str(), O_RDONLY | O_DIRECTORY);
  std::string rel, grunt;
  for (int niva = 0; niva < 40; ++niva) {
    const std::string navn = std::to_string(niva) + std::string(117, 'm');
    ASSERT_EQ(::mkdirat(fd, navn.c_str(), 0755), 0);
    const int under = ::openat(fd, navn.c_str(), O_RDONLY | O_DIRECTORY);
    ::close(fd);
    fd = under;
    rel += (rel.empty() ? "" : "/") + navn;
    if (niva == 9) grunt = rel + "/brev.txt";
    if (niva == 9 || niva == 39) {
      const int f = ::openat(fd, "brev.txt", O_WRONLY | O_CREAT, 0644);
      ASSERT_EQ(::write(f, "Kari", 4), 4);
      ::close(f);
    }
  }
  ::close(fd);
  const std::string dypt = rel + "/brev.txt";

  const auto liste = ring("list_documents", {{"root", rot.native()}});
  ASSERT_TRUE(liste.ok);
  ASSERT_EQ(liste.verdi.size(), 1u);
  EXPECT_EQ(liste.verdi[0]["relative"], grunt);
  EXPECT_TRUE(ring("read_file_b64", {{"path", liste.verdi[0]["path"]}}).ok);
  const auto ukjente = ring("list_ukjente", {{"root", rot.native()}});
  ASSERT_TRUE(ukjente.ok);
  EXPECT_EQ(ukjente.verdi, Json::array({dypt + " (stien er for lang til å leses)"}));
  // GNU rm walks by descriptor too; std::filesystem would stop at the long path.
  EXPECT_EQ(std::system(("rm -rf '" + rot.native() + "'").c_str()), 0);
}
