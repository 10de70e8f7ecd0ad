#pragma once
// Key files (".zurezerorav", "VUZUV-NØKKELFIL-1"): the pseudonym key under a
// passphrase (Argon2id, then AES-256-GCM with the two header lines as
// associated data), their export with a read-back check, import and preview.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "grunn/krypto.hpp"
#include "grunn/poster/nokkelfil.hpp"
#include "grunn/poster/svar.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::pseudonym {

inline constexpr const char* feil_finnes_fra_for =
    "Filen finnes allerede. Velg et annet navn — Vuzuv skriver ikke over filer.";

inline constexpr const char* feil_feil_nokkelid =
    "Nøkkel-ID-en stemmer ikke med nøkkelen i bruk. Åpne «Nøkkel» på nytt og prøv igjen.";

struct Nokkelfilhode {
  poster::Filhode hode;
  std::string hodetekst;  // lines 1 and 2 with their line feeds
  std::string rest;       // what follows the second line feed
};
struct Apnet_nokkelfil {
  poster::Filhode hode;
  poster::Nokkelfilinnhold innhold;
};
using Importsvar = poster::Importsvar;

struct Nokkelfilkost {
  std::uint32_t minneKib = 65536, runder = 3, parallell = 1;
};

Resultat<std::string> nokkelfil_les_tekst(const std::filesystem::path& sti);
Resultat<Nokkelfilhode> nokkelfil_hode_les(std::string_view tekst);
Resultat<krypto::Hemmelighet> nokkelfil_utled_nokkel(std::string_view passfrase, const poster::Kdf& kdf);
Resultat<std::string> nokkelfil_lag(krypto::Visning nokkel, const std::optional<poster::Meta>& meta,
                                    const std::string& nokkelId, const std::string& laget, std::string_view passfrase,
                                    const Nokkelfilkost& kost = {});
Resultat<Apnet_nokkelfil> nokkelfil_dekrypter(std::string_view tekst, std::string_view passfrase);
// The opened file's key, checked against the id in its header (the import's
// check); the Base64 text in `apnet` is wiped.
Resultat<krypto::Hemmelighet> nokkelfil_nokkel(Apnet_nokkelfil& apnet);
// Never writes over a file; the file appears whole or not at all.
Resultat<Ferdig> fil_skriv_ny(const std::filesystem::path& sti, krypto::Visning bytes);

Resultat<std::string> pseudonymnokkel_eksporter(const std::filesystem::path& pseudonymmappe, std::string_view passfrase,
                                                const std::string& nokkelId, const std::string& laget,
                                                const std::filesystem::path& sti,
                                                const std::optional<std::string>& ansvarlig_passfrase,
                                                const Nokkelfilkost& kost = {});
Resultat<poster::Filhode> pseudonym_nokkelfil_hode(const std::filesystem::path& sti);
Resultat<Importsvar> pseudonym_importer_fil(const std::filesystem::path& pseudonymmappe,
                                            const std::filesystem::path& sti, std::string_view passfrase);

// Tests only: changes the key read back by the export check (a write that went wrong).
std::function<void(krypto::Hemmelighet&)>& testkontroll();

}  // namespace vuzuv::pseudonym
