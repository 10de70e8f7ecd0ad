#pragma once
// The audit log: one JSON line per event, appended to a monthly file in the
// local audit folder and, when the policy names one, to a file per machine and
// user in a shared folder. Nothing is written unless the policy asks for it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "grunn/resultat.hpp"

namespace vuzuv::revisjon {

using Json = nlohmann::ordered_json;

// The user and machine the lines name, from the system's own records (not
// from environment variables another program could set).
std::string bruker_navn();
std::string maskin_navn();

// Every character but [A-Za-z0-9._-] becomes '_'; dots at the ends go; at most 60 characters.
std::string filnavn_vask(const std::string& navn);

// "2026-03-05T10:00:00.000Z" for milliseconds since 1970, in UTC.
std::string revisjon_tid(std::uint64_t ms);

// Deletes monthly files more than 13 months older than the month of `tid`.
void revisjon_rydd(const std::filesystem::path& mappe, const std::string& tid);

// Who may own the file a line is appended to. In a folder others can write
// to, only a file of this user with no second name is ours: a file another
// user made (or a hard link to one) would let him read and change our lines.
enum class Eier { hvem_som_helst, bare_denne_brukeren };

// Appends the text and a line feed in one write; the file is created 0600,
// never through a link, and must be a regular file.
Resultat<Ferdig> fil_legg_til_linje(const std::filesystem::path& sti, const std::string& tekst,
                                    Eier eier = Eier::hvem_som_helst);

// The line for an event: keys in UTF-8 byte order; the host's own keys win.
Json revisjonslinje(const Json& hendelse, std::uint64_t ms);

// Set once at start: the folder "revisjon" in the app data folder.
void revisjon_mappe_sett(std::optional<std::filesystem::path> mappe);

// true when the line was written; false when the policy does not ask for an audit log.
Resultat<bool> revisjon_skriv(const Json& hendelse);

}  // namespace vuzuv::revisjon
