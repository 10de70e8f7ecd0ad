#pragma once
// Sealing of the host's secrets for the signed-in user: our stand-in for
// Windows DPAPI (user scope, no prompt, one fixed optional-entropy value).
//
// Sealed bytes are AES-256-GCM under a random 32-byte master key of this user,
// kept in a private folder of the user's data folder (0700, file 0600, owner
// checked). The program's entropy value is bound as associated data; it is no
// key. This is weaker than the platform's own sealing: any program that runs
// as this user, or reads a backup of the data folder, can read the master key.
#include <filesystem>
#include <optional>

#include "grunn/krypto.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::plattform {

inline constexpr const char* forsegling_feil_beskytt = "Vuzuv klarte ikke å beskytte pseudonymnøkkelen på denne maskinen.";
inline constexpr const char* forsegling_feil_las_opp =
    "Pseudonymnøkkelen kan ikke låses opp av denne brukeren på denne maskinen. Gjenopprett den med ordene eller nøkkelfilen.";

// Seals bytes; the master key is made on first use (two processes that make
// it at once end with the same key).
Resultat<krypto::Bytes> dpapi_beskytt(krypto::Visning klar);
// Opens sealed bytes. Never makes a master key.
Resultat<krypto::Hemmelighet> dpapi_las_opp(krypto::Visning forseglet);

// The master-key folder in use: by default "forsegling" in the app's data folder.
std::filesystem::path forsegling_mappe();
// Points the layer at another master-key folder (tests: "another user");
// nothing returns to the default.
void forsegling_bruk_mappe(std::optional<std::filesystem::path> mappe);

}  // namespace vuzuv::plattform
