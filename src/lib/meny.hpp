#pragma once
// The application menu of a window run: the program's own items in the file
// menu, each choice sent to the page as the event "meny" (except "Avslutt",
// which starts the close flow). Labels are plain text: a project's name is
// never read as a mnemonic or as markup.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "grunn/resultat.hpp"
#include "lib/ipc.hpp"

namespace vuzuv::meny {

// Builds the menu bar over the web view; the shell's error text on failure.
Resultat<Ferdig> meny_bygg();

// A chosen item, by id.
void meny_hendelse(const std::string& id);

// The commands' work; nothing when no menu was built.
void meny_utvalg(std::uint64_t antall);
void meny_prosjekt(bool aktiv);
void meny_tilstand(bool mappe_apen);
// The page's own items (open, text tool, settings, …) answer only once the terms are accepted.
void meny_vilkar(bool godtatt);
Resultat<Ferdig> meny_nylige(const std::vector<std::pair<std::string, std::string>>& rader);

// The file menu as it stands: {id, tekst, snarvei, aktiv, under} per entry,
// separators as {"id": "-"} (tests).
ipc::Json meny_beskriv();

}  // namespace vuzuv::meny
