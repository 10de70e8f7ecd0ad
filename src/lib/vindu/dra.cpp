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

// A press in a drag area arms a move; the move starts once the pointer has
// moved past the drag threshold with the button still down. Starting it on
// the press itself left the window manager waiting for a release that had
// already happened when the press reached it late, so the next click ended a
// move instead of making the double press.
struct Grep {
  bool klar = false;
  gdouble rx = 0, ry = 0;
};

void trykket(GtkGestureMultiPress* gest, gint antall, gdouble x, gdouble y, gpointer data) {
  auto* grep = static_cast<Grep*>(g_object_get_data(G_OBJECT(gest), "vuzuv-grep"));
  grep->klar = false;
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
  gdk_event_get_root_coords(hendelse, &grep->rx, &grep->ry);
  grep->klar = true;
}

void dratt(GtkGestureDrag* gest, gdouble dx, gdouble dy, gpointer data) {
  auto* grep = static_cast<Grep*>(g_object_get_data(G_OBJECT(gest), "vuzuv-grep"));
  if (!grep->klar) return;
  gint terskel = 8;
  g_object_get(gtk_widget_get_settings(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(gest))),
               "gtk-dnd-drag-threshold", &terskel, nullptr);
  if (dx * dx + dy * dy < static_cast<gdouble>(terskel) * terskel) return;
  grep->klar = false;
  // From the press's point, so the window catches up with the pointer.
  gtk_window_begin_move_drag(GTK_WINDOW(data), GDK_BUTTON_PRIMARY, static_cast<gint>(grep->rx),
                             static_cast<gint>(grep->ry), gtk_get_current_event_time());
}

void sluppet(GtkGestureDrag* gest, gdouble, gdouble, gpointer) {
  static_cast<Grep*>(g_object_get_data(G_OBJECT(gest), "vuzuv-grep"))->klar = false;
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
  GtkGesture* d = gtk_gesture_drag_new(visning);
  gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(d), GDK_BUTTON_PRIMARY);
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(d), GTK_PHASE_CAPTURE);
  // One group: the press's claim holds for the drag too.
  gtk_gesture_group(g, d);
  auto* grep = new Grep();
  g_object_set_data_full(G_OBJECT(visning), "vuzuv-grep", grep, [](gpointer p) { delete static_cast<Grep*>(p); });
  g_object_set_data(G_OBJECT(g), "vuzuv-grep", grep);
  g_object_set_data(G_OBJECT(d), "vuzuv-grep", grep);
  g_signal_connect(g, "pressed", G_CALLBACK(trykket), vindu);
  g_signal_connect(d, "drag-update", G_CALLBACK(dratt), vindu);
  g_signal_connect(d, "drag-end", G_CALLBACK(sluppet), nullptr);
  g_object_set_data_full(G_OBJECT(visning), "vuzuv-dra", g, g_object_unref);
  g_object_set_data_full(G_OBJECT(visning), "vuzuv-dra-flytt", d, g_object_unref);
}

}  // namespace vuzuv::vindu
