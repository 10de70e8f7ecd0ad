#pragma once
// The command line: what this process was started to do. The parser turns
// the arguments into a window start, a text to print, or a validated job; the
// start acts on that before the shell is built.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "grunn/poster/jobb.hpp"
#include "virksomhet/retningslinjer.hpp"

namespace vuzuv::kommandolinje {

using poster::Jobb;

// Help, version or a usage error: printed as it is, then the process ends.
struct Utskrift {
  std::string tekst;  // ends with its line break
  int kode = 0;       // 0: stdout; otherwise stderr
};

struct Tolkning {
  // monostate: a normal window start.
  std::variant<std::monostate, Utskrift, Jobb> utfall;
  // The temporary copy folder the parser made for a file-manager run; only
  // this folder is ever removed at the end of the run.
  std::optional<std::string> finder_mappe;

  bool vindusstart() const { return std::holds_alternative<std::monostate>(utfall); }
  const Utskrift* utskrift() const { return std::get_if<Utskrift>(&utfall); }
  const Jobb* jobb() const { return std::get_if<Jobb>(&utfall); }
};

inline constexpr std::string_view versjonslinje = "Vuzuv " VUZUV_VERSJON "\n";

// The usage text printed by `hjelp`.
const std::string& brukstekst();

// The canonical command for a word, or nothing.
std::optional<std::string> kommando_navn(std::string_view ord);

// The usage-error outcome: the message wrapped for the terminal, code 64.
Tolkning bruksfeil(const std::string& melding);

// An absolute path: absolute paths unchanged, relative ones joined to the
// working directory; nothing resolved, no links followed.
std::string absolutt_sti(const std::string& sti);

// Splits a comma list: pieces trimmed, empty pieces dropped.
std::vector<std::string> kommandolinje_del_liste(std::string_view verdi);

Tolkning kommandolinje_tolk(const std::vector<std::string>& argumenter);

// Acts on the parse: prints and ends the process itself for help, version,
// errors and refusals; answers true when the run is a window-less job.
bool kommandolinje_start(const Tolkning& tolkning);

// The same with the policy taken from `retningslinjer` (tests). With
// `egen_skjerm`, a job on a machine without a display gets a private one.
bool kommandolinje_start_med(const Tolkning& tolkning,
                             const virksomhet::Retningslinjetilstand& (*retningslinjer)(),
                             bool egen_skjerm = false);

}  // namespace vuzuv::kommandolinje
