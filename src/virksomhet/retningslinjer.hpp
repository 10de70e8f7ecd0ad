#pragma once
// The organisation policy that IT places on the machine: read once per
// process, checked, and kept as a policy, as "no policy", or as the reason it
// cannot be used. A policy in error never counts as no policy.
#include <optional>
#include <string>

#include "grunn/poster/retningslinjer.hpp"
#include "plattform/administratorfiler.hpp"

namespace vuzuv::virksomhet {

using poster::Retningslinjer;

struct Retningslinjetilstand {
  std::optional<Retningslinjer> linjer;  // set when a valid policy is in force
  std::optional<std::string> feil;       // set when the file cannot be read or used
};

// The fixed folder and path of the policy file. They lie under /etc, where
// only the administrator can write; no environment variable can move them.
std::string retningslinjer_mappe();
std::string retningslinjer_sti();

// The policy state of what the administrator-file reader found at `sti`:
// a missing file is no policy; a file others than root may change is refused.
Retningslinjetilstand retningslinjer_tolk(const std::string& sti, const plattform::Administratorfil& lest);
// Reads and checks the policy file at `sti`.
Retningslinjetilstand retningslinjer_last(const std::string& sti);

// The process's policy state, loaded from `retningslinjer_sti` on first use.
// Its `nokkelkode` is never set: the code is kept apart for the IT step.
const Retningslinjetilstand& retningslinjer_hent();

// The policy's key code, handed over once (to the IT key package at start)
// and then wiped; none without a policy or a code, and at every later call.
std::optional<std::string> retningslinjer_ta_nokkelkode();

// "Virksomhetens retningslinjer" or the organisation's name: the start of
// the refusals the policy gives.
std::string retningslinjer_avsender(const Retningslinjer& r);

}  // namespace vuzuv::virksomhet
