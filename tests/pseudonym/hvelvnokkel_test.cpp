// The "ror" folder and its vault key, through the commands.
#include "pseudonym/hvelvnokkel.hpp"

#include <gtest/gtest.h>
#include <fstream>

#include "../felles/nokler.hpp"
#include "grunn/base64.hpp"

using namespace vuzuv;
using testhjelp::ring;
namespace fs = std::filesystem;

namespace {
void skriv(const fs::path& p, const std::string& innhold) { std::ofstream(p, std::ios::binary) << innhold; }
}  // namespace

TEST(Hvelvnokkel, MadeOnceSealedAndKept) {
  testhjelp::Datamappe d;
  auto mappe = ring("ror_mappe");
  ASSERT_TRUE(mappe.ok) << mappe.feiltekst();
  EXPECT_EQ(mappe.verdi.get<std::string>(), (d.app() / "ror").string());

  auto forste = ring("ror_nokkel");
  ASSERT_TRUE(forste.ok) << forste.feiltekst();
  auto b = base64::les(forste.verdi.get<std::string>());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->size(), 32u);
  EXPECT_EQ(ring("ror_nokkel").verdi, forste.verdi);
  // Only the sealed file is there: no key in the clear, no sibling left.
  EXPECT_TRUE(fs::exists(d.app() / "ror" / ".nokkel.beskyttet"));
  EXPECT_EQ(std::distance(fs::directory_iterator(d.app() / "ror"), fs::directory_iterator()), 1);

  // Another user cannot open it, gets the unsealing text, and no new key is made over it.
  d.bli_annen_bruker();
  EXPECT_EQ(ring("ror_nokkel").feiltekst(), plattform::forsegling_feil_las_opp);
  d.bli_meg_igjen();
  EXPECT_EQ(ring("ror_nokkel").verdi, forste.verdi);
}

TEST(Hvelvnokkel, EarlierUnsealedKeyIsTakenOverAndWiped) {
  testhjelp::Datamappe d;
  fs::create_directories(d.app() / "ror");
  const std::string gammel(32, 'k');
  skriv(d.app() / "ror" / ".nokkel", gammel);
  auto svar = ring("ror_nokkel");
  ASSERT_TRUE(svar.ok) << svar.feiltekst();
  EXPECT_EQ(svar.verdi.get<std::string>(), base64::skriv(krypto::som_bytes(gammel)));
  EXPECT_FALSE(fs::exists(d.app() / "ror" / ".nokkel"));

  // One of another length is not taken over (a new random key), and is left.
  testhjelp::Datamappe d2;
  fs::create_directories(d2.app() / "ror");
  skriv(d2.app() / "ror" / ".nokkel", "kort");
  auto ny = ring("ror_nokkel");
  ASSERT_TRUE(ny.ok);
  EXPECT_NE(ny.verdi.get<std::string>(), base64::skriv(krypto::som_bytes("kort")));
}

TEST(Hvelvnokkel, DamagedOrUnreadableKeyIsNeverReplaced) {
  testhjelp::Datamappe d;
  fs::create_directories(d.app() / "ror");
  const fs::path fil = d.app() / "ror" / ".nokkel.beskyttet";
  auto kort = plattform::dpapi_beskytt(krypto::Bytes(31, 1));
  ASSERT_TRUE(kort);
  skriv(fil, std::string(kort->begin(), kort->end()));
  EXPECT_EQ(ring("ror_nokkel").feiltekst(), "Hvelvnøkkelen er skadet.");
  EXPECT_EQ(fs::file_size(fil), kort->size());

  // A folder in its place cannot be read: the read error, not a new key.
  fs::remove(fil);
  fs::create_directory(fil);
  auto svar = ring("ror_nokkel");
  EXPECT_FALSE(svar.ok);
  EXPECT_TRUE(fs::is_directory(fil));
}

TEST(Hvelvnokkel, TwoProcessesMakingItAtOnceGetTheSameKey) {
  for (int runde = 0; runde < 10; ++runde) {
    testhjelp::Datamappe d;
    // The master key exists already; the race is over the vault key.
    ASSERT_TRUE(plattform::dpapi_beskytt(krypto::som_bytes("x")));
    auto svar = testhjelp::samtidig(4, [] {
      auto k = pseudonym::ror_nokkel();
      return k ? std::optional<krypto::Bytes>(krypto::Bytes(k->data(), k->data() + k->size())) : std::nullopt;
    });
    ASSERT_EQ(svar.size(), 4u);
    auto her = pseudonym::ror_nokkel();
    ASSERT_TRUE(her);
    for (const auto& k : svar) EXPECT_TRUE(krypto::like(k, *her)) << "runde " << runde;
  }
}

TEST(Hvelvnokkel, ListsJsonNamesSorted) {
  testhjelp::Datamappe d;
  fs::create_directories(d.app() / "ror");
  for (const char* n : {"b.json", "a.json", ".json", "c.bok", "d.json.tmp"}) skriv(d.app() / "ror" / n, "{}");
  auto svar = ring("list_ror");
  ASSERT_TRUE(svar.ok);
  EXPECT_EQ(svar.verdi, ipc::Json::parse(R"(["a","b"])"));
}
