#pragma once
// Where the program keeps its files on this desktop.
#include <filesystem>

namespace vuzuv::plattform {

// The user's data folder for the app: $XDG_DATA_HOME/no.vuzuv.app, else
// ~/.local/share/no.vuzuv.app (the roaming application-data folder on Windows).
std::filesystem::path app_datamappe();

// Makes the data folder and its `pseudonym` and `prosjekter` folders, and
// closes each of ours to everyone else (0700): they hold source paths, case
// names and the number book. Called before anything writes there.
void lag_private_datamapper();

// The user's private run-time folder ($XDG_RUNTIME_DIR when it is set and
// ours, else a folder under the data folder), for work folders and sockets.
std::filesystem::path kjoretidsmappe();

// The user's desktop folder: GLib's, when that folder exists; else the home
// folder (GLib names ~/Desktop even when there is none).
std::filesystem::path skrivebord();

// The folder the running program lies in (for resources beside it).
std::filesystem::path programmappe();

}  // namespace vuzuv::plattform
