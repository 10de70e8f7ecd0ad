#pragma once
// The write guard: the only road by which the front end writes files. A write
// lands only inside a folder this run made or took into use (a copy folder or
// a work folder) or inside the ror folder, never through a link, and never
// replaces a file that the host did not write or that changed since.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "grunn/resultat.hpp"

namespace vuzuv::skrivevakt {

// `modus`: the most access the file gets (see `tilgang_som`).
Resultat<Ferdig> skriv_i_kopimappe(const std::string& maal, std::string_view bytes, mode_t modus = 0666);

// Writes a file that must not exist yet; the name never shows a partial file.
Resultat<Ferdig> skriv_ny_fil(const std::string& sti, std::string_view bytes);

// With `original` (the file a copy is made from) the file gets no more access than it.
Resultat<Ferdig> write_file_b64(const std::string& path, const std::string& data,
                                const std::optional<std::string>& original = std::nullopt);
Resultat<Ferdig> write_text_file(const std::string& path, const std::string& text,
                                 const std::optional<std::string>& original = std::nullopt);

// A copy too large to carry in one call: its parts are laid one after another
// in a file of the host's own, outside every folder, which the verifier reads
// back; only when it has passed is it written to `maal` as one file, through
// the same guard as `write_file_b64`. A part at 0 begins the copy afresh.
Resultat<Ferdig> kopidel_skriv(const std::string& maal, const std::string& data, std::uint64_t fra);
Resultat<std::string> kopidel_les(const std::string& maal, std::uint64_t fra, std::uint64_t lengde);
Resultat<Ferdig> kopidel_fullfor(const std::string& maal, const std::optional<std::string>& original);
Resultat<Ferdig> kopidel_forkast(const std::string& maal);

// Work folders "vuzuv-arbeid-<pid>-<n>" in the user's own run-time folder.
Resultat<std::string> lag_arbeidsmappe();
Resultat<Ferdig> slipp_arbeidsmappe(const std::string& sti);

// Moves a file written in this run beside a document of a listed source,
// with no more access than that document. Answers the new file's path.
Resultat<std::string> legg_ved_siden(const std::string& kopi, const std::string& original,
                                     const std::optional<std::string>& merke, const std::optional<std::string>& stamme);

}  // namespace vuzuv::skrivevakt
