#include "lib/vindu/dra.hpp"

#include <gtk/gtk.h>

#include <mutex>

namespace vuzuv::vindu {

namespace {

struct Flater {
  std::mutex m;
  Rektangler dra, ikke;
};

Flater& flater() {
  static Flater* f = new Flater();
  return *f;
}

bool inni(const Rektangler& liste, double x, double y) {
  for (const auto& r : liste)
    if (x >= r[0] && y >= r[1] && x < r[0] + r[2] && y < r[1] + r[3]) return true;
  return false;
}

void trykket(GtkGestureMultiPress* gest, gint antall, gdouble x, gdouble y, gpointer data) {
  if (!dra_treff(x, y)) return;
  auto* vindu = GTK_WINDOW(data);
  GdkEventSequence* sekvens = gtk_gesture_single_get_current_sequence(GTK_GESTURE_SINGLE(gest));
  const GdkEvent* hendelse = gtk_gesture_get_last_event(GTK_GESTURE(gest), sekvens);
  // Claimed: the page never sees the press as a click or a selection.
  gtk_gesture_set_state(GTK_GESTURE(gest), GTK_EVENT_SEQUENCE_CLAIMED);
  if (antall == 2) {
    if (gtk_window_is_maximized(vindu))
      gtk_window_unmaximize(vindu);
    else
      gtk_window_maximize(vindu);
    return;
  }
  if (antall != 1 || hendelse == nullptr) return;
  gdouble rx = 0, ry = 0;
  gdk_event_get_root_coords(hendelse, &rx, &ry);
  gtk_window_begin_move_drag(vindu, GDK_BUTTON_PRIMARY, static_cast<gint>(rx), static_cast<gint>(ry),
                             gdk_event_get_time(hendelse));
}

}  // namespace

std::atomic<std::uint8_t>& over_dra_omraade() {
  static std::atomic<std::uint8_t> f{0};
  return f;
}

void dra_flater_sett(Rektangler dra, Rektangler ikke) {
  std::lock_guard l(flater().m);
  flater().dra = std::move(dra);
  flater().ikke = std::move(ikke);
}

bool dra_treff(double x, double y) {
  std::lock_guard l(flater().m);
  return inni(flater().dra, x, y) && !inni(flater().ikke, x, y);
}

void dra_koble(GtkWidget* vindu, GtkWidget* visning) {
  if (vindu == nullptr || visning == nullptr || !GTK_IS_WINDOW(vindu)) return;
  // The capture phase sees the press before the web view does.
  GtkGesture* g = gtk_gesture_multi_press_new(visning);
  gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(g), GDK_BUTTON_PRIMARY);
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(g), GTK_PHASE_CAPTURE);
  g_signal_connect(g, "pressed", G_CALLBACK(trykket), vindu);
  g_object_set_data_full(G_OBJECT(visning), "vuzuv-dra", g, g_object_unref);
}

}  // namespace vuzuv::vindu
