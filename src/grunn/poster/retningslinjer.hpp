#pragma once
// The organisation's policy file `Retningslinjer`, placed by IT. Unknown keys
// are refused so that a misspelt rule never goes unnoticed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grunn/poster/json.hpp"

namespace vuzuv::poster {

struct Retningslinjer {
  std::uint32_t versjon = 0;
  std::optional<std::string> virksomhet;
  std::vector<std::string> alltidSkjult;
  std::optional<std::vector<std::string>> standardGrupper;
  std::optional<std::string> kodeform;
  bool ansikterAlltid = false;
  bool utenSkanning = true;
  bool prosjekter = true;
  std::uint32_t glemEtterDager = 30;
  bool kommandolinje = true;
  bool revisjonslogg = false;
  std::optional<std::string> revisjonsmappe;
  bool rapportJson = false;
  bool nokkelEksport = true;
  std::optional<std::string> nokkelkode;
  bool operator==(const Retningslinjer&) const = default;
};

template <> inline constexpr bool er_post<Retningslinjer> = true;
template <> const Postform<Retningslinjer>& postform<Retningslinjer>();

Resultat<Retningslinjer> retningslinjer_fra_json(std::string_view tekst);
// Reads and checks: the valid policy, or the first error text.
Resultat<Retningslinjer> retningslinjer_sjekk(std::string_view tekst);
// The answer of `retningslinjer_les`: null without a policy, else the first
// 14 keys compact; the key code never leaves the host.
std::string retningslinjer_skriv_json(const std::optional<Retningslinjer>& r);
std::optional<std::size_t> retningslinjer_felt(std::string_view nokkel);
// The name shown beside locked choices: the trimmed organisation name, or "virksomheten".
std::string retningslinjer_satt_av(const Retningslinjer& r);

}  // namespace vuzuv::poster
