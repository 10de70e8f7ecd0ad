/*
 * Prints one rectangle of a web view's page to a PDF through a chain of asynchronous steps.
 * side_til_pdf checks its input and runs klippskript in the page; that script's callback builds
 * the paper and print settings and starts a WebKit print operation, whose "finished" signal leads
 * to avslutt_jobb. There gjenopprettskript runs, and its callback answers the caller. One
 * heap-allocated Jobb travels along as user data and carries the outcome, so a failure on the way
 * is noted first and reported only after the restore script has run.
 */
#include "plattform/sidepdf.hpp"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <webkit2/webkit2.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace vuzuv::plattform {

namespace {

// NaN and infinity become zero, because their printed form is no CSS length and would spoil the
// whole rule. side_til_pdf checks only width and height for this, so x and y rely on it here.
std::string tall(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", std::isfinite(v) ? v : 0.0);
  return buf;
}

// GTK's file printer, found by what it is (virtual, takes PDF) and not by its
// translated name. Only the file backend is loaded, so no real printer is seen.
GtkPrinter* filskriver() {
  // The search runs once, at the first call. A null result is kept too, so a later call does not
  // search again.
  static GtkPrinter* funnet = [] {
    // Has to come before the enumeration, which loads the backends this setting names.
    g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
    GtkPrinter* p = nullptr;
    // The last argument makes the enumeration wait until it is done, so the local p can be passed
    // by address and is settled when the call returns.
    gtk_enumerate_printers(
        +[](GtkPrinter* skriver, gpointer data) -> gboolean {
          auto** ut = static_cast<GtkPrinter**>(data);
          // The extra reference keeps the printer alive after the enumeration; the static pointer
          // holds it for the rest of the process. Returning TRUE stops at the first match.
          if (gtk_printer_is_virtual(skriver) && gtk_printer_accepts_pdf(skriver)) {
            *ut = GTK_PRINTER(g_object_ref(skriver));
            return TRUE;
          }
          return FALSE;
        },
        &p, nullptr, TRUE);
    return p;
  }();
  return funnet;
}

// State of one print job. side_til_pdf creates it and the callback in avslutt_jobb deletes it, so
// nothing may touch it after that. visning holds a reference of its own, which keeps the view
// alive while scripts and printing are pending.
struct Jobb {
  WebKitWebView* visning;
  std::function<void(Resultat<Ferdig>)> ferdig;
  bool feilet = false;
  std::string feiltekst;
};

void kjor_skript(WebKitWebView* v, const std::string& skript, GAsyncReadyCallback ferdig, gpointer data) {
  // Length -1 means the script is null-terminated, and the null world name runs it in the page's
  // own script world.
  webkit_web_view_evaluate_javascript(v, skript.c_str(), -1, nullptr, nullptr, nullptr, ferdig, data);
}

// Puts the page back and answers.
void avslutt_jobb(Jobb* j) {
  kjor_skript(j->visning, gjenopprettskript(),
              +[](GObject* kilde, GAsyncResult* res, gpointer data) {
                auto* jobb = static_cast<Jobb*>(data);
                GError* feil = nullptr;
                // The result is fetched only to be released: a restore script that fails does not
                // change the answer, which depends on feilet alone.
                if (JSCValue* v = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(kilde), res, &feil))
                  g_object_unref(v);
                g_clear_error(&feil);
                // Everything the answer needs is taken out before the delete, so the caller's
                // function runs with no job left and may start a new one.
                auto f = std::move(jobb->ferdig);
                const bool feilet = jobb->feilet;
                const std::string tekst = jobb->feiltekst;
                g_object_unref(jobb->visning);
                delete jobb;
                if (feilet) f(Feil{tekst});
                else f(Ferdig{});
              },
              j);
}

}  // namespace

// For {100, 200, 600, 800} the box is 600 px wide and 799 px high, and the content is shifted by
// -100 and -200, so the page's point (100, 200) lands in the box's corner. The body's width is
// measured before its children move, since they then hang in an absolutely placed element. The
// script yields true after wrapping and false when a box is already there.
std::string klippskript(const Siderektangel& r) {
  // The clip box is the paper (a pixel short, so rounding never adds a blank
  // second page); inside it the content keeps the body's width, so nothing
  // reaches past the page's edge and WebKit shrinks nothing.
  return "(() => {"
         "const b = document.body;"
         "if (document.getElementById('__vuzuv_klipp')) return false;"
         "const bredde = b.getBoundingClientRect().width;"
         "const klipp = document.createElement('div');"
         "klipp.id = '__vuzuv_klipp';"
         "klipp.style.cssText = 'position:relative;overflow:clip;margin:0;padding:0;border:0;background:#fff;"
         "width:" + tall(r[2]) + "px;height:" + tall(r[3] - 1) + "px;break-inside:avoid';"
         "const flytt = document.createElement('div');"
         "flytt.style.cssText = 'position:absolute;margin:0;padding:0;left:" + tall(-r[0]) + "px;top:" +
         tall(-r[1]) + "px;width:' + bredde + 'px';"
         "while (b.firstChild) flytt.appendChild(b.firstChild);"
         "klipp.appendChild(flytt);"
         "b.appendChild(klipp);"
         "const stil = document.createElement('style');"
         "stil.id = '__vuzuv_klipp_stil';"
         "stil.textContent = '@page { margin: 0; } html, body { margin: 0 !important; padding: 0 !important; "
         "overflow: hidden !important; height: auto !important; min-height: 0 !important; }';"
         "document.head.appendChild(stil);"
         "return true;"
         "})()";
}

// Children go back in front of the box one at a time, first child first, which keeps their order.
// The style goes even when there is no box, and running this on an unwrapped page changes nothing
// and yields false.
std::string gjenopprettskript() {
  return "(() => {"
         "const klipp = document.getElementById('__vuzuv_klipp');"
         "document.getElementById('__vuzuv_klipp_stil')?.remove();"
         "if (!klipp) return false;"
         "const flytt = klipp.firstChild;"
         "while (flytt && flytt.firstChild) document.body.insertBefore(flytt.firstChild, klipp);"
         "klipp.remove();"
         "return true;"
         "})()";
}

void side_til_pdf(GtkWidget* webvisning, const Siderektangel& r, const std::string& utfil,
                  std::function<void(Resultat<Ferdig>)> ferdig) {
  if (webvisning == nullptr || !WEBKIT_IS_WEB_VIEW(webvisning)) return ferdig(Feil{"Utskriftsvinduet finnes ikke."});
  // Written as !(x > 0) so that NaN is refused along with zero and negative sizes. These early
  // errors are answered before side_til_pdf returns, with nothing allocated yet.
  if (!(r[2] > 0) || !(r[3] > 0) || !std::isfinite(r[2]) || !std::isfinite(r[3]))
    return ferdig(Feil{"Siden har ingen størrelse."});
  GtkPrinter* skriver = filskriver();
  if (skriver == nullptr) return ferdig(Feil{"Fant ingen PDF-skriver på maskinen."});

  auto* jobb = new Jobb{WEBKIT_WEB_VIEW(g_object_ref(webvisning)), std::move(ferdig)};
  // What the script's callback needs after this function has returned. r and utfil are copies,
  // since the caller's references may be gone by then.
  struct Start {
    Jobb* jobb;
    Siderektangel r;
    std::string utfil;
    GtkPrinter* skriver;
  };
  auto* start = new Start{jobb, r, utfil, skriver};
  kjor_skript(jobb->visning, klippskript(r),
              +[](GObject* kilde, GAsyncResult* res, gpointer data) {
                std::unique_ptr<Start> s(static_cast<Start*>(data));
                Jobb* j = s->jobb;
                GError* feil = nullptr;
                JSCValue* v = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(kilde), res, &feil);
                // A script that threw gives a null value and one that found an old box gives
                // false; printing goes on only after a real true.
                const bool klippet = v != nullptr && jsc_value_is_boolean(v) && jsc_value_to_boolean(v);
                if (v != nullptr) g_object_unref(v);
                if (!klippet) {
                  j->feilet = true;
                  j->feiltekst = std::string("Siden lot seg ikke klargjøre for utskrift") +
                                 (feil != nullptr ? std::string(": ") + feil->message : ".");
                  g_clear_error(&feil);
                  return avslutt_jobb(j);
                }
                // 600 by 800 px become 480 by 640 pt of paper.
                const double w = s->r[2] * punkt_per_piksel, h = s->r[3] * punkt_per_piksel;
                GtkPaperSize* papir = gtk_paper_size_new_custom("vuzuv", "Vuzuv", w, h, GTK_UNIT_POINTS);
                GtkPageSetup* oppsett = gtk_page_setup_new();
                gtk_page_setup_set_paper_size(oppsett, papir);
                gtk_page_setup_set_orientation(oppsett, GTK_PAGE_ORIENTATION_PORTRAIT);
                // Without margins the printable area is the whole paper, which the clip box is
                // sized to fill.
                gtk_page_setup_set_top_margin(oppsett, 0, GTK_UNIT_POINTS);
                gtk_page_setup_set_bottom_margin(oppsett, 0, GTK_UNIT_POINTS);
                gtk_page_setup_set_left_margin(oppsett, 0, GTK_UNIT_POINTS);
                gtk_page_setup_set_right_margin(oppsett, 0, GTK_UNIT_POINTS);
                GtkPrintSettings* innst = gtk_print_settings_new();
                gtk_print_settings_set_printer(innst, gtk_printer_get_name(s->skriver));
                gtk_print_settings_set_paper_size(innst, papir);
                gtk_print_settings_set_orientation(innst, GTK_PAGE_ORIENTATION_PORTRAIT);
                gtk_print_settings_set(innst, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
                // The clip box fills exactly one page; WebKit still adds an empty second one.
                GtkPageRange forste{0, 0};
                // The range below counts only in this mode. Pages are numbered from zero, so 0 to
                // 0 is the first page alone.
                gtk_print_settings_set_print_pages(innst, GTK_PRINT_PAGES_RANGES);
                gtk_print_settings_set_page_ranges(innst, &forste, 1);
                // GTK takes the target as a URI, and g_filename_to_uri converts absolute paths
                // only, so utfil has to be absolute.
                gchar* uri = g_filename_to_uri(s->utfil.c_str(), nullptr, nullptr);
                gtk_print_settings_set(innst, GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
                g_free(uri);
                gtk_paper_size_free(papir);

                WebKitPrintOperation* op = webkit_print_operation_new(j->visning);
                webkit_print_operation_set_page_setup(op, oppsett);
                webkit_print_operation_set_print_settings(op, innst);
                g_object_unref(oppsett);
                g_object_unref(innst);
                // WebKit emits "finished" after "failed" as well, so this handler only records the
                // error. Ending the job here too would free it twice.
                g_signal_connect(op, "failed", G_CALLBACK(+[](WebKitPrintOperation*, GError* e, gpointer data) {
                                   auto* jobb = static_cast<Jobb*>(data);
                                   jobb->feilet = true;
                                   jobb->feiltekst = std::string("Utskriften til PDF feilet: ") +
                                                     (e != nullptr ? e->message : "ukjent feil");
                                 }),
                                 j);
                // The operation works on after print returns, so its reference is kept until this
                // signal and dropped here.
                g_signal_connect(op, "finished", G_CALLBACK(+[](WebKitPrintOperation* o, gpointer data) {
                                   avslutt_jobb(static_cast<Jobb*>(data));
                                   g_object_unref(o);
                                 }),
                                 j);
                webkit_print_operation_print(op);
              },
              start);
}

}  // namespace vuzuv::plattform
