#pragma once
// Encrypted excerpts ("VUZUV-UTSNITT-1"): opaque bytes sealed with AES-256-GCM
// under the excerpt sub-key, the header line bound as associated data.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/krypto.hpp"
#include "grunn/resultat.hpp"
#include "pseudonym/undernokler.hpp"

namespace vuzuv::pseudonym {

Resultat<krypto::Bytes> utsnitt_krypter(const Undernokler& n, krypto::Visning utsnitt);
std::optional<krypto::Hemmelighet> utsnitt_dekrypter(const std::vector<Delte>& ring, krypto::Visning forseglet);
// Base64 in and out; a text that is not Base64 fails with the decoder's sentence.
Resultat<std::string> utsnitt_lukk_en(std::string_view b64, const Undernokler& n);
Resultat<std::optional<std::string>> utsnitt_apne_en(std::string_view b64, const std::vector<Delte>& ring);

}  // namespace vuzuv::pseudonym
