// End-to-end harness: the real shell, the real front end and the app's command
// table, plus a test script injected into the page and three test commands.
//   vuzuv_e2e [--vindusloest] <test script.js>
// The script reports with test_ferdig {ok, melding}; the harness exits 0 or 1.
//   vuzuv_e2e --automation
// WebKitWebDriver starts the harness so: no script, the driver's session gets
// the app's own web view, and the driver ends the run.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/mapper.hpp"
#include "filer/filer.hpp"
#include "grunn/base64.hpp"
#include "lib/app.hpp"
#include "lib/ipc.hpp"
#include "lib/meny.hpp"
#include "lib/kommandoer.hpp"
#include "nokkelpakke/nokkelpakke.hpp"
#include "lib/skall.hpp"
#include "plattform/prosess.hpp"

#ifdef PROGRAMMETS_SETNINGSHODE
#include "plattform/mapper.hpp"
#include "setningsmodell/modell.hpp"
#include PROGRAMMETS_SETNINGSHODE
#endif

using namespace vuzuv;

namespace {
const auto start = std::chrono::steady_clock::now();

// The driver's session drives the main window's view, the app's page under its
// own scheme, rather than a new blank one.
void tillat_automasjon() {
  GtkWidget* visning = skall::hovedvisning();
  if (visning == nullptr) {
    std::fputs("vuzuv_e2e: ingen nettvisning å styre\n", stderr);
    std::_Exit(2);
  }
  WebKitWebContext* ctx = webkit_web_view_get_context(WEBKIT_WEB_VIEW(visning));
  webkit_web_context_set_automation_allowed(ctx, TRUE);
  g_signal_connect(ctx, "automation-started", G_CALLBACK(+[](WebKitWebContext*, WebKitAutomationSession* okt, gpointer) {
                     // The name the driver matches a session's "browserName" with.
                     WebKitApplicationInfo* info = webkit_application_info_new();
                     webkit_application_info_set_name(info, "vuzuv_e2e");
                     webkit_automation_session_set_application_info(okt, info);
                     webkit_application_info_unref(info);
                     g_signal_connect(okt, "create-web-view", G_CALLBACK(+[](WebKitAutomationSession*, gpointer) -> WebKitWebView* {
                                        return WEBKIT_WEB_VIEW(skall::hovedvisning());
                                      }),
                                      nullptr);
                   }),
                   nullptr);
}
}  // namespace

int main(int argc, char** argv) {
  bool vindusloest = false;
  bool automatisert = false;
  std::string skriptsti;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--vindusloest")
      vindusloest = true;
    else if (a == "--automation")
      automatisert = true;
    else
      skriptsti = a;
  }
#ifdef PROGRAMMETS_SETNINGSHODE
  // This harness carries the head for the encoder generated beside it; the setup's own search then finds the folder
  // found.
  setningsmodell::setningsmodell_finn_mappe(plattform::programmappe(), std::span(&PROGRAMMETS_HODE, 1));
#endif
  // The app's own hooks: setup (menu, placement), window and run events.
  skall::Valg valg = app_valg(vindusloest);
  if (automatisert) {
    valg.automatisert = true;
    valg.oppsett = [appens = valg.oppsett] {
      if (appens) appens();
      tillat_automasjon();
    };
  } else {
    std::ifstream inn(skriptsti);
    if (!inn) {
      std::fprintf(stderr, "vuzuv_e2e: finner ikke %s\n", skriptsti.c_str());
      return 64;
    }
    std::stringstream ss;
    ss << inn.rdbuf();
    valg.brukerskript.push_back(ss.str());
  }
  valg.konsoll_til_stdout = true;
  // VUZUV_E2E_KLOKKE=<days>: the page takes a project's age from a clock moved
  // that far, so a test can let a project expire. Only this harness sets it.
  if (const char* dager = std::getenv("VUZUV_E2E_KLOKKE"); dager != nullptr && *dager != '\0') {
    char* slutt = nullptr;
    const double d = std::strtod(dager, &slutt);
    if (*slutt != '\0' || !std::isfinite(d)) {
      std::fprintf(stderr, "vuzuv_e2e: VUZUV_E2E_KLOKKE er ikke et antall dager: %s\n", dager);
      return 64;
    }
    valg.forskript.push_back("Object.defineProperty(window, '__VUZUV_TESTKLOKKE_MS__', {value: " +
                             std::to_string(std::llround(d * 86'400'000.0)) + "});");
  }

  static ipc::Kommandotabell tabell = ipc::app_kommandoer();
  tabell.legg_til("test_ekko", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    ipc::Json ut = ipc::Json::object();
    ut["tekst"] = a.tekst("tekst");
    ut["vindu"] = a.vindu();
    return ipc::Svar::med(ut);
  });
  // With "fyll": the answer is that many letters, as a long reading's answer is large.
  tabell.legg_til("test_vent", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    auto ms = a.u64("ms");
    const auto fyll = a.valgfri_u64("fyll");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return fyll ? ipc::Svar::med(std::string(*fyll, 'x')) : ipc::Svar::med(ms);
  });
  tabell.legg_til("test_feil", ipc::Modus::Async, [](ipc::Argumenter&) {
    return ipc::Svar::feil("Dette gikk galt med «noe».");
  });
  tabell.legg_til("test_hendelse", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    ipc::send_hendelse(a.tekst("navn"), a.verdi("nyttelast"));
    return ipc::Svar::med();
  });
  // A key package handed to the running program, as a link opened on the
  // desktop would hand it: {tekst}; the organisation's name, or null.
  tabell.legg_til("test_tilby_pakke", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    auto navn = nokkelpakke::nokkelpakke_tilby(a.tekst("tekst"), [](const std::string& virksomhet) {
      ipc::send_hendelse("nokkelpakke-tilbud", ipc::Json{{"virksomhet", virksomhet}});
    });
    return navn ? ipc::Svar::med(*navn) : ipc::Svar::med();
  });
  // A small source folder in the run's own home (removed with it): two
  // documents, one in windows-1252, and one kind that is not read.
  tabell.legg_til("test_lag_mappe", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    const std::filesystem::path rot = std::filesystem::path(g_get_home_dir()) / "kilde";
    std::filesystem::create_directories(rot / "under");
    std::ofstream(rot / "brev.txt", std::ios::binary) << "Bl\xE5" "b\xE6" "r";
    std::ofstream(rot / "under" / "liste.csv", std::ios::binary) << "navn;by\nOla;Oslo\n";
    std::ofstream(rot / "notat.doc", std::ios::binary) << "gammel";
    return ipc::Svar::med(rot.string());
  });
  // A folder of the script's own text files in the run's home: {mappe, filer: [[name, text], ...]}.
  tabell.legg_til("test_lag_filer", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    const auto mappe = a.tekst("mappe");
    const auto filer = a.tekstpar("filer");
    auto bare_navn = [](const std::string& n) { return !n.empty() && n.find('/') == std::string::npos && n != "." && n != ".."; };
    if (!bare_navn(mappe)) return ipc::Svar::feil("Ugyldig mappenavn.");
    const std::filesystem::path rot = std::filesystem::path(g_get_home_dir()) / mappe;
    std::filesystem::create_directories(rot);
    for (const auto& [navn, tekst] : filer) {
      if (!bare_navn(navn)) return ipc::Svar::feil("Ugyldig filnavn.");
      std::ofstream(rot / navn, std::ios::binary) << tekst;
    }
    return ipc::Svar::med(rot.string());
  });

  // A fixture of tests/data copied into a folder of the home, for scripts that drop binary files.
  tabell.legg_til("test_kopier_data", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    const auto mappe = a.tekst("mappe");
    const std::filesystem::path fil = a.tekst("fil");
    const bool trygg = std::none_of(fil.begin(), fil.end(), [](const auto& d) { return d == ".." || d == "."; });
    if (mappe.empty() || mappe.find('/') != std::string::npos || fil.empty() || fil.is_absolute() || !trygg)
      return ipc::Svar::feil("Ugyldig navn.");
    const std::filesystem::path rot = std::filesystem::path(g_get_home_dir()) / mappe;
    std::error_code ec;
    std::filesystem::create_directories(rot, ec);
    std::filesystem::copy_file(std::filesystem::path(TEST_DATA) / fil, rot / fil.filename(), std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return ipc::Svar::feil(ec.message());
    return ipc::Svar::med(rot.string());
  });

  // The next file dialog answers this path (an empty one: cancelled) without showing itself.
  tabell.legg_til("test_dialogsvar", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    const auto sti = a.tekst("sti");
    filer::koe_dialogsvar(sti.empty() ? std::nullopt : std::optional<std::string>(sti));
    return ipc::Svar::med();
  });

  // A key pressed on the main window, handed to GTK as the keyboard would hand
  // it (accelerators first, then the focused web view): {tast: a GDK key name,
  // ctrl: bool}. False when there is no window or no such key.
  tabell.legg_til("test_tast", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    const guint tast = gdk_keyval_from_name(a.tekst("tast").c_str());
    const auto mod = a.valgfri_sannhet("ctrl").value_or(false) ? GDK_CONTROL_MASK : GdkModifierType(0);
    GtkWidget* w = skall::hovedvindu();
    GdkWindow* g = w != nullptr ? gtk_widget_get_window(w) : nullptr;
    GdkKeymapKey* koder = nullptr;
    gint antall = 0;
    if (g == nullptr || tast == GDK_KEY_VoidSymbol ||
        !gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_window_get_display(g)), tast, &koder, &antall))
      return ipc::Svar::med(false);
    const guint16 kode = static_cast<guint16>(koder[0].keycode);
    g_free(koder);
    GdkDevice* tastatur = gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_window_get_display(g)));
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
      GdkEvent* e = gdk_event_new(type);
      e->key.window = GDK_WINDOW(g_object_ref(g));
      e->key.send_event = TRUE;
      e->key.time = GDK_CURRENT_TIME;
      e->key.state = mod;
      e->key.keyval = tast;
      e->key.hardware_keycode = kode;
      gdk_event_set_device(e, tastatur);
      gtk_main_do_event(e);
      gdk_event_free(e);
    }
    return ipc::Svar::med(true);
  });

  // The clipboard as a copy in another program leaves it: {tekst, html?} offered
  // as plain text and, given, as text/html, for a paste by the keyboard.
  tabell.legg_til("test_utklipp", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    struct Utklipp {
      std::string tekst, html;
    };
    auto* innhold = new Utklipp{a.tekst("tekst"), a.valgfri_tekst("html").value_or("")};
    std::vector<GtkTargetEntry> typer;
    if (!innhold->html.empty()) typer.push_back({const_cast<gchar*>("text/html"), 0, 1});
    for (const char* t : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING", "TEXT"})
      typer.push_back({const_cast<gchar*>(t), 0, 0});
    const bool satt = gtk_clipboard_set_with_data(
        gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), typer.data(), static_cast<guint>(typer.size()),
        +[](GtkClipboard*, GtkSelectionData* data, guint type, gpointer p) {
          const auto* u = static_cast<const Utklipp*>(p);
          if (type == 1)
            gtk_selection_data_set(data, gtk_selection_data_get_target(data), 8, reinterpret_cast<const guchar*>(u->html.data()),
                                   static_cast<gint>(u->html.size()));
          else
            gtk_selection_data_set_text(data, u->tekst.data(), static_cast<gint>(u->tekst.size()));
        },
        +[](GtkClipboard*, gpointer p) { delete static_cast<Utklipp*>(p); }, innhold);
    if (!satt) delete innhold;
    return ipc::Svar::med(satt);
  });

  // The clipboard as another program reads it: xclip asks the owner for {type}
  // (UTF8_STRING, text/html, TARGETS …) while the main loop stays free to answer.
  // Null when the clipboard holds no such type.
  tabell.legg_til("test_utklipp_les", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    const std::string type = a.tekst("type");
    gchar* ut = nullptr;
    gint status = 0;
    const gchar* argv[] = {"timeout", "10", "xclip", "-o", "-selection", "clipboard", "-t", type.c_str(), nullptr};
    if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL), nullptr,
                      nullptr, &ut, nullptr, &status, nullptr))
      return ipc::Svar::feil("xclip mangler");
    std::string tekst = ut != nullptr ? ut : "";
    g_free(ut);
    if (!g_spawn_check_wait_status(status, nullptr)) return ipc::Svar::med(nullptr);
    return ipc::Svar::med(tekst);
  });

  // Another program on the same display, run from tests/e2e: {argv} runs to its
  // end and answers its exit code; a program that must stay (a drag source)
  // puts itself in the background.
  tabell.legg_til("test_kjor", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    std::vector<std::string> deler = a.tekstliste("argv");
    if (deler.empty()) return ipc::Svar::feil("tom argv");
    std::vector<gchar*> argv;
    for (auto& d : deler) argv.push_back(d.data());
    argv.push_back(nullptr);
    const std::string mappe = std::string(TEST_DATA) + "/../e2e";
    gint status = 0;
    if (!g_spawn_sync(mappe.c_str(), argv.data(), nullptr, GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL),
                      nullptr, nullptr, nullptr, nullptr, &status, nullptr))
      return ipc::Svar::feil("kunne ikke starte " + deler[0]);
    return ipc::Svar::med(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  });

  // The language engines of this run look in the run's home: "ressurser" for
  // the engine folders, "quor" for the named-entity runner.
  tabell.legg_til("test_motorressurser", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    auto m = engine::motormapper();
    m.ressurser = std::filesystem::path(g_get_home_dir()) / "ressurser";
    m.quor = std::filesystem::path(g_get_home_dir()) / "quor";
    engine::bruk_motormapper(m);
    return ipc::Svar::med();
  });

  // The main window's close button, as the window manager sends it.
  tabell.legg_til("test_lukk", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    GtkWidget* w = skall::hovedvindu();
    if (w == nullptr) return ipc::Svar::med(false);
    gtk_window_close(GTK_WINDOW(w));
    return ipc::Svar::med(true);
  });

  // The message dialog on screen: its text, or null when none shows; given
  // {knapp}, that button is pressed as a click would press it.
  tabell.legg_til("test_melding", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    const auto knapp = a.valgfri_tekst("knapp");
    GList* vinduer = gtk_window_list_toplevels();
    GtkWidget* dialog = nullptr;
    for (GList* l = vinduer; l != nullptr && dialog == nullptr; l = l->next)
      if (GTK_IS_MESSAGE_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) dialog = GTK_WIDGET(l->data);
    g_list_free(vinduer);
    if (dialog == nullptr) return ipc::Svar::med(nullptr);
    gchar* tekst = nullptr;
    g_object_get(dialog, "text", &tekst, nullptr);
    ipc::Json ut = {{"tekst", tekst != nullptr ? tekst : ""}, {"knapper", ipc::Json::array()}};
    g_free(tekst);
    GtkWidget* trykk = nullptr;
    for (gint svar : {GTK_RESPONSE_CANCEL, GTK_RESPONSE_OK}) {
      GtkWidget* b = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), svar);
      const char* navn = b != nullptr && GTK_IS_BUTTON(b) ? gtk_button_get_label(GTK_BUTTON(b)) : nullptr;
      if (navn == nullptr) continue;
      ut["knapper"].push_back(navn);
      if (knapp && *knapp == navn) trykk = b;
    }
    if (knapp && trykk == nullptr) return ipc::Svar::feil("ingen knapp «" + *knapp + "»");
    if (trykk != nullptr) gtk_button_clicked(GTK_BUTTON(trykk));
    return ipc::Svar::med(ut);
  });

  // The main window as the screen shows it, as a PNG in Base64; null when it is not drawn.
  tabell.legg_til("test_skjermbilde", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    GtkWidget* w = skall::hovedvindu();
    if (w == nullptr) return ipc::Svar::med(nullptr);
    GdkPixbuf* bilde = GTK_IS_OFFSCREEN_WINDOW(w) ? gtk_offscreen_window_get_pixbuf(GTK_OFFSCREEN_WINDOW(w))
                       : gtk_widget_get_window(w) != nullptr
                           ? gdk_pixbuf_get_from_window(gtk_widget_get_window(w), 0, 0, gtk_widget_get_allocated_width(w),
                                                        gtk_widget_get_allocated_height(w))
                           : nullptr;
    if (bilde == nullptr) return ipc::Svar::med(nullptr);
    gchar* png = nullptr;
    gsize lengde = 0;
    const bool ok = gdk_pixbuf_save_to_buffer(bilde, &png, &lengde, "png", nullptr, nullptr);
    g_object_unref(bilde);
    if (!ok) return ipc::Svar::med(nullptr);
    std::string b64 = base64::skriv({reinterpret_cast<const std::uint8_t*>(png), lengde});
    g_free(png);
    return ipc::Svar::med(b64);
  });
  tabell.legg_til("test_vindusstorrelse", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    GtkWidget* w = skall::hovedvindu();
    if (w == nullptr) return ipc::Svar::med(false);
    gtk_window_resize(GTK_WINDOW(w), static_cast<gint>(a.u64("b")), static_cast<gint>(a.u64("h")));
    return ipc::Svar::med(true);
  });

  // The tests' fixtures (tests/data), for scripts that read them through the real commands.
  tabell.legg_til("test_datamappe", ipc::Modus::Synkron, [](ipc::Argumenter&) { return ipc::Svar::med(std::string(TEST_DATA)); });
  tabell.legg_til("test_meny", ipc::Modus::Synkron, [](ipc::Argumenter&) { return ipc::Svar::med(meny::meny_beskriv()); });
  tabell.legg_til("test_ferdig", ipc::Modus::Synkron, [](ipc::Argumenter& a) {
    const bool ok = a.sannhet("ok");
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %s (%lld ms etter start)\n", ok ? "BESTÅTT" : "FEILET", a.tekst("melding").c_str(),
                static_cast<long long>(ms));
    std::fflush(stdout);
    skall::avslutt(ok ? 0 : 1);
    return ipc::Svar::med();
  });
  // The print window seen from the test: run an async function body in its
  // page and answer its result as JSON text, or close it as a user would.
  tabell.legg_til("test_utskrift_kjor", ipc::Modus::Async, [](ipc::Argumenter& a) {
    const std::string kropp = a.tekst("skript");
    auto løfte = std::make_shared<std::promise<ipc::Svar>>();
    auto svar = løfte->get_future();
    skall::paa_hovedtraaden([kropp, løfte] {
      auto* v = skall::visning_for("utskrift");
      if (v == nullptr) return løfte->set_value(ipc::Svar::feil("ingen utskriftsvindu"));
      auto* boks = new std::shared_ptr<std::promise<ipc::Svar>>(løfte);
      const std::string skript = "return JSON.stringify(await (async () => {" + kropp + "})());";
      webkit_web_view_call_async_javascript_function(
          WEBKIT_WEB_VIEW(v), skript.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
          +[](GObject* kilde, GAsyncResult* res, gpointer data) {
            std::unique_ptr<std::shared_ptr<std::promise<ipc::Svar>>> l(static_cast<std::shared_ptr<std::promise<ipc::Svar>>*>(data));
            GError* feil = nullptr;
            JSCValue* verdi = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(kilde), res, &feil);
            if (verdi == nullptr) {
              (*l)->set_value(ipc::Svar::feil(feil != nullptr ? feil->message : "feil"));
              g_clear_error(&feil);
              return;
            }
            gchar* t = jsc_value_to_string(verdi);
            (*l)->set_value(ipc::Svar::med(std::string(t != nullptr ? t : "null")));
            g_free(t);
            g_object_unref(verdi);
          },
          boks);
    });
    return svar.get();
  });
  // The text of a PDF by an independent reader (pdftotext, layout kept).
  tabell.legg_til("test_pdftekst", ipc::Modus::Blokkerende, [](ipc::Argumenter& a) {
    const auto pdf = base64::les(a.tekst("b64"));
    if (!pdf) return ipc::Svar::feil(pdf.feil());
    const auto sti = std::filesystem::path(g_get_home_dir()) / "pdftekst.pdf";
    std::ofstream(sti, std::ios::binary).write(reinterpret_cast<const char*>(pdf->data()), static_cast<std::streamsize>(pdf->size()));
    gchar* ut = nullptr;
    gint status = 0;
    const std::string s = sti.string();
    const gchar* argv[] = {"pdftotext", "-layout", s.c_str(), "-", nullptr};
    if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &ut, nullptr, &status, nullptr))
      return ipc::Svar::feil("pdftotext mangler");
    std::string tekst = ut != nullptr ? ut : "";
    g_free(ut);
    return ipc::Svar::med(tekst);
  });
  tabell.legg_til("test_utskrift_lukk", ipc::Modus::Synkron, [](ipc::Argumenter&) {
    auto* v = skall::visning_for("utskrift");
    if (v == nullptr) return ipc::Svar::med(false);
    gtk_widget_destroy(gtk_widget_get_toplevel(v));
    return ipc::Svar::med(true);
  });
  valg.tabell = &tabell;

  if (!gtk_init_check(nullptr, nullptr)) {
    std::fputs("vuzuv_e2e: ingen skjerm (kjør under xvfb-run -a)\n", stderr);
    return 2;
  }
  // A test that hangs ends here rather than at CI's limit (VUZUV_E2E_TIDSAVBRUDD
  // seconds for a bench's long rounds). Under the driver the whole session is
  // one run, and the driver ends it. The default is for a quiet machine, times
  // VUZUV_TIDSFAKTOR on a busy one, as every test limit is.
  const char* grense = std::getenv("VUZUV_E2E_TIDSAVBRUDD");
  const char* faktortekst = std::getenv("VUZUV_TIDSFAKTOR");
  const double faktor = faktortekst != nullptr && std::atof(faktortekst) > 0 ? std::atof(faktortekst) : 1.0;
  const long sekunder = grense != nullptr && std::atol(grense) > 0 ? std::atol(grense)
                                                                   : std::lround((automatisert ? 600 : 90) * faktor);
  std::thread([sekunder] {
    std::this_thread::sleep_for(std::chrono::seconds(sekunder));
    std::fputs("vuzuv_e2e: tidsavbrudd\n", stderr);
    std::_Exit(3);
  }).detach();
  // Ends as the app does: returning from main would run static destructors
  // under worker threads still inside the OCR or face libraries.
  plattform::avslutt_prosess(skall::kjor(skall::lag_appkontekst(), valg));
}
