#pragma once
// Collaboration keys: partner organisations' keys in "samarbeid-<id>" folders
// of the pseudonym folder, tried after the current key.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/krypto.hpp"
#include "grunn/poster/svar.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::pseudonym {

using Samarbeidsnokkel = poster::Samarbeidsnokkel;

std::filesystem::path nokkelring_finn_samarbeid(const std::filesystem::path& pseudonymmappe, std::string_view id);
Resultat<std::vector<std::filesystem::path>> nokkelring_samarbeid(const std::filesystem::path& pseudonymmappe);
// True when added; false when it is there already or is this machine's own key.
Resultat<bool> samarbeidsnokkel_legg_til(const std::filesystem::path& pseudonymmappe, krypto::Visning nokkel,
                                         const std::string& virksomhet);
std::vector<Samarbeidsnokkel> nokkelring_liste(const std::filesystem::path& pseudonymmappe);
// Only a key id ("ABCD-EFGH" or "ABCDEFGH") names a folder; only a real folder
// directly inside the pseudonym folder is removed.
Resultat<std::vector<Samarbeidsnokkel>> samarbeid_fjern(const std::filesystem::path& pseudonymmappe,
                                                        std::string_view id);

}  // namespace vuzuv::pseudonym
