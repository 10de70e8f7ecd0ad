// The number book file: its limits, and writers in several processes at once.
#include "pseudonym/nummerbok.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "../felles/nokler.hpp"
#include "pseudonym/nokkellager.hpp"

using namespace vuzuv;
using namespace vuzuv::pseudonym;
using ipc::Json;
using testhjelp::ring;
namespace fs = std::filesystem;

namespace {

std::string les(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}
void skriv(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// A JSON object of exactly `n` bytes whose content tells it apart by `merke`.
std::string bok_pa(std::size_t n, char merke) {
  std::string s = "{\"versjon\":1,\"fyll\":\"";
  s += std::string(n - s.size() - 2, merke);
  return s + "\"}";
}

std::vector<std::string> rester(const fs::path& mappe) {
  std::vector<std::string> ut;
  for (const auto& e : fs::directory_iterator(mappe))
    if (e.path().filename().string().find(".json.tmp") != std::string::npos) ut.push_back(e.path().filename());
  return ut;
}

}  // namespace

TEST(Nummerbok, ReadAndWriteThroughTheCommands) {
  testhjelp::Datamappe d;
  EXPECT_EQ(ring("nummerbok_les").verdi, Json("{}"));
  const fs::path bok = d.pseudonym() / "nummerbok.json";

  // The text is stored and answered as given, spacing included.
  const std::string tekst = "{ \"versjon\": 1,\n  \"bøker\": {\"ABCD-1234:nummerbok\": {\"versjon\": 1, \"typer\": {}}} }\n";
  auto s = ring("nummerbok_skriv", {{"json", tekst}});
  ASSERT_TRUE(s.ok) << s.feiltekst();
  EXPECT_EQ(s.verdi, Json(nullptr));
  EXPECT_EQ(les(bok), tekst);
  EXPECT_EQ(ring("nummerbok_les").verdi, Json(tekst));

  struct Tilfelle {
    std::string json, ventet;
  };
  const Tilfelle nei[] = {
      {"[]", feil_nummerbok_ikke_objekt},   {"", feil_nummerbok_ikke_objekt},
      {"{} {}", feil_nummerbok_ikke_objekt}, {"{\"a\":", feil_nummerbok_ikke_objekt},
      {"\"{}\"", feil_nummerbok_ikke_objekt},
  };
  for (const auto& t : nei) EXPECT_EQ(ring("nummerbok_skriv", {{"json", t.json}}).feiltekst(), t.ventet) << t.json;
  EXPECT_EQ(les(bok), tekst);
  EXPECT_EQ(ring("nummerbok_skriv", {}).feiltekst(),
            "invalid args `json` for command `nummerbok_skriv`: command nummerbok_skriv missing required key json");

  // Damaged books on disk are refused, not handed on.
  for (const std::string lagret : {"[]", "{\"a\":1", "{}x", "\xff"}) {
    skriv(bok, lagret);
    EXPECT_EQ(ring("nummerbok_les").feiltekst(), feil_nummerbok_uleselig) << lagret;
  }
  EXPECT_TRUE(rester(d.pseudonym()).empty());
}

TEST(Nummerbok, TheSizeLimitIsExact) {
  testhjelp::Datamappe d;
  const std::string stor = bok_pa(nummerbok_maks, 'a');
  ASSERT_EQ(stor.size(), 67'108'864u);
  auto s = ring("nummerbok_skriv", {{"json", stor}});
  ASSERT_TRUE(s.ok) << s.feiltekst();
  EXPECT_EQ(ring("nummerbok_les").verdi.get<std::string>(), stor);
  const auto mappe = d.pseudonym();
  EXPECT_EQ(nummerbok_skriv(mappe, bok_pa(nummerbok_maks + 1, 'b')).feil(), feil_nummerbok_stor);
  EXPECT_EQ(les(mappe / "nummerbok.json"), stor);
  // A book grown too big on disk is refused when read.
  skriv(mappe / "nummerbok.json", bok_pa(nummerbok_maks + 1, 'c'));
  EXPECT_EQ(nummerbok_les(mappe).feil(), feil_nummerbok_uleselig);
}

TEST(Nummerbok, NoLinkPipeOrFolderIsRead) {
  testhjelp::Datamappe d;
  ASSERT_TRUE(pseudonym_mappe());
  const fs::path bok = d.pseudonym() / "nummerbok.json";
  const fs::path annen = d.rot() / "privat.json";
  skriv(annen, "{\"hemmelig\":1}");
  fs::create_symlink(annen, bok);
  EXPECT_FALSE(ring("nummerbok_les").ok);
  // Written over, the link is replaced and its target left alone.
  ASSERT_TRUE(ring("nummerbok_skriv", {{"json", "{}"}}).ok);
  EXPECT_FALSE(fs::is_symlink(bok));
  EXPECT_EQ(les(annen), "{\"hemmelig\":1}");
  fs::remove(bok);
  ASSERT_EQ(::mkfifo(bok.c_str(), 0600), 0);
  EXPECT_FALSE(ring("nummerbok_les").ok);  // answers at once, never hangs on the pipe
}

TEST(Nummerbok, WritersInSeveralProcessesNeverTearTheBook) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  const std::size_t n = 4u << 20;
  const std::string a = bok_pa(n, 'a'), b = bok_pa(n, 'b');
  const fs::path roller = d.rot() / "roller";
  fs::create_directory(roller);
  // Two children write their own book again and again while a third reads;
  // each child takes the first free role.
  auto svar = testhjelp::samtidig(3, [&]() -> std::optional<krypto::Bytes> {
    int rolle = 0;
    while (::open((roller / std::to_string(rolle)).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600) < 0) ++rolle;
    krypto::Bytes ut;
    for (int i = 0; i < 15; ++i) {
      if (rolle < 2) {
        ut.push_back(nummerbok_skriv(mappe, rolle == 0 ? a : b) ? 'w' : 'F');
      } else {
        auto t = nummerbok_les(mappe);
        ut.push_back(!t ? 'E' : *t == a ? 'a' : *t == b ? 'b' : *t == "{}" ? '0' : 'X');
      }
    }
    return ut;
  });
  ASSERT_EQ(svar.size(), 3u);
  for (const auto& s : svar)
    for (auto c : s) EXPECT_TRUE(c == 'w' || c == 'a' || c == 'b' || c == '0') << "svar " << c;
  const std::string sist = les(mappe / "nummerbok.json");
  EXPECT_TRUE(sist == a || sist == b);
  EXPECT_TRUE(rester(mappe).empty());
}
