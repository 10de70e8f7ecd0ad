/*
 * Checks that the settings are kept as one JSON object in innstillinger.json, at most 65536 bytes
 * long. Reading gives the stored text back unchanged, or "{}" when the file is absent or its
 * content is unusable. Writing refuses bad input with a message and leaves the previous file
 * alone. The last test runs two writing processes against a reader to show that a save replaces
 * the file as a whole.
 */
#include "innstillinger/innstillinger.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../kommandolinje/hjelpere.hpp"

using namespace vuzuv;
using testhjelp::les;
using testhjelp::skriv;
using testhjelp::Tempmappe;

namespace {

// A JSON object of exactly n bytes.
std::string objekt_av(std::size_t n) { return "{\"a\":\"" + std::string(n - 8, 'x') + "\"}"; }

}  // namespace

TEST(Innstillinger, ReadingFallsBackToAnEmptyObject) {
  Tempmappe t;
  auto les_her = [&] { return innstillinger::les(t.sti.string()); };
  EXPECT_EQ(*les_her(), "{}") << "before the first save";
  struct Tilfelle {
    std::string innhold, ventet;
  };
  const std::string grense = objekt_av(65536);
  // Good content comes back byte for byte, spaces and newline included. The limit is inclusive:
  // 65536 bytes are returned and 65537 give "{}". The other rows are valid JSON that is no object,
  // a cut object, a second value after the first, and a byte that is not UTF-8.
  const std::vector<Tilfelle> tabell = {
      {"{\"a\":1}", "{\"a\":1}"},   {"  {\"a\" : \"b\"}\n", "  {\"a\" : \"b\"}\n"},
      {grense, grense},             {objekt_av(65537), "{}"},
      {"null", "{}"},               {"[]", "{}"},
      {"{\"a\":", "{}"},            {"{} {}", "{}"},
      {"{\"a\":\"\xff\"}", "{}"},
  };
  for (const auto& c : tabell) {
    skriv(t.sti / "innstillinger.json", c.innhold);
    EXPECT_EQ(*les_her(), c.ventet) << c.innhold.substr(0, 40);
  }
  // The file has to go first, as a folder cannot be created under a name already taken.
  std::filesystem::remove(t.sti / "innstillinger.json");
  std::filesystem::create_directory(t.sti / "innstillinger.json");
  EXPECT_FALSE(les_her().ok()) << "a folder in its place is a read error, not an empty object";
}

TEST(Innstillinger, WritingChecksSizeJsonAndShapeAndKeepsTheOldFile) {
  Tempmappe t;
  const auto fil = t.sti / "innstillinger.json";
  ASSERT_TRUE(innstillinger::skriv(t.sti.string(), "{\"a\":1}").ok());
  EXPECT_EQ(les(fil), "{\"a\":1}");
  EXPECT_EQ(*innstillinger::les(t.sti.string()), "{\"a\":1}");
  struct Tilfelle {
    std::string json, feil;
  };
  // The oversized row is a valid object, so only its length can refuse it. In the last row the
  // object ends at column 7 and the stray x is at column 9.
  const std::vector<Tilfelle> tabell = {
      {"[]", "Innstillingene må være et objekt."},
      {"1", "Innstillingene må være et objekt."},
      {objekt_av(65537), "Innstillingene er for store."},
      {"{", "EOF while parsing an object at line 1 column 1"},
      {"{\"a\":1} x", "trailing characters at line 1 column 9"},
  };
  // Each refusal must leave the text of the first save in the file.
  for (const auto& c : tabell) {
    const auto r = innstillinger::skriv(t.sti.string(), c.json);
    ASSERT_FALSE(r.ok()) << c.json.substr(0, 20);
    EXPECT_EQ(r.feil(), c.feil);
    EXPECT_EQ(les(fil), "{\"a\":1}");
  }
  EXPECT_TRUE(innstillinger::skriv(t.sti.string(), objekt_av(65536)).ok());
  // No sibling stays behind.
  std::size_t antall = 0;
  for (const auto& e : std::filesystem::directory_iterator(t.sti)) antall += e.path().filename() != "innstillinger.json";
  EXPECT_EQ(antall, 0u);
}

TEST(Innstillinger, TwoWritingProcessesNeverLeaveATornFile) {
  Tempmappe t;
  // The two texts differ in length as well as content, 60000 against 30008 bytes, so a mix or a
  // cut write equals neither.
  const std::string a = objekt_av(60000), b = "{\"b\":\"" + std::string(30000, 'y') + "\"}";
  std::vector<pid_t> barn;
  for (const std::string* tekst : {&a, &b}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The child leaves through _exit, which skips destructors: otherwise it would remove the
      // temporary folder still in use and carry on with the test run.
      bool ok = true;
      // The write stands before "&& ok" so that it is still done after an earlier one has failed.
      for (int i = 0; i < 300; ++i) ok = innstillinger::skriv(t.sti.string(), *tekst).ok() && ok;
      ::_exit(ok ? 0 : 1);
    }
    barn.push_back(pid);
  }
  // Meanwhile every read sees one whole write or the other.
  int lest = 0;
  // waitpid gives 0 while a child is running. Once a child has been reaped it gives -1, which also
  // counts as finished. The read comes after the check, so the last round reads when both writers
  // are done.
  for (bool ferdig = false; !ferdig;) {
    ferdig = true;
    for (pid_t p : barn)
      if (::waitpid(p, nullptr, WNOHANG) == 0) ferdig = false;
    const auto r = innstillinger::les(t.sti.string());
    ASSERT_TRUE(r.ok());
    // "{}" is the answer before the first save and is not counted; the counter proves that real
    // content was seen.
    if (*r != "{}") {
      ASSERT_TRUE(*r == a || *r == b) << r->size();
      ++lest;
    }
  }
  const std::string slutt = les(t.sti / "innstillinger.json");
  EXPECT_TRUE(slutt == a || slutt == b);
  EXPECT_GT(lest, 0);
  std::size_t sosken = 0;
  for (const auto& e : std::filesystem::directory_iterator(t.sti)) sosken += e.path().filename() != "innstillinger.json";
  EXPECT_EQ(sosken, 0u);
}
