#pragma once
// The job record `Jobb`: one run of the engine without a window. The same
// JSON form is the job file integrators write and what the front end fetches.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grunn/poster/json.hpp"

namespace vuzuv::poster {

struct Jobb {
  std::string kommando;
  std::optional<std::string> kilde;
  std::optional<std::string> ut;
  std::optional<std::string> prosjekt;
  bool utenProsjekt = false;
  std::optional<std::string> navn;
  std::optional<std::string> kodeform;
  std::optional<std::string> hjemmel;
  std::optional<std::vector<std::string>> grupper;
  std::optional<bool> ansikter;
  bool bareEndrede = false;
  bool prove = false;
  std::optional<std::string> resultat;
  bool godtaVilkar = false;
  bool stille = false;
  std::uint64_t frist = 0;
  std::uint64_t ro = 0;
  std::uint64_t intervall = 0;
  bool enGang = false;
  bool finder = false;
  bool vedSiden = false;
  std::optional<std::string> retning;
  std::optional<std::string> tekst;
  bool ren = false;
  bool tjeneste = false;
  bool operator==(const Jobb&) const = default;
};

template <> inline constexpr bool er_post<Jobb> = true;
template <> const Postform<Jobb>& postform<Jobb>();

// Reads a job file's text; every key may be missing, unknown keys are skipped.
Resultat<Jobb> jobb_fra_json(std::string_view tekst);
// All 25 keys in order, compact; absent optional values as null.
std::string jobb_skriv_json(const Jobb& j);
// The index of the field a key names (exact, case-sensitive), or none.
std::optional<std::size_t> jobb_felt(std::string_view nokkel);

}  // namespace vuzuv::poster
