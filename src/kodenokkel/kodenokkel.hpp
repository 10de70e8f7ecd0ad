#pragma once
// The code-key commands: codes, sealed texts and excerpts made and opened
// with the machine's pseudonym keys, the key ids and the number-book sub-key,
// with their request records.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "grunn/poster/json.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::kodenokkel {

struct Kodesporsmal {
  std::string type;
  std::string entityKey;
  std::optional<std::uint64_t> lengde;  // 10 when absent
};
struct Krypteringssporsmal {
  std::string token;
  std::string kode;
  std::string tekst;
};
struct Dekrypteringssporsmal {
  std::string token;
  std::string kode;
  std::string chiffer;
};

// The field tables of the request records; a command reads its list
// argument through them.
const poster::Postform<Kodesporsmal>& kodesporsmalform();
const poster::Postform<Krypteringssporsmal>& krypteringssporsmalform();
const poster::Postform<Dekrypteringssporsmal>& dekrypteringssporsmalform();

using Mappe = std::filesystem::path;
Resultat<std::string> kodenokkel_id(const Mappe& pseudonymmappe);
Resultat<std::vector<std::string>> kodenokkel_koder(const Mappe& pseudonymmappe, const std::vector<Kodesporsmal>& s);
Resultat<std::vector<std::string>> kodenokkel_krypter(const Mappe& pseudonymmappe,
                                                      const std::vector<Krypteringssporsmal>& s);
Resultat<std::vector<std::optional<std::string>>> kodenokkel_dekrypter(const Mappe& pseudonymmappe,
                                                                       const std::vector<Dekrypteringssporsmal>& s);
Resultat<std::vector<std::string>> kodenokkel_lukk(const Mappe& pseudonymmappe, const std::vector<std::string>& data);
Resultat<std::vector<std::optional<std::string>>> kodenokkel_apne(const Mappe& pseudonymmappe,
                                                                  const std::vector<std::string>& data);
// `Nummerboknokkel` {id, nokkel} as its compact JSON.
Resultat<std::string> kodenokkel_nummerbok(const Mappe& pseudonymmappe);
Resultat<std::vector<std::string>> kodenokkel_alle_id(const Mappe& pseudonymmappe);
Resultat<std::vector<std::string>> kodenokkel_tidligere_id(const Mappe& pseudonymmappe);

}  // namespace vuzuv::kodenokkel
