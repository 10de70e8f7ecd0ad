#pragma once
// The export guard that every way of taking the pseudonym key out of the
// machine passes (words, key files, key packages), with the key officer's
// passphrase check.
#include <optional>
#include <string>
#include <string_view>

#include "grunn/poster/nokkelfil.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::virksomhet {

Resultat<Ferdig> virksomhet_sjekk_passfrase(const poster::Meta& meta, std::optional<std::string_view> passfrase);
// `nokkel_eksport`: the policy's `nokkelEksport` when a policy is in force, else none.
Resultat<Ferdig> virksomhet_sjekk_eksport(const poster::Meta& meta, std::optional<std::string_view> passfrase,
                                          std::optional<bool> nokkel_eksport);

// The policy's `nokkelEksport`, or none without a usable policy.
std::optional<bool> retningslinjer_nokkel_eksport();

}  // namespace vuzuv::virksomhet
