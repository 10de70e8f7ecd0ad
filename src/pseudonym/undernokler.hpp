#pragma once
// The pseudonym key's sub-keys and id, the process-wide sub-key cache, and
// the key ring of the pseudonym folder.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grunn/krypto.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::pseudonym {

inline constexpr const char* feil_lengde = "Pseudonymnøkkelen har feil lengde.";

// Derived once per key and never changed; shared by reference.
struct Undernokler {
  std::string id;  // XXXX-XXXX
  krypto::Hemmelighet kode;       // 64 bytes, HMAC key of the codes
  krypto::Hemmelighet siv;        // 64 bytes, AES-SIV key of the sealed texts
  krypto::Hemmelighet utsnitt;    // 32 bytes, AES-GCM key of the excerpts
  krypto::Hemmelighet nummerbok;  // 64 bytes, handed to the front end
};
using Delte = std::shared_ptr<const Undernokler>;

Resultat<Delte> pseudonymnokkel_underkoder(krypto::Visning nokkel);

// n characters: a letter first (index d[0] mod 22), then 5-bit groups of d from its second byte.
std::string kode_base32(const std::array<std::uint8_t, 32>& d, std::size_t n);

// A key folder: nothing when it holds no "nokkel.dpapi".
Resultat<std::optional<Delte>> pseudonymnokkel_last(const std::filesystem::path& mappe);
// The current key, made on first use.
Resultat<Delte> pseudonymnokkel_gjeldende(const std::filesystem::path& pseudonymmappe);
// Current key, collaboration keys (ascending), replaced keys (newest first).
Resultat<std::vector<Delte>> pseudonymnokkel_alle(const std::filesystem::path& pseudonymmappe);

}  // namespace vuzuv::pseudonym
