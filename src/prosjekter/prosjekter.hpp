#pragma once
// The project store: one folder per project id under the projects root, a
// small file store in it for the front end (which seals every file), and the
// source lock ".laas" that keeps the window, the command line and a watch
// folder off one source at the same time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grunn/poster/mappemerker.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::prosjekter {

// What a command-line run's job says about folders (`prosjekt`, `ut`), read
// from the job cell; `jobbkilde_sett` puts another source in its place (tests).
// A window run has no job.
struct Jobbmapper {
  std::optional<std::string> prosjekt;
  std::optional<std::string> ut;
};
using Jobbkilde = std::optional<Jobbmapper> (*)();
void jobbkilde_sett(Jobbkilde kilde);
std::optional<Jobbmapper> jobbmapper();

// Start-up: the root becomes "prosjekter" in the app data folder. The second
// form names the root directly (tests, other front doors).
void prosjekter_rot_sett();
void prosjekter_rot_sett(std::string rot);
// The root, or "Prosjektmappen er ikke klar."; a job's `prosjekt` folder wins.
Resultat<std::string> prosjekter_rot();

bool gyldig_id(std::string_view id);
bool gyldig_filnavn(std::string_view navn);

// The commands of the store, each answering its value or its sentence.
// A file that is not there reads as none.
Resultat<std::optional<std::string>> prosjekt_les(const std::string& id, const std::string& navn);
Resultat<Ferdig> prosjekt_skriv(const std::string& id, const std::string& navn, const std::string& tekst);
Resultat<Ferdig> prosjekt_slett(const std::string& id);
Resultat<Ferdig> prosjekt_slett_fil(const std::string& id, const std::string& navn);
// The number of number books removed.
Resultat<std::uint64_t> prosjekt_rydd(const std::string& id, const std::vector<std::string>& behold);
Resultat<std::vector<std::string>> prosjekt_filer(const std::string& id);
Resultat<std::vector<std::string>> prosjekt_liste();
// Milliseconds since the epoch of the newest entry; none for an empty or missing project.
Resultat<std::optional<std::uint64_t>> prosjekt_sist_skrevet(const std::string& id);
// None when taken; else the sentence naming who holds the source.
Resultat<std::optional<std::string>> prosjekt_laas(const std::string& id, const std::string& hvem);
Resultat<Ferdig> prosjekt_slipp(const std::string& id);

// A lock counts while it is younger than 24 hours, is not this process's own
// and its process still runs.
inline constexpr std::uint64_t laas_levetid_ms = poster::LAAS_LEVETID_MS;
std::uint64_t naa_ms();
bool laas_gjelder(const poster::Laaseier& eier, std::uint64_t naa);
// The live owner of another process in the folder's ".laas", if any.
std::optional<poster::Laaseier> kildelaas_les(const std::string& mappe);
std::string kildelaas_melding(const poster::Laaseier& eier);

// Releases every lock this process holds (the exit paths call it).
void kildelaaser_slipp_alle();
// The ids this process holds, in the order taken.
std::vector<std::string> holdte_laaser();

}  // namespace vuzuv::prosjekter
