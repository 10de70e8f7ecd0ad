#pragma once
// The organisation policy that IT places on the machine: read once per
// process, checked, and kept as a policy, as "no policy", or as the reason it
// cannot be used. A policy in error never counts as no policy.
#include <optional>
#include <string>

#include "grunn/poster/retningslinjer.hpp"

namespace vuzuv::virksomhet {

using poster::Retningslinjer;

struct Retningslinjetilstand {
  std::optional<Retningslinjer> linjer;  // set when a valid policy is in force
  std::optional<std::string> feil;       // set when the file cannot be read or used
};

// The fixed path of the policy file. It lies under /etc, where only the
// administrator can write; no environment variable can move it.
std::string retningslinjer_sti();

// Loads the policy file at `sti`: a missing file is no policy.
Retningslinjetilstand retningslinjer_last(const std::string& sti);

// The process's policy state, loaded from `retningslinjer_sti` on first use.
const Retningslinjetilstand& retningslinjer_hent();

// "Virksomhetens retningslinjer" or the organisation's name: the start of
// the refusals the policy gives.
std::string retningslinjer_avsender(const Retningslinjer& r);

}  // namespace vuzuv::virksomhet
