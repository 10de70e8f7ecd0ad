/*
 * Turns two small records into JSON text and back. Both readers catch every exception and return
 * nullopt, so a caller sees malformed text, a missing required field and a wrongly typed value as
 * the same outcome.
 */
#include "lib/merker_midlertidig.hpp"

#include <nlohmann/json.hpp>

namespace vuzuv::poster {

using Json = nlohmann::ordered_json;

std::optional<Kopimerke> kopimerke_fra_json(std::string_view tekst) {
  try {
    const Json j = Json::parse(tekst);
    // On a const Json, operator[] needs a key that exists, so contains() has to come first.
    if (!j.is_object() || !j.contains("versjon") || !j["versjon"].is_number_unsigned()) return std::nullopt;
    Kopimerke m;
    m.versjon = j["versjon"].get<std::uint32_t>();
    if (j.contains("prosjekt") && !j["prosjekt"].is_null()) m.prosjekt = j["prosjekt"].get<std::string>();
    if (j.contains("filer"))
      for (const auto& [k, v] : j["filer"].items()) m.filer[k] = v.get<std::string>();
    return m;
  } catch (...) {
    return std::nullopt;
  }
}

std::string kopimerke_til_json(const Kopimerke& m) {
  Json j;
  j["versjon"] = m.versjon;
  if (m.prosjekt) j["prosjekt"] = *m.prosjekt;
  j["filer"] = Json::object();
  for (const auto& [k, v] : m.filer) j["filer"][k] = v;
  // Invalid UTF-8 in a path or name becomes U+FFFD here instead of making dump throw.
  return j.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::optional<Låseier> laaseier_fra_json(std::string_view tekst) {
  try {
    const Json j = Json::parse(tekst);
    Låseier l;
    l.pid = j.at("pid").get<std::uint32_t>();
    l.hvem = j.at("hvem").get<std::string>();
    l.siden = j.at("siden").get<std::uint64_t>();
    // get() converts between number types without complaint, so -1 or 1.5 gets this far and is
    // refused by its stored type.
    if (!j.at("pid").is_number_unsigned() || !j.at("siden").is_number_unsigned()) return std::nullopt;
    return l;
  } catch (...) {
    return std::nullopt;
  }
}

std::string laaseier_til_json(const Låseier& l) {
  Json j;
  j["pid"] = l.pid;
  j["hvem"] = l.hvem;
  j["siden"] = l.siden;
  return j.dump();
}

}  // namespace vuzuv::poster
