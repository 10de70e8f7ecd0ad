#pragma once
// File steps of the key folders: files appear whole or not at all, and a
// name that exists is never written over unless replacing is the point.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "grunn/krypto.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::pseudonym {

// The most bytes a file of the key folders holds (a sealed key with its facts).
inline constexpr std::size_t nokkelfil_grense = 64 * 1024;

// The whole regular file (no link is followed, no pipe waited on); nothing
// when it does not exist. A link, a pipe, a device, a folder or a file of more
// than `maks` bytes is refused with a text that names the file.
Resultat<std::optional<krypto::Bytes>> les_hel_fil(const std::filesystem::path& fil,
                                                   std::size_t maks = nokkelfil_grense);
// Writes the bytes to a new private sibling (flushed) and answers its path.
Resultat<std::filesystem::path> skriv_sosken(const std::filesystem::path& fil, krypto::Visning bytes);
// A new file under `fil`: written as a sibling, then linked into place, which
// fails with the system's text for an existing file when the name is taken.
Resultat<Ferdig> skriv_ny_fil(const std::filesystem::path& fil, krypto::Visning bytes);
// Replaces the file at once: a sibling renamed over it.
Resultat<Ferdig> erstatt_fil(const std::filesystem::path& fil, krypto::Visning bytes);
void synk_mappe(const std::filesystem::path& mappe);
// Folders (not links) directly inside `mappe` whose UTF-8 name begins with
// the prefix, in ascending byte order; a missing folder gives none.
Resultat<std::vector<std::filesystem::path>> undermapper(const std::filesystem::path& mappe, std::string_view prefiks);

}  // namespace vuzuv::pseudonym
