#pragma once
// Machine enrolment: the organisation's key carried from the key officer's
// machine to a new one through two texts and a code said by voice.
//
// The new machine keeps an X25519 private key and a drawn key code sealed in
// "foresporsel.bin" and shows the code; the request text carries only the
// public key. The officer types the code he is told; both sides feed
// Argon2id(code) into the HKDF step beside the X25519 shared value, so only
// someone who heard the code can make an answer that opens, and a request
// text swapped on its way cannot be answered by the one who swapped it.
#include <filesystem>
#include <string>
#include <string_view>

#include "grunn/krypto.hpp"
#include "grunn/poster/virksomhet.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::virksomhet {

inline constexpr const char* FORESPORSEL_FIL = "foresporsel.bin";
inline constexpr std::string_view FORESPORSEL_MERKE = "VUZUV-FORESPØRSEL-";
inline constexpr std::string_view INNMELDING_MERKE = "VUZUV-INNMELDING-";

Resultat<poster::Foresporselsvar> innmelding_foresporsel(const std::filesystem::path& pseudonymmappe,
                                                         std::string_view navn);
Resultat<poster::Foresporselsinfo> innmelding_les(std::string_view tekst);
Resultat<std::string> innmelding_godkjenn(const std::filesystem::path& pseudonymmappe, std::string_view tekst,
                                          std::string_view passfrase, std::string_view kontrollkode);
Resultat<poster::Nokkelstatus> innmelding_ta_i_bruk(const std::filesystem::path& pseudonymmappe,
                                                    std::string_view tekst);

// The parts both sides share (and the reference tests check).
// The JSON of a request or answer text: white space anywhere dropped, text
// before the marker and after the Base64 run ignored.
Resultat<std::string> innmelding_les_tekst(std::string_view tekst, std::string_view merke);
// Argon2id of the code, salted with SHA-256(L2 ‖ pub)[0..16].
Resultat<krypto::Hemmelighet> innmelding_kodenokkel(std::string_view kode, krypto::Visning pub);
// HKDF-SHA256: salt epk ‖ pub, input shared value ‖ code key, info L1.
krypto::Hemmelighet innmelding_utled_nokkel(krypto::Visning delt, krypto::Visning kodenokkel, krypto::Visning epk,
                                            krypto::Visning pub);
// The authenticated data of the sealing: L3 ‖ pub.
krypto::Bytes innmelding_tilleggsdata(krypto::Visning pub);

// This machine's name: COMPUTERNAME when set and UTF-8, else the host name.
std::string maskinnavn();

}  // namespace vuzuv::virksomhet
