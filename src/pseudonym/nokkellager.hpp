#pragma once
// The pseudonym key store: the sealed "nokkel.dpapi" of a key folder, the
// first key, the `Meta` rewrite, installing a key over another one (the old
// one is kept in an "erstattet-…" folder) and the store commands.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/krypto.hpp"
#include "grunn/poster/nokkelfil.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::pseudonym {

using poster::Meta;
using poster::Rolle;

inline constexpr const char* nokkelfilnavn = "nokkel.dpapi";
inline constexpr const char* feil_skadet_kort =
    "Pseudonymnøkkelen på disk er skadet. Gjenopprett den med ordene eller nøkkelfilen.";
inline constexpr const char* feil_skadet_meta = "Pseudonymnøkkelen på disk er skadet.";
inline constexpr const char* feil_medlem =
    "Nøkkelen her hører til virksomheten, og byttes bare av den nøkkelansvarlige.";

struct Nokkel {
  krypto::Hemmelighet nokkel;  // 32 bytes
  Meta meta;
};

bool er_standard(const Meta& m);

// The "pseudonym" folder of the app's data folder, made with its parents.
Resultat<std::filesystem::path> pseudonym_mappe();

// The bytes of a folder's "nokkel.dpapi"; nothing when it does not exist.
Resultat<std::optional<krypto::Bytes>> les_nokkelfil(const std::filesystem::path& mappe);

Resultat<krypto::Bytes> pseudonymnokkel_pakk_inn(krypto::Visning nokkel, const Meta& meta);
Resultat<Nokkel> pseudonymnokkel_pakk_opp(krypto::Visning forseglet);
Resultat<std::optional<Nokkel>> pseudonymnokkel_les(const std::filesystem::path& mappe);
// Writes a new "nokkel.dpapi"; fails when one exists. The file appears whole or not at all.
Resultat<Ferdig> pseudonymnokkel_skriv(const std::filesystem::path& mappe, krypto::Visning nokkel, const Meta& meta);
Resultat<Ferdig> pseudonymnokkel_bytt_meta(const std::filesystem::path& mappe, const Meta& meta);
// The current key's bytes; a new one when there is none (two callers at once get the same key).
Resultat<krypto::Hemmelighet> pseudonymnokkel_lag(const std::filesystem::path& pseudonymmappe);
// The path of the "erstattet-…" folder the old key went to, or nothing.
Resultat<std::optional<std::string>> pseudonymnokkel_installer(const std::filesystem::path& pseudonymmappe,
                                                               krypto::Visning nokkel, const Meta& meta);
Resultat<std::vector<std::filesystem::path>> nokkelring_erstattet(const std::filesystem::path& pseudonymmappe);

// Commands.
bool pseudonym_finnes(const std::filesystem::path& pseudonymmappe);
Resultat<std::optional<std::string>> pseudonym_installer(const std::filesystem::path& pseudonymmappe,
                                                         std::string_view nokkel_b64);
Resultat<std::string> pseudonym_ord(const std::filesystem::path& pseudonymmappe,
                                    const std::optional<std::string>& ansvarlig_passfrase);

// Serialises the writers of one key store, in this process and across processes.
class Lagerlaas {
 public:
  explicit Lagerlaas(const std::filesystem::path& mappe);
  ~Lagerlaas();
  Lagerlaas(const Lagerlaas&) = delete;
  Lagerlaas& operator=(const Lagerlaas&) = delete;

 private:
  int fd_ = -1;
};

// Tests only: when set, a file-system step whose name it answers true for fails.
std::function<bool(std::string_view steg)>& testfeil();

}  // namespace vuzuv::pseudonym
