#pragma once
// Stand-in for the shared records `Kopimerke` and `Låseier` until their
// readers and writers land with the other records.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vuzuv::poster {

struct Kopimerke {
  std::uint32_t versjon = 1;
  std::optional<std::string> prosjekt;
  std::map<std::string, std::string> filer;
  bool operator==(const Kopimerke&) const = default;
};

struct Låseier {
  std::uint32_t pid = 0;
  std::string hvem;
  std::uint64_t siden = 0;
};

std::optional<Kopimerke> kopimerke_fra_json(std::string_view tekst);
std::string kopimerke_til_json(const Kopimerke& m);
std::optional<Låseier> laaseier_fra_json(std::string_view tekst);
std::string laaseier_til_json(const Låseier& l);

}  // namespace vuzuv::poster
