#pragma once
// Page to PDF: prints one rectangle of a web view's page into a PDF file
// through WebKit's print operation and GTK's file printer (no dialog, no real
// printer). Main thread only.
#include <array>
#include <functional>
#include <string>

#include "grunn/resultat.hpp"

typedef struct _GtkWidget GtkWidget;

namespace vuzuv::plattform {

// x, y, width, height in CSS pixels of the page (scroll included).
using Siderektangel = std::array<double, 4>;

// The paper of a rectangle in points. WebKit lays a printed page out at 1.25
// CSS pixels to the point (its least shrink factor), so a pixel takes 0.8 pt
// of paper; with the 0.75 pt of 96 dpi the right and bottom sixteenth of every
// page was cut off. The print page scales each page to 0.75 pt per pixel.
constexpr double punkt_per_piksel = 0.8;

// Prints `rektangel` of the page in `webvisning` (a WebKitWebView) to the new
// file `utfil` and calls `ferdig` once on the main loop. The page's body is
// wrapped in a clip box for the job and restored afterwards.
void side_til_pdf(GtkWidget* webvisning, const Siderektangel& rektangel, const std::string& utfil,
                  std::function<void(Resultat<Ferdig>)> ferdig);

// The script that wraps the body's children for one rectangle, and the one
// that puts them back (pure, for the tests).
std::string klippskript(const Siderektangel& rektangel);
std::string gjenopprettskript();

}  // namespace vuzuv::plattform
