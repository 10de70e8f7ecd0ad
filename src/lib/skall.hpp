#pragma once
// The desktop shell: one GTK window with a WebKit web view that shows the
// front end from the app's own URI scheme, carries IPC calls to the command
// table and sends the host's events to the page.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/resultat.hpp"
#include "lib/ipc.hpp"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

namespace vuzuv::skall {

// The app's own scheme and the two exact origins the web view may use.
inline constexpr std::string_view skjema = "vuzuv";
inline constexpr std::string_view app_vert = "app";  // vuzuv://app/… pages and assets
inline constexpr std::string_view ipc_vert = "ipc";  // vuzuv://ipc/<command> calls by fetch

// Fixed configuration handed to the shell with the web assets.
struct Appkontekst {
  std::string produktnavn;
  std::string identifikator;
  std::string versjon;
  std::string csp;
  std::size_t antall_ressurser = 0;
};

// Builds the context (configuration, security policy, asset table).
Appkontekst lag_appkontekst();

// The content-security policy sent with every response of the app scheme.
std::string innholdsregler();

// The navigation guard: true when the web view may open the address; else it
// writes "Vuzuv: stanset navigasjon til <url>" on stderr and answers false.
bool navigasjonsvakt_sjekk(std::string_view url);

// Events of the main window the app's hooks hear.
enum class Vindushendelse {
  Flyttet,   // moved, resized, maximised or minimised
  LukkBedt,  // the user closed it, or the page called window.close()
  Odelagt,   // it is gone
};

// Events of the run: SIGINT, SIGTERM or SIGHUP asked the run to end; the event
// loop has ended.
enum class Kjorehendelse { AvsluttBedt, Avslutt };

struct Valg {
  bool vindusloest = false;                 // a command-line job: an offscreen window
  const ipc::Kommandotabell* tabell = nullptr;
  std::vector<std::string> brukerskript;    // scripts added to every page (the test harness only)
  std::vector<std::string> forskript;       // run before the main page's own scripts
  bool konsoll_til_stdout = false;          // page console on stdout (the test harness only)
  bool automatisert = false;                // the main view is driven by WebKitWebDriver (the test harness only)
  // The app's hooks; unset, a close or exit request simply goes through.
  std::function<void()> oppsett;                          // once, after the window is built, before the loop
  std::function<bool(Vindushendelse)> vindu_hendelse;     // LukkBedt: true lets the close go through
  std::function<bool(Kjorehendelse)> app_hendelse;        // AvsluttBedt: true lets the exit go through
};

// The main window while the shell runs (an offscreen window in a window-less
// run), else null.
GtkWidget* hovedvindu();
// Its web view, else null.
GtkWidget* hovedvisning();

// Main thread only. Builds the print window ("utskrift": the app's page with
// the print flag set before its scripts, offscreen in a window-less run) and
// answers true; false when it exists already.
Resultat<bool> apne_utskriftsvindu();
// The web view of the window with that label, else null. Main thread only.
GtkWidget* visning_for(std::string_view etikett);

// Puts a menu bar above the web view of the main window.
void legg_til_menylinje(GtkWidget* menylinje);

// Builds the window and runs the event loop on this thread until `avslutt`.
// Returns the exit code given to `avslutt`.
int kjor(const Appkontekst& kontekst, const Valg& valg);

// Ends the event loop with the exit code. Safe from any thread.
void avslutt(int kode);

// Runs f on the main loop (GTK is single-threaded).
void paa_hovedtraaden(std::function<void()> f);

// True when the host's own save dialog returned this path in this run.
bool lagringssti_valgt(const std::string& sti);
// Keeps a path the save dialog returned (as the bytes the save command will get).
void husk_lagringssti(std::string sti);
// The on-screen window with that label, as a dialog's parent; null offscreen. Main thread only.
GtkWindow* forelder_for(std::string_view etikett);

}  // namespace vuzuv::skall
