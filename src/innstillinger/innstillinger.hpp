#pragma once
// The front end's settings on the host: "innstillinger.json" in the app's data
// folder, a JSON object of at most 64 KiB kept exactly as the front end wrote it.
#include <cstddef>
#include <string>

#include "grunn/resultat.hpp"

namespace vuzuv::innstillinger {

inline constexpr std::size_t storste = 65536;  // bytes
inline constexpr const char* filnavn = "innstillinger.json";

// The settings text in `mappe`: "{}" for a missing, oversized or broken file
// (the next write replaces it); other read failures answer the system's text.
Resultat<std::string> les(const std::string& mappe);

// Checks `json` (size, JSON, an object) and replaces the file in `mappe`
// through a sibling of this write's own and a rename; every refusal leaves
// the old file as it was.
Resultat<Ferdig> skriv(const std::string& mappe, const std::string& json);

// The same in the app's data folder, which is made when it is missing.
Resultat<std::string> innstillinger_les();
Resultat<Ferdig> innstillinger_skriv(const std::string& json);

}  // namespace vuzuv::innstillinger
