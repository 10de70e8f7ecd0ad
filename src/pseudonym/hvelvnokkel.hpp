#pragma once
// The "ror" folder of the front end's sealed books and its vault key, kept
// sealed for this user in ".nokkel.beskyttet".
#include <filesystem>
#include <string>
#include <vector>

#include "grunn/krypto.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::pseudonym {

Resultat<std::filesystem::path> ror_mappe();
Resultat<std::vector<std::string>> list_ror();
// The 32-byte vault key, made on first use. Two callers that make it at once
// get the same key; an existing sealed key that cannot be read is never replaced.
Resultat<krypto::Hemmelighet> ror_nokkel();

}  // namespace vuzuv::pseudonym
