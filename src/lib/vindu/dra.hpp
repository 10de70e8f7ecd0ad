#pragma once
// Moving the window by the page's own title areas: the page reports its drag
// areas and the controls inside them; a press in an area, outside its
// controls, dragged past the drag threshold moves the window, and a double
// press toggles maximise.
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

typedef struct _GtkWidget GtkWidget;

namespace vuzuv::vindu {

using Rektangler = std::vector<std::array<double, 4>>;  // [x, y, w, h], CSS pixels of the page

// Whether the pointer is over a drag area, as the page last said.
std::atomic<std::uint8_t>& over_dra_omraade();

// Replaces both lists together.
void dra_flater_sett(Rektangler dra, Rektangler ikke);

// True when the point lies in a drag area and in none of its controls.
bool dra_treff(double x, double y);

// Lets `vindu` be moved by presses on the drag areas of `visning`.
void dra_koble(GtkWidget* vindu, GtkWidget* visning);

}  // namespace vuzuv::vindu
