#pragma once
// Records the host leaves in folders to know its own work again: the
// copy-folder marker ".vuzuv" (`Kopimerke`) and the owner of a source lock
// ".laas" (`Låseier`).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "grunn/poster/json.hpp"

namespace vuzuv::poster {

struct Kopimerke {
  std::uint32_t versjon = 0;
  std::optional<std::string> prosjekt;
  // Path relative to the copy folder ("/" between folders) -> SHA-256 hex of the bytes written.
  std::map<std::string, std::string> filer;
  bool operator==(const Kopimerke&) const = default;
};

struct Laaseier {
  std::uint32_t pid = 0;
  std::string hvem;  // "appen", "vaktmappen", "kommandolinjen"
  std::uint64_t siden = 0;  // ms since 1970-01-01 UTC
  bool operator==(const Laaseier&) const = default;
};

template <> inline constexpr bool er_post<Kopimerke> = true;
template <> inline constexpr bool er_post<Laaseier> = true;
template <> const Postform<Kopimerke>& postform<Kopimerke>();
template <> const Postform<Laaseier>& postform<Laaseier>();

inline constexpr const char* KOPIMERKE_NAVN = ".vuzuv";
inline constexpr const char* LAAS_NAVN = ".laas";

Resultat<Kopimerke> kopimerke_fra_json(std::string_view tekst);
// The marker's indented form, as the file holds it.
std::string kopimerke_skriv_json(const Kopimerke& m);
// The marker of a copy folder; none when the file is missing, unreadable or does not read.
std::optional<Kopimerke> kopimerke_les(const std::filesystem::path& kopimappe);
// Writes ".vuzuv" into the copy folder; the system's error text on failure.
std::optional<std::string> kopimerke_skriv(const std::filesystem::path& kopimappe, const Kopimerke& m);

Resultat<Laaseier> laaseier_fra_json(std::string_view tekst);
std::string laaseier_skriv_json(const Laaseier& e);
// The owner in a project folder's ".laas"; none when the file is missing,
// unreadable, oversized or does not read, so a damaged lock never blocks.
std::optional<Laaseier> laaseier_les(const std::filesystem::path& prosjektmappe);

// A lock counts while it is younger than 24 hours (a time in the future counts
// as age 0), is not our own process's, and its process still runs.
inline constexpr std::uint64_t LAAS_LEVETID_MS = 86'400'000;
bool laas_teller(const Laaseier& e, std::uint64_t naa_ms, std::uint32_t egen_pid,
                 const std::function<bool(std::uint32_t)>& prosess_kjorer);
// The first words of the busy message, by who holds the lock.
std::string laas_opptatt_tekst(const Laaseier& e);

}  // namespace vuzuv::poster
