#pragma once
// Key packages on this machine: making one on the key officer's machine,
// showing and saving one, applying one as this machine's key or beside it,
// the package offered to the process and the one IT lays beside the policy,
// which the setup hook applies at every start.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "grunn/poster/virksomhet.hpp"
#include "grunn/resultat.hpp"
#include "nokkelpakke/format.hpp"
#include "pseudonym/nokkellager.hpp"

namespace vuzuv::nokkelpakke {

using poster::Som;
using poster::Ventende;

// The IT package: "nokkel.morvapakke" beside the policy file, at most 64 KiB.
inline constexpr const char* IT_PAKKE = "nokkel.morvapakke";
inline constexpr std::size_t IT_PAKKE_MAKS = 65536;

Resultat<poster::Nokkelpakkesvar> nokkelpakke_lag(const std::filesystem::path& pseudonymmappe, std::string_view passfrase);
Resultat<poster::Pakkeinfo> nokkelpakke_les(std::string_view tekst);
Resultat<Ferdig> nokkelpakke_lagre_fil(const std::filesystem::path& sti, std::string_view pakke);

// Applies a package: installs it as this machine's key, adds it beside as a
// collaboration key, or refuses; true when something changed.
Resultat<bool> nokkelpakke_bruk(const std::filesystem::path& pseudonymmappe, std::string_view tekst,
                                std::string_view kode, bool ved_start, std::optional<Som> som);

// The offered package (memory only). Nothing in the program offers one yet;
// `varsle` gets the organisation's name when a package was offered.
std::optional<std::string> nokkelpakke_tilby(std::string_view tekst,
                                             const std::function<void(const std::string&)>& varsle);
std::optional<std::string> tilbudt_pakke();
void tilbudt_pakke_sett(std::optional<std::string> tekst);

// The IT package file as read: a package, nothing, or refused because
// others than root may change it (never waiting then).
struct Itpakke {
  std::optional<std::string> tekst;  // canonical
  bool usikker = false;
};
Itpakke nokkelpakke_it_les(const std::string& mappe);

struct Kandidat {
  std::string tekst;
  Tolketpakke pakke;
  std::string fra;  // "lenke" or "it"
};
// The waiting package among the offered one and the IT file's, for a machine
// holding `maskin` (none: no key).
std::optional<Kandidat> velg_kandidat(const std::optional<pseudonym::Nokkel>& maskin,
                                      const std::optional<std::string>& lenke, const std::optional<std::string>& it);
std::optional<Kandidat> nokkelpakke_kandidat(const std::optional<pseudonym::Nokkel>& maskin);
std::optional<Ventende> ventende_pakke(const std::optional<pseudonym::Nokkel>& maskin);
std::optional<Ventende> nokkelpakke_ventende(const std::filesystem::path& pseudonymmappe);

Resultat<poster::Nokkelstatus> nokkelpakke_ta_i_bruk(const std::filesystem::path& pseudonymmappe,
                                                     std::string_view kode, std::optional<std::string> pakke,
                                                     std::optional<Som> som);

// The setup hook's step: applies the IT package when the policy holds its
// code; the line for stderr, or none when there is nothing to say.
std::optional<std::string> nokkelpakke_fra_it();
// The same with the code, the IT folder and the pseudonym folder given.
std::optional<std::string> nokkelpakke_fra_it_med(const std::string& kode, const std::string& itmappe,
                                                  const std::filesystem::path& pseudonymmappe);

}  // namespace vuzuv::nokkelpakke
