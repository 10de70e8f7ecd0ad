#pragma once
// Copy folders: the folders this run made beside a source (or took into use
// again), their marker ".vuzuv", and the run's lists of folders that the
// write guard admits.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/poster/mappemerker.hpp"
#include "grunn/resultat.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::kopimapper {

inline constexpr std::string_view merkenavn = ".vuzuv";

// A path's name components ("/" between them; empty ones skipped).
std::vector<std::string> komponenter(std::string_view sti);
// True when both name the same components.
bool samme_sti(std::string_view a, std::string_view b);
// True when the absolute path lies strictly inside the folder, compared
// component by component, with no "." or ".." anywhere and no name ending in
// a full stop or a space.
bool ligger_under(std::string_view sti, std::string_view mappe);

// A folder Vuzuv is to write a copy into, opened from the root one name at a
// time without following a link. `nekt` is our own refusal: a link on the way,
// or one of the user's configuration folders (where a file could run at the
// next login); else `feil` is the errno when it did not open.
struct Maalmappe {
  plattform::Fd fd;
  int feil = 0;
  std::string nekt;
};
Maalmappe apne_maalmappe(const std::string& sti);

// Makes a new folder "<navn>", else "<navn> 2" … "<navn> 999", in `forelder`.
// `nektmelding` is answered when the system refuses for lack of permission;
// `modus` is the most access the folder gets.
Resultat<std::string> kopimappe_ledig_navn(const std::string& forelder, const std::string& navn,
                                           const std::optional<std::string>& nektmelding, mode_t modus = 0777);

std::optional<poster::Kopimerke> kopimerke_les(std::string_view tekst);
// Replaces ".vuzuv" in the open copy folder whole (sibling, flush, rename).
// Failures are ignored by every caller, so none is reported.
void kopimerke_skriv(int mappe, const poster::Kopimerke& merke);
void kopimerke_skriv(const std::string& mappe, const poster::Kopimerke& merke);

// The admitted folders: the first one holding the path, if any.
std::optional<std::string> tillatt_mappe(std::string_view sti);
void tillat(std::string mappe);
void glem_tillatt(std::string_view mappe);

// One copy folder of this run and its marker.
struct Kopimappe {
  std::string mappe;
  poster::Kopimerke merke;
};
// Runs `arbeid` under the copy-folder lock with the first copy folder that
// holds the path (null when none does); the marker may be changed in place.
Resultat<Ferdig> med_kopimappe(std::string_view sti, const std::function<Resultat<Ferdig>(Kopimappe*)>& arbeid);

// Sources the user chose (a dialog, a drop, the command line, a file the
// desktop asked Vuzuv to open), kept across runs in "valgte-kilder.json" of
// the app's data folder so a stored project's source stays one. A copy is
// laid only beside a document of one of them; what the page lists is not.
// Without `husk` (a run that keeps no project) the choice holds for this run
// only and is never written.
void kilde_valgt(std::string kilde, bool husk = true);
bool i_valgt_kilde(std::string_view sti);

// Each answers the copy folder's path, or its sentence.
Resultat<std::string> lag_eksportmappe(const std::string& root, const std::optional<std::string>& suffix,
                                       const std::optional<std::string>& navn);
Resultat<std::string> gjenbruk_eksportmappe(const std::string& sti, const std::string& kilde,
                                            const std::string& prosjekt);
Resultat<Ferdig> merk_kopimappe(const std::string& sti, const std::string& prosjekt);

}  // namespace vuzuv::kopimapper
