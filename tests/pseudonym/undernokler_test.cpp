// Sub-keys, key id, the sub-key cache and the key ring.
#include "pseudonym/undernokler.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "../felles/nokler.hpp"
#include "pseudonym/nokkellager.hpp"

using namespace vuzuv;
using namespace vuzuv::pseudonym;
using testhjelp::ring;
namespace fs = std::filesystem;

// Derives sub-keys from four fill bytes and checks the form XXXX-XXXX of the id, that a second
// derivation gives the same id, and the length of each sub-key.
TEST(Undernokler, IdFormAndLengths) {
  for (std::uint8_t b : {0, 1, 0x5a, 0xff}) {
    auto n = pseudonymnokkel_underkoder(krypto::Bytes(32, b));
    ASSERT_TRUE(n);
    const std::string& id = (*n)->id;
    ASSERT_EQ(id.size(), 9u);
    EXPECT_EQ(id[4], '-');
    // The first character is one of 22 letters and never a digit; I, L, O and U are left out.
    EXPECT_NE(std::strchr("ABCDEFGHJKMNPQRSTVWXYZ", id[0]), nullptr) << id;
    for (std::size_t i = 1; i < 9; ++i)
      if (i != 4) {
        // The other seven may also be digits, which makes 32 characters, or five bits each.
        EXPECT_NE(std::strchr("0123456789ABCDEFGHJKMNPQRSTVWXYZ", id[i]), nullptr) << id;
      }
    EXPECT_EQ((*pseudonymnokkel_underkoder(krypto::Bytes(32, b)))->id, id);
    EXPECT_EQ((*n)->kode.size(), 64u);
    EXPECT_EQ((*n)->siv.size(), 64u);
    EXPECT_EQ((*n)->utsnitt.size(), 32u);
    EXPECT_EQ((*n)->nummerbok.size(), 64u);
  }
  // Empty, one byte short and one byte long: only 32 bytes make a key.
  for (std::size_t lengde : {0, 31, 33})
    EXPECT_EQ(pseudonymnokkel_underkoder(krypto::Bytes(lengde, 1)).feil(), "Pseudonymnøkkelen har feil lengde.");
}

TEST(Undernokler, Base32OfADigest) {
  // The first character is taken from the whole first byte modulo 22, the rest five bits at a time
  // from the second byte on.
  std::array<std::uint8_t, 32> d{};
  d[0] = 23;    // 23 mod 22 = 1: "B"
  d[1] = 0x08;  // 00001 000..: "1", "0"
  EXPECT_EQ(kode_base32(d, 3), "B10");
  // The 31 characters after the first use 155 bits, which the remaining 31 bytes cover. Five set
  // bits are 31, the last character, "Z".
  d.fill(0xff);
  EXPECT_EQ(kode_base32(d, 32), std::string("Q") + std::string(31, 'Z'));  // 255 mod 22 = 13
}

TEST(Undernokler, EmptyFolderEmptyRingThenTheFirstKey) {
  testhjelp::Datamappe d;
  // Listing the ring must not create a key, so it comes before kodenokkel_id, which makes the
  // first one when none exists.
  EXPECT_EQ(ring("kodenokkel_alle_id").verdi, ipc::Json::array());
  EXPECT_FALSE(fs::exists(d.pseudonym() / "nokkel.dpapi"));
  auto id = ring("kodenokkel_id");
  ASSERT_TRUE(id.ok) << id.feiltekst();
  EXPECT_EQ(ring("kodenokkel_alle_id").verdi, ipc::Json::array({id.verdi}));
  EXPECT_EQ(ring("kodenokkel_nummerbok").verdi["id"], id.verdi);
  // 64 bytes in base64: 22 groups of four characters, padding included, make 88.
  EXPECT_EQ(ring("kodenokkel_nummerbok").verdi["nokkel"].get<std::string>().size(), 88u);
  EXPECT_EQ(ring("kodenokkel_tidligere_id").verdi, ipc::Json::array());
}

TEST(Undernokler, AnotherMetaKeepsIdAndSubKeys) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, krypto::Bytes(32, 4), Meta{}));
  // This entry is held until the end of the test, so its address cannot be reused and the pointer
  // comparison below means something.
  auto for_ = pseudonymnokkel_gjeldende(mappe);
  Meta m;
  m.rolle = Rolle::ansvarlig;
  m.virksomhet = "Kommunen";
  ASSERT_TRUE(pseudonymnokkel_bytt_meta(mappe, m));
  auto etter = pseudonymnokkel_gjeldende(mappe);
  ASSERT_TRUE(for_ && etter);
  EXPECT_NE(for_->get(), etter->get());  // a new file is a new cache entry
  EXPECT_EQ((*for_)->id, (*etter)->id);
  // The sub-keys depend on the key bytes and not on the Meta, so codes and sealed texts made
  // before the change still match.
  EXPECT_TRUE(krypto::like((*for_)->kode, (*etter)->kode));
  EXPECT_TRUE(krypto::like((*for_)->siv, (*etter)->siv));
}

TEST(Undernokler, TheCacheHoldsSixteenKeysOldestOut) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  std::vector<fs::path> mapper;
  // One key more than the cache holds, each with its own fill byte from 100 to 116, so that no two
  // share an id.
  for (int i = 0; i < 17; ++i) {
    mapper.push_back(mappe / ("k" + std::to_string(i)));
    fs::create_directories(mapper.back());
    ASSERT_TRUE(pseudonymnokkel_skriv(mapper.back(), krypto::Bytes(32, static_cast<std::uint8_t>(100 + i)), Meta{}));
  }
  auto forste = pseudonymnokkel_last(mapper[0]);
  // Two layers are checked: that the load did not fail, and that the folder held a key at all.
  ASSERT_TRUE(forste && *forste);
  // A cached key needs no unsealing: it loads also for a user who could not unseal it.
  d.bli_annen_bruker();
  EXPECT_TRUE(pseudonymnokkel_last(mapper[0]));
  d.bli_meg_igjen();
  // Sixteen more loads after key 0 make seventeen, which pushes out the oldest, key 0.
  for (int i = 1; i < 17; ++i) ASSERT_TRUE(pseudonymnokkel_last(mapper[i]));
  d.bli_annen_bruker();
  EXPECT_FALSE(pseudonymnokkel_last(mapper[0]));  // evicted: it had to be unsealed again
  EXPECT_TRUE(pseudonymnokkel_last(mapper[16]));
  d.bli_meg_igjen();
  auto igjen = pseudonymnokkel_last(mapper[0]);
  ASSERT_TRUE(igjen && *igjen);
  // Unsealed anew, the key gives the same id and sub-keys as the entry that was evicted.
  EXPECT_EQ((**igjen)->id, (**forste)->id);
  EXPECT_TRUE(krypto::like((**igjen)->utsnitt, (**forste)->utsnitt));
}

TEST(Undernokler, RingOrderAndKeysThatDoNotLoad) {
  testhjelp::Datamappe d;
  auto mappe = *pseudonym_mappe();
  // Makes a folder with a key in it and returns the id the key will have, for use in the expected
  // lists.
  auto lag = [&](const std::string& navn, std::uint8_t b) {
    fs::create_directories(mappe / navn);
    EXPECT_TRUE(pseudonymnokkel_skriv(mappe / navn, krypto::Bytes(32, b), Meta{}));
    return (*pseudonymnokkel_underkoder(krypto::Bytes(32, b)))->id;
  };
  const std::string e1 = lag("erstattet-1000000000001", 1), e2 = lag("erstattet-1000000000002", 2);
  // Made in the order B, A, so that the ring's order must come from the names and not from the
  // time of creation.
  const std::string s1 = lag("samarbeid-B", 3), s0 = lag("samarbeid-A", 4);
  fs::create_directories(mappe / "erstattet-1000000000003");  // holds no key
  fs::create_directories(mappe / "erstattet-1000000000004");
  d.bli_annen_bruker();
  lag("erstattet-1000000000004", 5);  // sealed for another user
  d.bli_meg_igjen();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe, krypto::Bytes(32, 6), Meta{}));
  const std::string g = (*pseudonymnokkel_underkoder(krypto::Bytes(32, 6)))->id;
  // The current key comes first although it was written last, then collaborations by rising name,
  // then replaced keys with the highest number first. The folder without a key and the one that
  // cannot be unsealed are skipped without failing the list.
  EXPECT_EQ(ring("kodenokkel_alle_id").verdi, ipc::Json::array({g, s0, s1, e2, e1}));
  // Only replaced keys count as earlier ones; the current key and the collaborations stay out.
  EXPECT_EQ(ring("kodenokkel_tidligere_id").verdi, ipc::Json::array({e2, e1}));

  // A current key that does not unseal is named on stderr and left out of the ring.
  testhjelp::Datamappe d2;
  auto mappe2 = *pseudonym_mappe();
  d2.bli_annen_bruker();
  ASSERT_TRUE(pseudonymnokkel_skriv(mappe2, krypto::Bytes(32, 77), Meta{}));
  d2.bli_meg_igjen();
  // Capture has to start before the command runs, as the message is written while the ring is
  // being read.
  testing::internal::CaptureStderr();
  auto uten = ring("kodenokkel_alle_id");
  const std::string stderr_ = testing::internal::GetCapturedStderr();
  EXPECT_NE(stderr_.find(std::string("pseudonymnøkkelen: ") + plattform::forsegling_feil_las_opp), std::string::npos);
  EXPECT_EQ(uten.verdi, ipc::Json::array());
  // Nor does kodenokkel_id make a new key over one it cannot open.
  EXPECT_EQ(ring("kodenokkel_id").feiltekst(), plattform::forsegling_feil_las_opp);
}
