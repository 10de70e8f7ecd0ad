#pragma once
// The host's file commands for the front end, which cannot touch the file
// system itself: the folder walk that decides which files of a source are read
// and which are reported as skipped, reading a file's bytes, saving an exported
// text, and showing or opening folders in the desktop's file manager.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

typedef struct _GtkFileChooserNative GtkFileChooserNative;

#include "grunn/poster/svar.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::filer {

// One listed document. `relative` is the path below the listed root, with "/".
using poster::Dokumentoppforing;

// The extension after the last ".", ASCII lower-cased, without the dot
// ("" for none; a name that only begins with "." has none).
std::string endelse(const std::filesystem::path& sti);
bool er_stottet_endelse(std::string_view ext);
// Every extension the listing gives, lower case: the kinds of delt.json (tests/lib/delt_test.cpp).
std::span<const std::string_view> stottede_endelser();
// Files the desktop or Office leave beside documents ("~$x.docx", "._x", "Thumbs.db" …).
bool er_systemfil(std::string_view navn);
// A folder the Mac shows as one file (by extension, or holding Contents/Info.plist).
bool er_pakke(const std::filesystem::path& sti);

Resultat<std::vector<Dokumentoppforing>> list_documents(const std::string& root);
Resultat<std::vector<std::string>> list_ukjente(const std::string& root);

// Files above this size are refused rather than read whole into memory: the
// Base64 text of a larger file would not fit in the web view's strings.
inline constexpr std::uint64_t maks_lesestorrelse = 512ull << 20;
inline constexpr std::string_view for_stor_tekst = "for stor til å leses (over 512 MiB)";

// The file's bytes; the command answers them raw or as Base64 (`read_file_b64`).
Resultat<std::string> les_fil(const std::string& path, std::uint64_t maks = maks_lesestorrelse);

// A large text is read in parts: at most `lengde` bytes from byte `fra` (fewer at the end).
inline constexpr std::uint64_t maks_fildel = 64ull << 20;
Resultat<std::string> les_fildel(const std::string& path, std::uint64_t fra, std::uint64_t lengde);

// Saves an exported text. Only a path for which `valgt` answers true (the
// host's save dialog returned it in this run) is written, atomically and never
// through a link.
// Writes the bytes into a sibling of its own (a random name, created new,
// never through a link), flushes and renames it over `sti`; on failure the
// sibling is removed.
Resultat<Ferdig> skriv_gjennom_sosken(const std::filesystem::path& sti, std::string_view bytes);

// Runs a native file dialog (it takes the dialog) and answers the chosen path, or none when cancelled.
std::optional<std::string> dialogsvar(GtkFileChooserNative* d);
// The end-to-end harness queues the answers of the next dialogs here; each is used once in place of a dialog.
void koe_dialogsvar(std::optional<std::string> svar);
// The next queued answer, taken (an empty inner value: cancelled); none when nothing is queued.
std::optional<std::optional<std::string>> ta_koet_dialogsvar();

Resultat<Ferdig> lagre_tekstfil(const std::string& sti, std::string_view b64,
                                const std::function<bool(const std::string&)>& valgt);

// Shows the file in the desktop's file manager without waiting for it.
Resultat<Ferdig> vis_i_finder(const std::string& sti);
// Opens a folder (not a package) with the desktop's default handler.
Resultat<Ferdig> open_export_dir(const std::string& path);
// The desktop's folder picker, modal; nothing when the user cancels.
std::optional<std::string> pick_folder();

// Paths the platform asked the app to open, and one pending own-markings
// file; each call takes what is there and leaves the holder empty.
std::vector<std::string> apne_ventende();
void legg_til_ventende(std::vector<std::string> stier);
std::optional<std::string> egne_ventende();

}  // namespace vuzuv::filer
