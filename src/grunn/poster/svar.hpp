#pragma once
// Small answer records the host only writes for the front end, compact,
// every key present (absent optional values as null).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grunn/poster/json.hpp"
#include "grunn/poster/nokkelfil.hpp"

namespace vuzuv::poster {

// One listed document (`list_documents`).
struct Dokumentoppforing {
  std::string path;
  std::string name;
  std::string ext;
  std::uint64_t size = 0;
  std::string relative;
};

struct Nummerboknokkel {
  std::string id;
  std::string nokkel;  // Base64 of the 64-byte sub-key
};

struct Nokkelfilinfo {
  std::string nokkelId;
  std::string laget;
};

struct Importsvar {
  std::string nokkelId;
  bool samme = false;
  std::optional<std::string> flyttet;
  Rolle rolle = Rolle::eier;
};

struct Samarbeidsnokkel {
  std::string id;
  std::string virksomhet;  // empty when the key's Meta names none
};

struct Quorfunn {
  std::string type;
  std::string text;
  std::optional<float> score;  // null also when not finite
};

struct Quorstatus {
  bool available = false;
  std::optional<std::string> label;
  std::string detalj;
};

template <> inline constexpr bool er_post<Dokumentoppforing> = true;
template <> inline constexpr bool er_post<Nummerboknokkel> = true;
template <> inline constexpr bool er_post<Nokkelfilinfo> = true;
template <> inline constexpr bool er_post<Importsvar> = true;
template <> inline constexpr bool er_post<Samarbeidsnokkel> = true;
template <> inline constexpr bool er_post<Quorfunn> = true;
template <> inline constexpr bool er_post<Quorstatus> = true;
template <> const Postform<Dokumentoppforing>& postform<Dokumentoppforing>();
template <> const Postform<Nummerboknokkel>& postform<Nummerboknokkel>();
template <> const Postform<Nokkelfilinfo>& postform<Nokkelfilinfo>();
template <> const Postform<Importsvar>& postform<Importsvar>();
template <> const Postform<Samarbeidsnokkel>& postform<Samarbeidsnokkel>();
template <> const Postform<Quorfunn>& postform<Quorfunn>();
template <> const Postform<Quorstatus>& postform<Quorstatus>();

std::string dokument_skriv_json(const Dokumentoppforing& d);
std::string nummerboknokkel_skriv_json(const Nummerboknokkel& n);
std::string nokkelfilinfo_skriv_json(const Nokkelfilinfo& n);
std::string importsvar_skriv_json(const Importsvar& i);
std::string samarbeidsnokkel_skriv_json(const Samarbeidsnokkel& s);
std::string quorfunn_skriv_json(const Quorfunn& q);
std::string quorstatus_skriv_json(const Quorstatus& q);

// A list answer: a JSON array of the records in the order given.
template <class T>
std::string liste_skriv_json(const std::vector<T>& poster) {
  Skriver s;
  s.liste_start();
  for (const auto& p : poster) skriv_post(s, postform<T>(), p);
  s.liste_slutt();
  return s.ta();
}

}  // namespace vuzuv::poster
