#pragma once
// The organisation on this machine: its creation (the owner becomes the key
// officer, with a passphrase imprint in the key's Meta) and the key status
// the screens show. Roles are always read from the stored Meta.
#include <filesystem>
#include <string>

#include "grunn/krypto.hpp"
#include "grunn/poster/virksomhet.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::virksomhet {

using poster::Nokkelstatus;

inline constexpr std::size_t MIN_PASSFRASE = 12;

// Argon2id (v19, 64 MiB, 3 passes, 1 lane) of the passphrase: the imprint.
Resultat<krypto::Hemmelighet> passfrase_argon2(std::string_view passfrase, krypto::Visning salt);

Resultat<Nokkelstatus> virksomhet_opprett(const std::filesystem::path& pseudonymmappe, std::string_view navn,
                                          std::string_view passfrase);
Resultat<Nokkelstatus> nokkel_status(const std::filesystem::path& pseudonymmappe);

}  // namespace vuzuv::virksomhet
