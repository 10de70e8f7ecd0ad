#pragma once
// Pseudonym codes ("vuzuv-pseudonym-1", one-way) and sealed texts
// ("vuzuv-pseudonym-2", AES-SIV, written in base32).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/krypto.hpp"
#include "grunn/resultat.hpp"
#include "pseudonym/undernokler.hpp"

namespace vuzuv::pseudonym {

// The code of an entity; the length is held to 4..32.
std::string pseudonymkode_utled(const Undernokler& n, std::string_view type, std::string_view entitetsnokkel,
                                std::size_t lengde);
// The sealed written form, or "Krypteringen feilet.".
Resultat<std::string> pseudonymkode_krypter(const Undernokler& n, std::string_view token, std::string_view kode,
                                            std::string_view tekst);

enum class Apnet { tekst, ikke_tekst, ikke_var };
struct Apning {
  Apnet utfall = Apnet::ikke_var;
  std::string tekst;
};
Apning pseudonymkode_dekrypter(const Undernokler& n, std::string_view token, std::string_view kode,
                               krypto::Visning forseglet);
// Tries the ring in order; the first key whose IV verifies decides.
std::optional<std::string> pseudonymkode_apne_med_ring(const std::vector<Delte>& ring, std::string_view token,
                                                        std::string_view kode, std::string_view chiffer);

// Base32 over "0123456789ABCDEFGHJKMNPQRSTVWXYZ", 5 bits at a time, zero-filled, no fill characters.
std::string kode_base32_skriv(krypto::Visning b);
// Case-blind; I and L read as 1, O as 0. Nothing for anything else or stray bits.
std::optional<krypto::Bytes> kode_base32_les(std::string_view t);

}  // namespace vuzuv::pseudonym
