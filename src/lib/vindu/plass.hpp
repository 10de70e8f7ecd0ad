#pragma once
// The main window's placement: restored from "vindu.json" at start when it
// still fits a connected monitor, remembered while the window moves, written
// at close and exit. A window-less run never restores, so it never writes.
#include <filesystem>

typedef struct _GtkWindow GtkWindow;

namespace vuzuv::vindu {

std::filesystem::path vindu_plassfil();

// At start: switches remembering on; true when a placement was applied.
bool vindu_gjenopprett_plass(GtkWindow* vindu);

// The default size and centring on the window's monitor.
void vindu_standardplass(GtkWindow* vindu);

// After a move or resize.
void vindu_husk_plass(GtkWindow* vindu);

// Writes the remembered placement; failures are silent.
void vindu_lagre_plass();

}  // namespace vuzuv::vindu
