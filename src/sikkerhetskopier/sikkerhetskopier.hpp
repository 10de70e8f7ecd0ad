#pragma once
// Encrypted backups of a source's files in the app's data folder: the backup
// key, the encrypted file format, making, listing, deleting and restoring.
//
// A backup folder "<id>" holds "info.json", the sealed list "navn.morvakopi"
// (each file's path and tag) and "filer/<k>.morvakopi" for k = 1 … n, so no
// name of the source shows on disk. It is built under a hidden locked name and
// renamed into place whole; a restore is likewise built hidden beside its
// final place.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/krypto.hpp"
#include "grunn/poster/sikkerhetskopi.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::sikkerhetskopier {

inline constexpr const char* feil_las_opp = "Nøkkelen til sikkerhetskopiene kan ikke låses opp på denne maskinen.";
inline constexpr const char* feil_skadet_nokkel = "Nøkkelen til sikkerhetskopiene er skadet.";
inline constexpr const char* feil_ingen_nokkel =
    "Nøkkelen til sikkerhetskopiene finnes ikke på denne maskinen, så sikkerhetskopien kan ikke gjenopprettes.";
inline constexpr const char* feil_feil_nokkel = "Nøkkelen på denne maskinen åpner ikke denne sikkerhetskopien.";
inline constexpr const char* feil_krypter = "Krypteringen av sikkerhetskopien feilet.";
inline constexpr const char* feil_ugyldig_id = "Ugyldig sikkerhetskopi.";
inline constexpr const char* feil_fant_ikke = "Fant ikke sikkerhetskopien.";

// "sikkerhetskopier" in the app's data folder, made (0700) when missing.
Resultat<std::string> sikkerhetskopi_mappe();

// The key: read from "nokkel.bin", or made and stored when that file is
// missing (a process that loses the race for the first key takes the winner's).
Resultat<krypto::Hemmelighet> sikkerhetskopi_nokkel(const std::string& mappe);
// The key when "nokkel.bin" exists and opens; never makes one.
std::optional<krypto::Hemmelighet> sikkerhetskopi_nokkel_om_finnes(const std::string& mappe);

// The encrypted file format in memory: magic, nonce, ciphertext, tag.
Resultat<krypto::Bytes> sikkerhetskopi_krypter_fil(krypto::Visning nokkel, std::string_view aad, krypto::Visning klar);
// `navn` is the associated data and names the file in the error.
Resultat<krypto::Hemmelighet> sikkerhetskopi_dekrypter_fil(krypto::Visning nokkel, std::string_view navn,
                                                           krypto::Visning kryptert);

// "/"-joined components, each as UTF-8 text (bad bytes become U+FFFD).
std::string sikkerhetskopi_stitekst(std::string_view relativ);
// The components of a path relative to the source, or "Ugyldig filsti: {}".
Resultat<std::vector<std::string>> sikkerhetskopi_relativ_sti(std::string_view sti);

// `navn` and `kilde` from `skjult` where the key opens it; `skjult` removed.
poster::Sikkerhetskopi sikkerhetskopi_vis_skjult(poster::Sikkerhetskopi s, const krypto::Hemmelighet* nokkel);

Resultat<poster::Sikkerhetskopi> sikkerhetskopi_ta(const std::string& mappe, const std::string& root,
                                                   const std::vector<std::string>& filer,
                                                   const krypto::Hemmelighet& nokkel);
std::vector<poster::Sikkerhetskopi> sikkerhetskopi_les_alle(const std::string& mappe,
                                                           const krypto::Hemmelighet* nokkel);
// Answers the restore folder's path.
Resultat<std::string> sikkerhetskopi_gjenopprett_ta(const std::string& mappe, const std::string& id,
                                                    const std::string& reserve);

// The commands' work.
Resultat<poster::Sikkerhetskopi> sikkerhetskopi_lag(const std::string& root, const std::vector<std::string>& filer);
Resultat<std::vector<poster::Sikkerhetskopi>> sikkerhetskopi_liste();
Resultat<std::vector<poster::Sikkerhetskopi>> sikkerhetskopi_slett(const std::string& id);
Resultat<poster::Plassvar> sikkerhetskopi_plass(const std::string& root, const std::vector<std::string>& filer);
Resultat<std::string> sikkerhetskopi_gjenopprett(const std::string& id);

}  // namespace vuzuv::sikkerhetskopier
