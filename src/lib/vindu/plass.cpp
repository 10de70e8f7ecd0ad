/*
 * Carries a window's placement between GTK, a mutex-guarded record and a JSON file.
 * vindu_gjenopprett_plass has to run first: until it has switched recording on, vindu_husk_plass
 * and vindu_lagre_plass do nothing. When it answers false it has not moved or resized the window,
 * so vindu_standardplass can still place it. The record holds physical pixels, which are divided
 * by the window's scale on the way back to GTK.
 */
#include "lib/vindu/plass.hpp"

#include <gtk/gtk.h>

#include <mutex>
#include <optional>

#include "lib/vindu/geometri.hpp"
#include "plattform/filsystem.hpp"
#include "plattform/mapper.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::vindu {

namespace {

struct Husket {
  std::mutex m;
  std::optional<poster::Plass> plass;
  bool folger = false;  // on from the restore attempt, never off again
};

// Never deleted, so the mutex outlives static destruction at exit.
Husket& husket() {
  static Husket* h = new Husket();
  return *h;
}

// GTK speaks logical pixels; the file and the checks physical ones.
double skala(GtkWindow* v) { return std::max(1, gtk_widget_get_scale_factor(GTK_WIDGET(v))); }

Rute fysisk(const GdkRectangle& r, double s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

}  // namespace

std::filesystem::path vindu_plassfil() { return plattform::app_datamappe() / "vindu.json"; }

bool vindu_gjenopprett_plass(GtkWindow* vindu) {
  {
    // Set before the steps that can fail, so a first run without a file still records later moves.
    std::lock_guard l(husket().m);
    husket().folger = true;
  }
  std::string tekst;
  if (plattform::les_hel_fil(vindu_plassfil().string(), tekst) != 0) return false;
  auto plass = poster::plass_fra_json(tekst);
  if (!plass) return false;
  GdkDisplay* skjerm = gtk_widget_get_display(GTK_WIDGET(vindu));
  std::vector<Rute> skjermer;
  for (int i = 0; skjerm != nullptr && i < gdk_display_get_n_monitors(skjerm); ++i) {
    GdkMonitor* m = gdk_display_get_monitor(skjerm, i);
    GdkRectangle r;
    gdk_monitor_get_geometry(m, &r);
    skjermer.push_back(fysisk(r, gdk_monitor_get_scale_factor(m)));
  }
  if (!plass_passer(*plass, skjermer)) return false;
  const double s = skala(vindu);
  // A stored width of 2400 at scale 2 becomes 1200. GTK needs sizes above zero, hence the floor of
  // 1.
  gtk_window_resize(vindu, std::max(1, static_cast<int>(plass->b / s)), std::max(1, static_cast<int>(plass->h / s)));
  gtk_window_move(vindu, static_cast<int>(plass->x / s), static_cast<int>(plass->y / s));
  // Last, so that leaving the maximised state returns to the size and position just set.
  if (plass->maks) gtk_window_maximize(vindu);
  // Taken only after the GTK calls: the mutex is not recursive, and a handler that ran
  // vindu_husk_plass during them would deadlock.
  std::lock_guard l(husket().m);
  husket().plass = *plass;
  return true;
}

void vindu_standardplass(GtkWindow* vindu) {
  GdkDisplay* skjerm = gtk_widget_get_display(GTK_WIDGET(vindu));
  // Realising creates the GdkWindow that the monitor lookup and the frame extents need.
  gtk_widget_realize(GTK_WIDGET(vindu));
  GdkWindow* gdkvindu = gtk_widget_get_window(GTK_WIDGET(vindu));
  GdkMonitor* m = (skjerm != nullptr && gdkvindu != nullptr) ? gdk_display_get_monitor_at_window(skjerm, gdkvindu)
                                                              : nullptr;
  if (m == nullptr) return;
  const double s = gdk_monitor_get_scale_factor(m);
  GdkRectangle flate, ytre;
  gdk_monitor_get_workarea(m, &flate);
  gdk_window_get_frame_extents(gdkvindu, &ytre);
  int b = 0, h = 0;
  gtk_window_get_size(vindu, &b, &h);
  // The size comes back in logical pixels but the position in physical ones, so only the position
  // is divided below.
  const auto p = standardplass(fysisk(flate, s), s, Storrelse{ytre.width * s, ytre.height * s}, Storrelse{b * s, h * s});
  gtk_window_resize(vindu, p.bredde, p.hoyde);
  gtk_window_move(vindu, static_cast<int>(p.x / s), static_cast<int>(p.y / s));
}

void vindu_husk_plass(GtkWindow* vindu) {
  if (vindu == nullptr || !GTK_IS_WINDOW(vindu)) return;
  std::lock_guard l(husket().m);
  if (!husket().folger) return;
  if (gtk_window_is_maximized(vindu)) {
    // Only the flag changes, which keeps the last normal size and position for when the window is
    // unmaximised.
    if (husket().plass) husket().plass->maks = true;
    return;
  }
  GdkWindow* g = gtk_widget_get_window(GTK_WIDGET(vindu));
  if (g == nullptr || (gdk_window_get_state(g) & GDK_WINDOW_STATE_ICONIFIED) != 0) return;
  const double s = skala(vindu);
  int x = 0, y = 0, b = 0, h = 0;
  gtk_window_get_position(vindu, &x, &y);
  gtk_window_get_size(vindu, &b, &h);
  poster::Plass p;
  p.x = static_cast<std::int32_t>(x * s);
  p.y = static_cast<std::int32_t>(y * s);
  p.b = static_cast<std::uint32_t>(std::max(0, b) * s);
  p.h = static_cast<std::uint32_t>(std::max(0, h) * s);
  husket().plass = p;
}

void vindu_lagre_plass() {
  std::optional<poster::Plass> plass;
  {
    std::lock_guard l(husket().m);
    if (!husket().folger) return;
    // Copied out so that the lock is not held during the file write.
    plass = husket().plass;
  }
  if (!plass) return;
  auto mappe = plattform::apne_mappe(plattform::app_datamappe().string(), {}, true, true);
  if (!mappe.fd) return;
  plattform::skriv_atomisk(mappe.fd.get(), "vindu.json", plattform::eget_sidenavn("vindu.json"),
                           poster::plass_skriv_json(*plass), nullptr, 0600);
}

}  // namespace vuzuv::vindu
