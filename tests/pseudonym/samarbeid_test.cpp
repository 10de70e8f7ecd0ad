// Collaboration keys: folders, listing and removal.
#include "pseudonym/samarbeid.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "../felles/nokler.hpp"
#include "pseudonym/nokkellager.hpp"
#include "pseudonym/undernokler.hpp"

using namespace vuzuv;
using namespace vuzuv::pseudonym;
using ipc::Json;
using testhjelp::ring;
namespace fs = std::filesystem;

namespace {
// The id follows from the key bytes alone, so a key of 32 equal bytes can be named by that one
// byte throughout these tests. The result is dereferenced unchecked, which holds because the
// length is always the required 32.
std::string id_av(std::uint8_t b) { return (*pseudonymnokkel_underkoder(krypto::Bytes(32, b)))->id; }
// Drops the hyphen at index 4, giving the id as folder names carry it: "ABCD-EFGH" becomes
// "ABCDEFGH".
std::string uten_bindestrek(std::string s) { return s.erase(4, 1); }
}  // namespace

TEST(Samarbeid, AddListAndRingOrder) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  EXPECT_EQ(nokkelring_finn_samarbeid(mappe, "ABCD-EFGH"), mappe / "samarbeid-ABCDEFGH");
  // The user's own key must be in place first, since the next call is refused by finding the same
  // key there.
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, krypto::Bytes(32, 1), Meta{}));
  // Refusing a key is an ordinary answer of false and not an error, so the result can be
  // dereferenced.
  EXPECT_FALSE(*samarbeidsnokkel_legg_til(mappe, krypto::Bytes(32, 1), "Meg selv"));  // own key
  EXPECT_FALSE(fs::exists(nokkelring_finn_samarbeid(mappe, id_av(1))));
  EXPECT_TRUE(*samarbeidsnokkel_legg_til(mappe, krypto::Bytes(32, 2), "Partner"));
  EXPECT_FALSE(*samarbeidsnokkel_legg_til(mappe, krypto::Bytes(32, 2), "Partner"));  // there already
  EXPECT_TRUE(*samarbeidsnokkel_legg_til(mappe, krypto::Bytes(32, 3), ""));
  EXPECT_EQ((*pseudonymnokkel_les(nokkelring_finn_samarbeid(mappe, id_av(2))))->meta.rolle, Rolle::medlem);
  // An empty folder and a plain file, both with the right prefix, must be passed over by the
  // listing and the ring below.
  fs::create_directories(mappe / "samarbeid-TOMMAPPE");
  std::ofstream(mappe / "samarbeid-FIL") << "x";

  Json ventet = Json::array();
  std::vector<std::pair<std::string, std::string>> par = {{id_av(2), "Partner"}, {id_av(3), ""}};
  // Ids are derived from the keys, so which one sorts first is not known here; the expected list
  // is sorted the way the folder names are.
  std::sort(par.begin(), par.end(), [](auto& a, auto& b) { return uten_bindestrek(a.first) < uten_bindestrek(b.first); });
  for (auto& [id, v] : par) ventet.push_back({{"id", id}, {"virksomhet", v}});
  EXPECT_EQ(ring("samarbeid_liste").verdi, ventet);
  // The ring starts with the user's own key, then the collaboration keys in the same order as the
  // listing.
  EXPECT_EQ(ring("kodenokkel_alle_id").verdi, Json::array({id_av(1), par[0].first, par[1].first}));
}

TEST(Samarbeid, RemoveOnlyByKeyIdAndNeverThroughALink) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  ASSERT_TRUE(*samarbeidsnokkel_legg_til(mappe, krypto::Bytes(32, 2), "Partner"));
  ASSERT_TRUE(*samarbeidsnokkel_legg_til(mappe, krypto::Bytes(32, 3), "Annen"));
  // The id is accepted with or without its hyphen, and the command answers with the list as it
  // stands after the removal.
  auto etter = ring("samarbeid_fjern", {{"id", uten_bindestrek(id_av(2))}});
  ASSERT_TRUE(etter.ok) << etter.feiltekst();
  EXPECT_EQ(etter.verdi, Json::array({{{"id", id_av(3)}, {"virksomhet", "Annen"}}}));
  EXPECT_EQ(ring("samarbeid_fjern", {{"id", id_av(2)}}).feiltekst(), "Fant ikke den samarbeidsnøkkelen.");
  EXPECT_TRUE(ring("samarbeid_fjern", {{"id", id_av(3)}}).ok);  // with its hyphen

  // Anything but a key id names no folder: no way out of the pseudonym folder.
  const fs::path utenfor = d.rot() / "utenfor";
  fs::create_directories(utenfor / "viktig");
  // With this folder in place, the prefix followed by ".." names something that exists, so the
  // refusal of ".." below has to come from the form of the id.
  fs::create_directories(mappe / "samarbeid-..");
  // Each id breaks the form in one way or more: path parts, empty, one character short, lower
  // case, a slash for the hyphen, one character too many, and U, which is not in the alphabet.
  for (const char* id : {"../../utenfor", "..", "", "ABCD-EFG", "abcd-efgh", "ABCD/EFGH", "ABCDEFGHJ", "UBCD-EFGH"})
    EXPECT_EQ(ring("samarbeid_fjern", {{"id", id}}).feiltekst(), "Fant ikke den samarbeidsnøkkelen.") << id;
  // A link named like a collaboration folder is not followed.
  fs::create_directory_symlink(utenfor, mappe / "samarbeid-ABCDEFGH");
  // The id is well formed and the name exists, so only the check for a link can refuse it.
  EXPECT_EQ(ring("samarbeid_fjern", {{"id", "ABCD-EFGH"}}).feiltekst(), "Fant ikke den samarbeidsnøkkelen.");
  EXPECT_TRUE(fs::exists(utenfor / "viktig"));
  // A link inside a removed folder goes, what it points to stays.
  fs::create_directories(mappe / "samarbeid-BBCDEFGH");
  fs::create_directory_symlink(utenfor, mappe / "samarbeid-BBCDEFGH" / "lenke");
  EXPECT_TRUE(ring("samarbeid_fjern", {{"id", "BBCD-EFGH"}}).ok);
  EXPECT_FALSE(fs::exists(mappe / "samarbeid-BBCDEFGH"));
  EXPECT_TRUE(fs::exists(utenfor / "viktig"));
}
