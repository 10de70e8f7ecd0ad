#pragma once
// The host's side of a window-less run: the job cell, the deadline thread,
// the result line on stdout (and in the --resultat file), progress on stderr
// and the exit.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "grunn/poster/jobb.hpp"

namespace vuzuv::integrasjon {

using poster::Jobb;

// The job cell: filled once before the shell starts, never changed. A second
// value is dropped. Empty in a window run.
void jobbcelle_sett(Jobb jobb);
const Jobb* jobbcelle();

// Set each time the front end fetches the job; the deadline thread's engine
// check watches it.
void jobb_start_merk();
bool jobb_startet();

// The temporary copy folder this process made for a file-manager run; the
// only folder `finder_mappe_rydd` ever removes.
void finder_mappe_sett(std::string sti);
void finder_mappe_rydd();

// The clean-ups other areas own: releasing this process's source locks, and
// the exit clean-up of a finished run (locks, language engines). Unset, they
// do nothing.
void sett_laasslipp(std::function<void()> f);
void sett_avslutningsrydd(std::function<void()> f);

// The body of the deadline thread: ends the run when the front end has not
// fetched its job after 121 whole seconds, or when `frist` (0 = none) has
// passed. Never returns.
[[noreturn]] void integrasjon_fristvakt(std::uint64_t frist);
// The same with another engine limit (tests).
[[noreturn]] void fristvakt_kjor(std::uint64_t frist, std::chrono::seconds motorgrense);

// The host's own failure line: keys in byte order of their names.
std::string feillinje(int kode, const std::string& melding);

// Writes one final answer: the result line to stdout and the --resultat file,
// or in text-only mode just the text (or the failure on stderr).
void integrasjon_skriv_svar(const std::string& svar);

// The failure text of a run cut short by a signal or by closing its window.
inline constexpr const char* avbrutt_tekst = "Jobben ble avbrutt før den var ferdig.";

// Ends the run from the host with a failure line and the exit code.
[[noreturn]] void integrasjon_avbryt(int kode, const std::string& melding);

// The front end's final answer. Without a job it does nothing and returns.
void integrasjon_ferdig(int kode, const std::string& svar);

// What a run has done so far ({kilde, kopimappe, skrevet, ikkeLevert}): a run
// ended from the host (a signal, the web view's death, a deadline) lists it in
// its failure line. Other keys are ignored.
void integrasjon_delsvar(const std::string& svar);

// One intermediate result line (a watch-folder item).
void integrasjon_linje(const std::string& svar);

// One progress line on stderr, unless the job is quiet.
void integrasjon_logg(const std::string& linje);

// True for names the watch folder's inbox passes over (lock files, partial
// downloads, temporary files, hidden names).
bool vaktnavn_hoppes_over(std::string_view navn);

// The watch folder's inbox: its entries {navn, sti, mappe, avtrykk, alderMs}
// sorted by name, or the error text.
std::variant<nlohmann::ordered_json, std::string> vakt_liste();

// The exit code a final answer ends the process with: a code the shell cannot
// carry (outside 0 to 255) would wrap, possibly to 0, so it becomes 1.
int utkode(int kode);

}  // namespace vuzuv::integrasjon
