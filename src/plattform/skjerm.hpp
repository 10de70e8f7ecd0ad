#pragma once
// A private X display for a window-less run on a machine that has none: an
// Xvfb of our own that only holders of a cookie in a private folder can reach.
#include <string>

#include "grunn/resultat.hpp"

namespace vuzuv::plattform {

// When neither DISPLAY nor WAYLAND_DISPLAY is set: starts Xvfb from PATH and
// sets DISPLAY, XAUTHORITY and GDK_BACKEND for this process and its children.
// Nothing when a display is set. Call on the main thread before any other
// thread starts (the environment changes, and the server's death signal
// follows the thread that started it).
Resultat<Ferdig> privat_skjerm_start();

// At the process's end: removes the private display's folder and leaves the
// server to end by its death signal when the process has ended; nothing when
// none runs. Safe to repeat and to call from any thread.
void privat_skjerm_slipp();

// The private display's folder while it runs, else empty (tests).
std::string privat_skjerm_mappe();

// The one cookie record the display and its clients share: family FamilyWild,
// no address and no display number, so it matches any display of this
// machine; name MIT-MAGIC-COOKIE-1 and the 16 bytes given.
std::string xauth_post(const std::string& informasjonskapsel);

}  // namespace vuzuv::plattform
