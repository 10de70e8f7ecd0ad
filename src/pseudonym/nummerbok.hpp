#pragma once
// The number book file: one JSON object per user in the pseudonym folder,
// holding a book per key id. The host checks and stores the text as given;
// the front end reads, merges and writes it back whole.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "grunn/resultat.hpp"

namespace vuzuv::pseudonym {

inline constexpr const char* nummerboknavn = "nummerbok.json";
inline constexpr std::size_t nummerbok_maks = 67'108'864;
inline constexpr const char* feil_nummerbok_uleselig = "Nummerboken lot seg ikke lese.";
inline constexpr const char* feil_nummerbok_stor = "Nummerboken er for stor.";
inline constexpr const char* feil_nummerbok_ikke_objekt = "Nummerboken må være et JSON-objekt.";

// The book's text as stored; "{}" when there is none.
Resultat<std::string> nummerbok_les(const std::filesystem::path& pseudonymmappe);
// Replaces the book with the text. Writers are serialised, and each writes its
// own sibling, so the book is always one whole text that some writer gave.
Resultat<Ferdig> nummerbok_skriv(const std::filesystem::path& pseudonymmappe, std::string_view json);

}  // namespace vuzuv::pseudonym
