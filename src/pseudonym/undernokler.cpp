/*
 * Splits a 32-byte pseudonym key into sub-keys for separate uses plus a short id, and keeps the
 * results in a small buffer shared by the process. Loading a key folder hashes the file's bytes,
 * looks the hash up in the buffer, and unseals and derives on a miss. Both the current key and the
 * key ring are built on that load, so callers share immutable objects instead of deriving their
 * own.
 */
#include "pseudonym/undernokler.hpp"

#include <cstdio>
#include <deque>
#include <mutex>

#include "pseudonym/nokkellager.hpp"
#include "pseudonym/samarbeid.hpp"

namespace vuzuv::pseudonym {

namespace fs = std::filesystem;
using krypto::Hemmelighet;

namespace {

constexpr char bokstaver[] = "ABCDEFGHJKMNPQRSTVWXYZ";
constexpr char alfabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The hash is taken over the file as stored, before unsealing, so a hit skips the unsealing and a
// rewritten file misses.
struct Oppforing {
  krypto::Sha256 avtrykk;
  Delte nokler;
};
std::mutex buffer_laas;
std::deque<Oppforing> buffer;  // oldest first
constexpr std::size_t buffer_maks = 16;

}  // namespace

std::string kode_base32(const std::array<std::uint8_t, 32>& d, std::size_t n) {
  std::string ut;
  if (n == 0) return ut;
  // A first byte of 45 gives 45 mod 22 = 1, so 'B'; the code can never start with a digit.
  ut += bokstaver[d[0] % 22];
  std::size_t bit = 8;  // position in the bit stream of d
  while (ut.size() < n && bit + 5 <= 256) {
    unsigned v = 0;
    // Bits are taken from the highest down: a byte 0xB3 (10110011) gives 10110 = 22, 'P', and its
    // last three bits begin the next character.
    for (int k = 0; k < 5; ++k, ++bit) v = (v << 1) | ((d[bit / 8] >> (7 - bit % 8)) & 1);
    ut += alfabet[v];
  }
  return ut;
}

Resultat<Delte> pseudonymnokkel_underkoder(krypto::Visning nokkel) {
  if (nokkel.size() != 32) return Feil{feil_lengde};
  auto prk = krypto::hkdf_extract({}, nokkel);
  Hemmelighet prk_h{krypto::Visning(prk)};
  krypto::tork(prk.data(), prk.size());
  auto ny = std::make_shared<Undernokler>();
  ny->kode = krypto::hkdf_expand(prk_h, krypto::som_bytes("vuzuv:pseudonym:kode"), 64);
  // The id comes from a sub-key of its own that is not kept in the result. Changing any of these
  // labels changes the sub-key, and what was made under the old one no longer matches.
  Hemmelighet id_nokkel = krypto::hkdf_expand(prk_h, krypto::som_bytes("vuzuv:pseudonym:id"), 64);
  ny->siv = krypto::hkdf_expand(prk_h, krypto::som_bytes("vuzuv:pseudonym:siv"), 64);
  ny->utsnitt = krypto::hkdf_expand(prk_h, krypto::som_bytes("vuzuv:pseudonym:utsnitt"), 32);
  ny->nummerbok = krypto::hkdf_expand(prk_h, krypto::som_bytes("vuzuv:pseudonym:nummerbok"), 64);
  auto d = krypto::hmac_sha256(id_nokkel, krypto::som_bytes("id"));
  const std::string c = kode_base32(d, 8);
  ny->id = c.substr(0, 4) + "-" + c.substr(4, 4);
  krypto::tork(d.data(), d.size());
  return Delte(std::move(ny));
}

Resultat<std::optional<Delte>> pseudonymnokkel_last(const fs::path& mappe) {
  auto bytes = les_nokkelfil(mappe);
  if (!bytes) return bytes.som_feil();
  if (!*bytes) return std::optional<Delte>();
  const auto avtrykk = krypto::sha256(**bytes);
  {
    std::lock_guard l(buffer_laas);
    for (const auto& o : buffer)
      if (o.avtrykk == avtrykk) return std::optional<Delte>(o.nokler);
  }
  // Unsealing and derivation run outside the lock.
  auto innhold = pseudonymnokkel_pakk_opp(**bytes);
  if (!innhold) return innhold.som_feil();
  auto nokler = pseudonymnokkel_underkoder(innhold->nokkel);
  if (!nokler) return nokler.som_feil();
  {
    std::lock_guard l(buffer_laas);
    // Evicts by age of insertion, not by last use; a caller still holding the evicted Delte keeps
    // it alive.
    if (buffer.size() >= buffer_maks) buffer.pop_front();
    buffer.push_back({avtrykk, *nokler});
  }
  return std::optional<Delte>(*nokler);
}

Resultat<Delte> pseudonymnokkel_gjeldende(const fs::path& pseudonymmappe) {
  auto k = pseudonymnokkel_last(pseudonymmappe);
  if (!k) return k.som_feil();
  if (*k) return **k;
  auto laget = pseudonymnokkel_lag(pseudonymmappe);
  if (!laget) return laget.som_feil();
  // Reads the new key back from disk, so a fresh key takes the same path through the buffer as an
  // old one.
  k = pseudonymnokkel_last(pseudonymmappe);
  if (!k) return k.som_feil();
  if (*k) return **k;
  return Feil{"Fant ikke pseudonymnøkkelen."};
}

// An unreadable current key is only logged and an unreadable listed key is skipped, so old texts
// can still be opened with the rest; a folder list that fails ends the call.
Resultat<std::vector<Delte>> pseudonymnokkel_alle(const fs::path& pseudonymmappe) {
  std::vector<Delte> ring;
  auto gjeldende = pseudonymnokkel_last(pseudonymmappe);
  if (!gjeldende) {
    std::fprintf(stderr, "pseudonymnøkkelen: %s\n", gjeldende.feil().c_str());
  } else if (*gjeldende) {
    ring.push_back(**gjeldende);
  }
  auto samarbeid = nokkelring_samarbeid(pseudonymmappe);
  if (!samarbeid) return samarbeid.som_feil();
  auto erstattet = nokkelring_erstattet(pseudonymmappe);
  if (!erstattet) return erstattet.som_feil();
  for (const auto* liste : {&*samarbeid, &*erstattet})
    for (const auto& mappe : *liste)
      if (auto k = pseudonymnokkel_last(mappe); k && *k) ring.push_back(**k);
  return ring;
}

}  // namespace vuzuv::pseudonym
