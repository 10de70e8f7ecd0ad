#pragma once
// The backup descriptor `Sikkerhetskopi` ("info.json" and the list items),
// the sealed source name and path `Skjult`, and the space answer `Plassvar`.
#include <cstdint>
#include <optional>
#include <string>

#include "grunn/poster/json.hpp"

namespace vuzuv::poster {

struct Sikkerhetskopi {
  std::string id;
  std::string navn;   // empty in "info.json" of an encrypted backup
  std::string kilde;  // likewise
  std::uint64_t laget = 0;  // ms since 1970-01-01 UTC
  std::uint32_t filer = 0;
  std::uint64_t bytes = 0;
  bool kryptert = false;
  std::optional<std::string> skjult;  // Base64 of the sealed `Skjult`; left out when absent
  bool operator==(const Sikkerhetskopi&) const = default;
};

struct Skjult {
  std::string navn;
  std::string kilde;
  bool operator==(const Skjult&) const = default;
};

struct Plassvar {
  std::uint64_t bytes = 0;
  std::optional<std::uint64_t> ledig;
};

template <> inline constexpr bool er_post<Sikkerhetskopi> = true;
template <> inline constexpr bool er_post<Skjult> = true;
template <> inline constexpr bool er_post<Plassvar> = true;
template <> const Postform<Sikkerhetskopi>& postform<Sikkerhetskopi>();
template <> const Postform<Skjult>& postform<Skjult>();
template <> const Postform<Plassvar>& postform<Plassvar>();

Resultat<Sikkerhetskopi> sikkerhetskopi_fra_json(std::string_view tekst);
std::optional<std::size_t> sikkerhetskopi_felt(std::string_view nokkel);
// "info.json": indented, two spaces per level.
std::string sikkerhetskopi_info_json(const Sikkerhetskopi& s);
// The IPC answers: compact.
std::string sikkerhetskopi_skriv_json(const Sikkerhetskopi& s);

Resultat<Skjult> skjult_fra_json(std::string_view tekst);
std::string skjult_skriv_json(const Skjult& s);

std::string plass_svar_skriv_json(const Plassvar& p);  // {"bytes":…,"ledig":… or null}

}  // namespace vuzuv::poster
