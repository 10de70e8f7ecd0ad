/*
 * Seals excerpts under a key's excerpt sub-key and opens them with whichever key in a ring fits.
 * The sealed form is a 16-byte header, a 12-byte nonce and then the AES-GCM output; the Base64
 * functions wrap this for text callers.
 */
#include "pseudonym/utsnitt.hpp"

#include <cstring>

#include "grunn/base64.hpp"

namespace vuzuv::pseudonym {

namespace {
constexpr char hode[] = "VUZUV-UTSNITT-1\n";
constexpr std::size_t hode_len = sizeof(hode) - 1;
static_assert(hode_len == 16);
const krypto::Visning hode_bytes{reinterpret_cast<const std::uint8_t*>(hode), hode_len};
}  // namespace

Resultat<krypto::Bytes> utsnitt_krypter(const Undernokler& n, krypto::Visning utsnitt) {
  // A new nonce for each call: AES-GCM loses its protection if one repeats under the same key.
  const auto nonce = krypto::tilfeldige(12);
  auto chiffer = krypto::aes_gcm_krypter(n.utsnitt, nonce, hode_bytes, utsnitt);
  if (!chiffer) return Feil{"Krypteringen av utsnittene feilet."};
  krypto::Bytes ut(hode, hode + hode_len);
  ut.insert(ut.end(), nonce.begin(), nonce.end());
  ut.insert(ut.end(), chiffer->begin(), chiffer->end());
  return ut;
}

std::optional<krypto::Hemmelighet> utsnitt_dekrypter(const std::vector<Delte>& ring, krypto::Visning forseglet) {
  // The length test must come first, since it keeps memcmp and the subspans within the data.
  if (forseglet.size() <= 28 || std::memcmp(forseglet.data(), hode, hode_len) != 0) return std::nullopt;
  // A wrong key fails the GCM tag check, so the loop simply moves on to the next one.
  for (const auto& n : ring)
    if (auto klar = krypto::aes_gcm_dekrypter(n->utsnitt, forseglet.subspan(16, 12), hode_bytes, forseglet.subspan(28)))
      return klar;
  return std::nullopt;
}

Resultat<std::string> utsnitt_lukk_en(std::string_view b64, const Undernokler& n) {
  auto klar = base64::les(b64);
  if (!klar) return klar.som_feil();
  auto forseglet = utsnitt_krypter(n, *klar);
  // Wiped before the result is checked, so the plaintext is cleared on failure too.
  krypto::tork(*klar);
  if (!forseglet) return forseglet.som_feil();
  return base64::skriv(*forseglet);
}

Resultat<std::optional<std::string>> utsnitt_apne_en(std::string_view b64, const std::vector<Delte>& ring) {
  auto forseglet = base64::les(b64);
  if (!forseglet) return forseglet.som_feil();
  auto klar = utsnitt_dekrypter(ring, *forseglet);
  // An empty optional means no key in the ring opened it; an error means the text was not Base64.
  if (!klar) return std::optional<std::string>();
  return std::optional<std::string>(base64::skriv(*klar));
}

}  // namespace vuzuv::pseudonym
