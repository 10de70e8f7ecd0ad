#include "grunn/base64.hpp"
#include "lib/skall.hpp"

#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <glib-unix.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include <unistd.h>

#include "grunn/utf8.hpp"
#include "filer/filer.hpp"
#include "grunn/sluttkode.hpp"
#include "integrasjon/integrasjon.hpp"
#include "lib/ressurser.hpp"
#include "utskrift/utskrift.hpp"

namespace vuzuv::skall {

using ipc::Json;

// ---------------------------------------------------------------------------
// Security policy and the navigation guard

std::string innholdsregler() {
  const std::string ipc_opphav = std::string(skjema) + "://" + std::string(ipc_vert);
  return "base-uri 'self'; child-src 'none'; connect-src " + ipc_opphav +
         "; default-src 'self'; font-src 'self'; form-action 'none'; frame-src 'none'; "
         "img-src 'self' data: blob:; media-src 'self'; object-src 'none'; "
         "script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; worker-src 'self' blob:";
}

Appkontekst lag_appkontekst() {
  return Appkontekst{"Vuzuv", "no.vuzuv.app", VUZUV_VERSJON, innholdsregler(), ressurser::antall};
}

namespace {

// Splits "scheme://host[:port]/…" into scheme and authority; empty when the
// address has no authority part.
bool del_adresse(std::string_view url, std::string_view& skjemadel, std::string_view& autoritet) {
  auto kolon = url.find("://");
  if (kolon == std::string_view::npos) return false;
  skjemadel = url.substr(0, kolon);
  auto rest = url.substr(kolon + 3);
  autoritet = rest.substr(0, rest.find_first_of("/?#"));
  return true;
}

}  // namespace

bool navigasjonsvakt_sjekk(std::string_view url) {
  std::string_view s, a;
  // Only our own two origins, exactly: no other scheme, port or user part.
  if (del_adresse(url, s, a) && s == skjema && (a == app_vert || a == ipc_vert)) return true;
  std::fprintf(stderr, "Vuzuv: stanset navigasjon til %.*s\n", static_cast<int>(url.size()), url.data());
  std::fflush(stderr);
  return false;
}

// ---------------------------------------------------------------------------
// Process-wide shell state (main thread only, except where noted)

namespace {

struct Vindu {
  std::string etikett;  // "main", or "utskrift" for the print window
  GtkWidget* gtkvindu = nullptr;
  GtkWidget* boks = nullptr;  // the menu bar (when there is one) above the web view
  WebKitWebView* visning = nullptr;
  ipc::Tilgang tilgang;
  GdkDragContext* dra = nullptr;  // the drag whose paths are kept, compared only
  std::vector<std::string> dratte_stier;
  GdkDragContext* sluppet = nullptr;  // a drop that came before its data, compared only
};

struct Tilstand {
  const ipc::Kommandotabell* tabell = nullptr;
  Appkontekst kontekst;
  Valg valg;
  std::vector<Vindu*> vinduer;
  std::atomic<int> utkode{0};
  std::atomic<bool> kjorer{false};
  std::mutex lagrestier_mutex;
  std::set<std::string> lagrestier;  // paths our save dialog returned
};

Tilstand& tilstand() {
  static Tilstand* t = new Tilstand();
  return *t;
}

Vindu* vindu_for(WebKitWebView* v) {
  for (auto* w : tilstand().vinduer)
    if (w->visning == v) return w;
  return nullptr;
}

std::string svartekst(const ipc::Svar& s) {
  Json ut = Json::object();
  ut["ok"] = s.ok;
  ut["v"] = s.bytes ? Json(base64::skriv({reinterpret_cast<const std::uint8_t*>(s.bytes->data()), s.bytes->size()}))
                    : s.verdi;
  return ut.dump(-1, ' ', false, Json::error_handler_t::replace);
}

using Skallsvar = std::function<void(const ipc::Svar&)>;

void send_til(Vindu* w, const std::string& navn, const Json& nyttelast);
// The kept paths of a drop: put waiting for the page, which is told to take them.
void send_dratte(Vindu* w);

// Events from the page to every window or to one: {event, payload} and
// {target, event, payload}. A window with a command list may emit only its
// own events (an emitted "meny" from the print window would drive the main one).
bool hendelseskommando(Vindu* w, const std::string& navn, const Json& args, const Skallsvar& svar) {
  if (navn != "plugin:event|emit" && navn != "plugin:event|emit_to") return false;
  const bool til_en = navn == "plugin:event|emit_to";
  const auto tekst = [&](const char* k) -> std::optional<std::string> {
    if (!args.is_object() || !args.contains(k) || !args[k].is_string()) return std::nullopt;
    return args[k].get<std::string>();
  };
  const auto hendelse = tekst("event");
  const auto mal = tekst("target");
  if (!hendelse || hendelse->empty() || (til_en && !mal)) {
    svar(ipc::Svar::feil("Ugyldig hendelse."));
    return true;
  }
  if (!w->tilgang.tillater_hendelse(*hendelse)) {
    svar(ipc::Svar::feil("Vinduet kan ikke sende «" + *hendelse + "»."));
    return true;
  }
  const Json nyttelast = args.contains("payload") ? args["payload"] : Json(nullptr);
  for (auto* v : tilstand().vinduer)
    if (!til_en || v->etikett == *mal) send_til(v, *hendelse, nyttelast);
  svar(ipc::Svar::med());
  return true;
}

// One call from the page, from either road. `svar` runs on the main thread.
void ta_imot(Vindu* w, std::string navn, Json args, bool bytes, Skallsvar svar) {
  if (w == nullptr) return svar(ipc::Svar::feil(ipc::ukjent_kommando(navn)));
  if (hendelseskommando(w, navn, args, svar)) return;
  if (!w->tilgang.tillater(navn)) return svar(ipc::Svar::feil(ipc::ukjent_kommando(navn)));
  ipc::Kall kall;
  kall.kommando = navn;
  kall.nyttelast = std::move(args);
  kall.bytes = bytes;
  kall.vindu = w->etikett;
  // Answers from worker threads are handed back to the main loop.
  kall.svar = [svar](const ipc::Svar& s) { paa_hovedtraaden([svar, s] { svar(s); }); };
  if (!ipc::ipc_fordeler(*tilstand().tabell, std::move(kall))) svar(ipc::Svar::feil(ipc::ukjent_kommando(navn)));
}

// ---------------------------------------------------------------------------
// Road 1: script messages with reply, window.webkit.messageHandlers.vuzuv

// The records' reader takes 128 levels; a message nested deeper is refused
// while it is parsed, so no deep value is ever built or copied.
constexpr int maks_dybde = 128;

Json les_uten_dyp_nesting(std::string_view tekst, int maks, bool& for_dyp) {
  for_dyp = false;
  return Json::parse(tekst, [&](int dybde, Json::parse_event_t, Json&) {
    if (dybde <= maks) return true;
    for_dyp = true;
    return false;
  }, false);
}

std::string for_dyp_tekst(const std::string& navn) {
  return "invalid args `a` for command `" + navn + "`: nested deeper than " + std::to_string(maks_dybde) + " levels";
}

// WebKit still uses an answer's value after the reply call returns. Let go of
// it (and of the message's script context) at once, and the engine could free
// the answer under the reply; when WebKit had already let go of the context
// (after some idle seconds: a picture read for long under load), ours was the
// last reference and the whole script engine went under the reply (SIGSEGV).
// So they are let go of later, when the main loop has nothing more urgent.
void slipp_svarverdi(JSCValue* v, JSCContext* ctx) {
  struct Hold {
    JSCValue* v;
    JSCContext* ctx;
  };
  g_timeout_add_full(
      G_PRIORITY_LOW, 2000,
      +[](gpointer data) -> gboolean {
        auto* h = static_cast<Hold*>(data);
        g_object_unref(h->v);
        g_object_unref(h->ctx);
        delete h;
        return G_SOURCE_REMOVE;
      },
      new Hold{v, ctx}, nullptr);
}

gboolean pa_melding(WebKitUserContentManager*, JSCValue* verdi, WebKitScriptMessageReply* svar, gpointer data) {
  auto* w = static_cast<Vindu*>(data);
  webkit_script_message_reply_ref(svar);
  JSCContext* ctx = JSC_CONTEXT(g_object_ref(jsc_value_get_context(verdi)));
  Skallsvar send = [svar, ctx](const ipc::Svar& s) {
    const std::string tekst = svartekst(s);
    JSCValue* v = jsc_value_new_string(ctx, tekst.c_str());
    webkit_script_message_reply_return_value(svar, v);
    webkit_script_message_reply_unref(svar);
    slipp_svarverdi(v, ctx);
  };
  if (!jsc_value_is_string(verdi)) {
    send(ipc::Svar::feil("Ugyldig IPC-kall."));
    return TRUE;
  }
  gchar* raa = jsc_value_to_string(verdi);
  bool for_dyp = false;
  // The envelope {"k", "a"} is one level above the arguments.
  Json melding = les_uten_dyp_nesting(raa, maks_dybde + 1, for_dyp);
  g_free(raa);
  if (!melding.is_object() || !melding.contains("k") || !melding["k"].is_string()) {
    send(ipc::Svar::feil("Ugyldig IPC-kall."));
    return TRUE;
  }
  if (for_dyp) {
    send(ipc::Svar::feil(for_dyp_tekst(melding["k"].get<std::string>())));
    return TRUE;
  }
  Json args = melding.contains("a") ? std::move(melding["a"]) : Json::object();
  ta_imot(w, melding["k"].get<std::string>(), std::move(args), false, std::move(send));
  return TRUE;
}

// ---------------------------------------------------------------------------
// Road 2 and the assets: the app's URI scheme

void svar_med_data(WebKitURISchemeRequest* req, int status, std::string_view type, GBytes* data) {
  GInputStream* strom = g_memory_input_stream_new_from_bytes(data);
  WebKitURISchemeResponse* r = webkit_uri_scheme_response_new(strom, static_cast<gint64>(g_bytes_get_size(data)));
  webkit_uri_scheme_response_set_status(r, static_cast<guint>(status), nullptr);
  const std::string typetekst(type);
  webkit_uri_scheme_response_set_content_type(r, typetekst.c_str());
  // set_http_headers replaces every header, so the content type goes in again.
  SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(h, "Content-Type", typetekst.c_str());
  soup_message_headers_append(h, "Content-Security-Policy", innholdsregler().c_str());
  soup_message_headers_append(h, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(h, "Cache-Control", "no-store");
  const std::string opphav = std::string(skjema) + "://" + std::string(app_vert);
  soup_message_headers_append(h, "Access-Control-Allow-Origin", opphav.c_str());
  webkit_uri_scheme_response_set_http_headers(r, h);
  webkit_uri_scheme_request_finish_with_response(req, r);
  g_object_unref(r);
  g_object_unref(strom);
}

void svar_med_tekst(WebKitURISchemeRequest* req, int status, std::string_view type, const std::string& tekst) {
  GBytes* b = g_bytes_new(tekst.data(), tekst.size());
  svar_med_data(req, status, type, b);
  g_bytes_unref(b);
}

// A call by fetch: POST vuzuv://ipc/<command> with a JSON body, or with raw
// bytes (Content-Type application/octet-stream) for a bytes payload.
void ipc_over_fetch(WebKitURISchemeRequest* req) {
  auto* w = vindu_for(webkit_uri_scheme_request_get_web_view(req));
  if (g_strcmp0(webkit_uri_scheme_request_get_http_method(req), "POST") != 0)
    return svar_med_tekst(req, 405, "text/plain; charset=utf-8", "");
  std::string navn = webkit_uri_scheme_request_get_path(req);
  if (!navn.empty() && navn[0] == '/') navn.erase(0, 1);
  gchar* avkodet = g_uri_unescape_string(navn.c_str(), nullptr);
  navn = avkodet != nullptr ? avkodet : "";
  g_free(avkodet);

  std::string kropp;
  if (GInputStream* inn = webkit_uri_scheme_request_get_http_body(req)) {
    char buf[65536];
    gssize n;
    while ((n = g_input_stream_read(inn, buf, sizeof buf, nullptr, nullptr)) > 0) kropp.append(buf, static_cast<size_t>(n));
    g_object_unref(inn);
  }
  bool bytes = false;
  bool raa_svar = false;
  if (SoupMessageHeaders* h = webkit_uri_scheme_request_get_http_headers(req)) {
    const char* t = soup_message_headers_get_content_type(h, nullptr);
    bytes = t != nullptr && g_strcmp0(t, "application/octet-stream") == 0;
    const char* godtar = soup_message_headers_get_one(h, "Accept");
    raa_svar = godtar != nullptr && g_strcmp0(godtar, "application/octet-stream") == 0;
  }
  Json args = Json::object();
  if (!bytes && !kropp.empty()) {
    bool for_dyp = false;
    args = les_uten_dyp_nesting(kropp, maks_dybde, for_dyp);
    if (for_dyp) return svar_med_tekst(req, 200, "application/json", svartekst(ipc::Svar::feil(for_dyp_tekst(navn))));
    if (args.is_discarded()) args = Json::object();
  }
  g_object_ref(req);
  ta_imot(w, navn, std::move(args), bytes, [req, raa_svar](const ipc::Svar& s) {
    if (raa_svar && s.ok && s.bytes) {
      // The answer's own buffer goes out as the body: no Base64, no copy.
      auto* hold = new std::shared_ptr<const std::string>(s.bytes);
      GBytes* b = g_bytes_new_with_free_func((*hold)->data(), (*hold)->size(),
                                             [](gpointer p) { delete static_cast<std::shared_ptr<const std::string>*>(p); }, hold);
      svar_med_data(req, 200, "application/octet-stream", b);
      g_bytes_unref(b);
    } else {
      svar_med_tekst(req, 200, "application/json", svartekst(s));
    }
    g_object_unref(req);
  });
}

void pa_skjema(WebKitURISchemeRequest* req, gpointer) {
  std::string_view s, vert;
  const std::string uri = webkit_uri_scheme_request_get_uri(req);
  del_adresse(uri, s, vert);
  if (vert == ipc_vert) return ipc_over_fetch(req);
  std::string sti = webkit_uri_scheme_request_get_path(req);
  if (sti.empty() || sti == "/") sti = "/index.html";
  const ressurser::Ressurs* r = vert == app_vert ? ressurser::finn(sti) : nullptr;
  if (r == nullptr) return svar_med_tekst(req, 404, "text/plain; charset=utf-8", "Finnes ikke.");
  GBytes* b = g_bytes_new_static(r->data, r->storrelse);
  svar_med_data(req, 200, ressurser::innholdstype(sti), b);
  g_bytes_unref(b);
}

// ---------------------------------------------------------------------------
// The window and its web view

bool vindushendelse(Vindushendelse h) {
  const auto& hook = tilstand().valg.vindu_hendelse;
  return hook ? hook(h) : true;
}

bool lukk_bedt() { return vindushendelse(Vindushendelse::LukkBedt); }

bool kjorehendelse(Kjorehendelse h) {
  const auto& hook = tilstand().valg.app_hendelse;
  return hook ? hook(h) : true;
}

gboolean pa_policy(WebKitWebView*, WebKitPolicyDecision* beslutning, WebKitPolicyDecisionType type, gpointer) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  WebKitNavigationAction* handling =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(beslutning));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(handling));
  const bool lov = navigasjonsvakt_sjekk(uri != nullptr ? uri : "");
  // The app opens no second window of the web view's own.
  if (lov && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
    webkit_policy_decision_use(beslutning);
  else
    webkit_policy_decision_ignore(beslutning);
  return TRUE;
}

// A hidden page would have its timers throttled; a window-less run needs them.
void slaa_av_struping(WebKitSettings* innst) {
  WebKitFeatureList* liste = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(liste); ++i) {
    WebKitFeature* f = webkit_feature_list_get(liste, i);
    const std::string id = webkit_feature_get_identifier(f);
    if (id.find("HiddenPage") != std::string::npos && id.find("Throttl") != std::string::npos)
      webkit_settings_set_feature_enabled(innst, f, FALSE);
  }
  webkit_feature_list_unref(liste);
}

WebKitWebContext* webkontekst() {
  static WebKitWebContext* ctx = [] {
    WebKitWebContext* c = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(c, std::string(skjema).c_str(), pa_skjema, nullptr, nullptr);
    WebKitSecurityManager* sm = webkit_web_context_get_security_manager(c);
    webkit_security_manager_register_uri_scheme_as_secure(sm, std::string(skjema).c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(sm, std::string(skjema).c_str());
    webkit_web_context_set_cache_model(c, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    return c;
  }();
  return ctx;
}

void send_til(Vindu* w, const std::string& navn, const Json& nyttelast) {
  const std::string skript = "window.__vuzuvHendelse&&window.__vuzuvHendelse(" + Json(navn).dump() + "," +
                             nyttelast.dump(-1, ' ', false, Json::error_handler_t::replace) + ");";
  webkit_web_view_evaluate_javascript(w->visning, skript.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void send_dratte(Vindu* w) {
  Json stier = Json::array();
  for (const auto& sti : w->dratte_stier) stier.push_back(sti_som_tekst(sti));
  filer::legg_til_ventende(std::exchange(w->dratte_stier, {}));
  send_til(w, "apne-stier", Json{{"stier", std::move(stier)}});
}

Vindu* finn_vindu(std::string_view etikett) {
  for (auto* w : tilstand().vinduer)
    if (w->etikett == etikett) return w;
  return nullptr;
}

// WebKit fetches a drag's data when it enters, before any drop, and gives the
// page no file paths; the paths are kept here and handed over on the drop.
void ta_imot_dra(Vindu* w) {
  g_signal_connect(
      w->visning, "drag-data-received",
      G_CALLBACK(+[](GtkWidget*, GdkDragContext* dra, gint, gint, GtkSelectionData* data, guint, guint, gpointer p) {
        gchar** uris = gtk_selection_data_get_uris(data);
        if (uris == nullptr) return;
        auto* vindu = static_cast<Vindu*>(p);
        vindu->dra = dra;
        vindu->dratte_stier.clear();
        for (gchar** u = uris; *u != nullptr; ++u)
          if (gchar* sti = g_filename_from_uri(*u, nullptr, nullptr)) {
            vindu->dratte_stier.emplace_back(sti);
            g_free(sti);
          }
        g_strfreev(uris);
        // On a busy machine the data can come after the drop: hand it over now.
        if (vindu->sluppet == dra) {
          vindu->sluppet = nullptr;
          send_dratte(vindu);
        }
      }),
      w);
  g_signal_connect(w->visning, "drag-drop",
                   G_CALLBACK(+[](GtkWidget*, GdkDragContext* dra, gint, gint, guint, gpointer p) -> gboolean {
                     auto* vindu = static_cast<Vindu*>(p);
                     if (vindu->dra == dra && !vindu->dratte_stier.empty())
                       send_dratte(vindu);
                     else
                       vindu->sluppet = dra;
                     vindu->dra = nullptr;
                     return FALSE;  // the page still gets its drop
                   }),
                   w);
}

// The page draws its own tooltips (boot/verktoytips.ts): WebKit's stayed on screen
// until the pointer moved over the page again.
gboolean uten_tips(GtkWidget* visning, gint, gint, gboolean, GtkTooltip*, gpointer) {
  g_signal_stop_emission_by_name(visning, "query-tooltip");
  return FALSE;
}

Vindu* lag_vindu(const Appkontekst& k, const Valg& valg, const std::string& etikett = "main") {
  auto* w = new Vindu();
  w->etikett = etikett;
  const bool hoved = etikett == "main";
  if (!hoved) {
    // The print window may only turn its page into PDF and report on its jobs.
    w->tilgang.kun = {std::string(utskrift::pdfkommando)};
    w->tilgang.hendelser = {std::string(utskrift::klar_hendelse), std::string(utskrift::svar_hendelse)};
  }

  WebKitUserContentManager* ucm = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler_with_reply(ucm, "vuzuv", nullptr);
  g_signal_connect(ucm, "script-message-with-reply-received::vuzuv", G_CALLBACK(pa_melding), w);
  if (!hoved) {
    // Before the page's own scripts: the boot starts the print page instead of the app.
    WebKitUserScript* us = webkit_user_script_new("window.__VUZUV_UTSKRIFT__ = true;", WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                  WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, us);
    webkit_user_script_unref(us);
  }
  for (const auto& skript : hoved ? valg.forskript : std::vector<std::string>{}) {
    WebKitUserScript* us = webkit_user_script_new(skript.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                  WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, us);
    webkit_user_script_unref(us);
  }
  for (const auto& skript : hoved ? valg.brukerskript : std::vector<std::string>{}) {
    WebKitUserScript* us = webkit_user_script_new(skript.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                  WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, us);
    webkit_user_script_unref(us);
  }

  WebKitSettings* innst = webkit_settings_new();
  webkit_settings_set_enable_developer_extras(innst, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(innst, FALSE);
  webkit_settings_set_allow_file_access_from_file_urls(innst, FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(innst, FALSE);
  webkit_settings_set_enable_write_console_messages_to_stdout(innst, valg.konsoll_til_stdout);
  webkit_settings_set_enable_back_forward_navigation_gestures(innst, FALSE);
  webkit_settings_set_hardware_acceleration_policy(innst, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  slaa_av_struping(innst);

  w->visning = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", webkontekst(),
                                            "user-content-manager", ucm, "settings", innst,
                                            "is-controlled-by-automation", hoved && valg.automatisert, nullptr));
  g_object_unref(ucm);
  g_object_unref(innst);
  g_signal_connect(w->visning, "decide-policy", G_CALLBACK(pa_policy), nullptr);
  g_signal_connect(w->visning, "query-tooltip", G_CALLBACK(uten_tips), nullptr);
  ta_imot_dra(w);

  const bool vis = !valg.vindusloest || std::getenv("VEDOV_ODI_DOVIR") != nullptr;
  if (vis) {
    w->gtkvindu = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(w->gtkvindu), k.produktnavn.c_str());
    gtk_window_set_default_size(GTK_WINDOW(w->gtkvindu), hoved ? 1100 : 1400, hoved ? 720 : 1000);
    GdkGeometry min{};
    min.min_width = 900;
    min.min_height = 600;
    gtk_window_set_geometry_hints(GTK_WINDOW(w->gtkvindu), nullptr, &min, GDK_HINT_MIN_SIZE);
    gtk_window_set_position(GTK_WINDOW(w->gtkvindu), GTK_WIN_POS_CENTER);
  } else {
    // An offscreen window keeps the page "visible": frames and timers run.
    w->gtkvindu = gtk_offscreen_window_new();
    gtk_widget_set_size_request(w->gtkvindu, hoved ? 1280 : 1400, hoved ? 800 : 1000);
  }
  w->boks = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_box_pack_end(GTK_BOX(w->boks), GTK_WIDGET(w->visning), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(w->gtkvindu), w->boks);
  // Closing the print window closes only it; the close flow is the main window's.
  g_signal_connect(w->gtkvindu, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
                     if (static_cast<Vindu*>(data)->etikett != "main") return FALSE;
                     return lukk_bedt() ? FALSE : TRUE;
                   }),
                   w);
  // A window-less job runs in the main view's page: when its web process dies
  // (out of memory, a crash) nothing would ever report, so the job ends here
  // with its result line instead of waiting for a limit or a signal.
  if (hoved && valg.vindusloest)
    g_signal_connect(w->visning, "web-process-terminated",
                     G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason grunn, gpointer) {
                       const char* hvorfor = grunn == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "minnet tok slutt"
                                             : grunn == WEBKIT_WEB_PROCESS_CRASHED           ? "den krasjet"
                                                                                             : "den ble avsluttet";
                       integrasjon::integrasjon_avbryt(som_tall(Sluttkode::feil),
                                                       std::string("Visningen som kjørte jobben stoppet (") + hvorfor +
                                                           "). Jobben ble ikke ferdig, og rapporten er ikke skrevet.");
                     }),
                     nullptr);
  g_signal_connect(w->visning, "close", G_CALLBACK(+[](WebKitWebView*, gpointer data) {
                     auto* vindu = static_cast<Vindu*>(data);
                     if (vindu->etikett != "main" || lukk_bedt()) gtk_widget_destroy(vindu->gtkvindu);
                   }),
                   w);
  auto flyttet = +[](GtkWidget*, GdkEvent*, gpointer) -> gboolean {
    vindushendelse(Vindushendelse::Flyttet);
    return FALSE;
  };
  if (hoved) {
    g_signal_connect(w->gtkvindu, "configure-event", G_CALLBACK(flyttet), nullptr);
    g_signal_connect(w->gtkvindu, "window-state-event", G_CALLBACK(flyttet), nullptr);
  }
  g_signal_connect(w->gtkvindu, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     auto* vindu = static_cast<Vindu*>(data);
                     auto& alle = tilstand().vinduer;
                     alle.erase(std::remove(alle.begin(), alle.end(), vindu), alle.end());
                     const bool var_hoved = vindu->etikett == "main";
                     // The web view is gone with its window; a late answer finds no window.
                     vindu->visning = nullptr;
                     if (!var_hoved) return;
                     vindushendelse(Vindushendelse::Odelagt);
                     avslutt(0);
                   }),
                   w);
  tilstand().vinduer.push_back(w);
  const std::string start = std::string(skjema) + "://" + std::string(app_vert) + "/index.html";
  webkit_web_view_load_uri(w->visning, start.c_str());
  return w;
}

}  // namespace

// ---------------------------------------------------------------------------

void paa_hovedtraaden(std::function<void()> f) {
  GMainContext* hoved = g_main_context_default();
  // The main thread runs it at once. Another thread always queues it: GLib's
  // own invoke would run it right there on the worker whenever the loop is not
  // running (before it starts, after it ends), GTK and WebKit calls included.
  const bool hovedtraad = g_main_context_is_owner(hoved) || ::gettid() == ::getpid();
  if (hovedtraad) {
    f();
    return;
  }
  GSource* kilde = g_idle_source_new();
  g_source_set_priority(kilde, G_PRIORITY_DEFAULT);
  g_source_set_callback(
      kilde,
      +[](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(f)), +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
  g_source_attach(kilde, hoved);
  g_source_unref(kilde);
}

void avslutt(int kode) {
  tilstand().utkode = kode;
  paa_hovedtraaden([] {
    if (gtk_main_level() > 0) gtk_main_quit();
  });
}

GtkWindow* forelder_for(std::string_view etikett) {
  for (auto* w : tilstand().vinduer)
    if (w->etikett == etikett && GTK_IS_WINDOW(w->gtkvindu) && !GTK_IS_OFFSCREEN_WINDOW(w->gtkvindu))
      return GTK_WINDOW(w->gtkvindu);
  return nullptr;
}

void husk_lagringssti(std::string sti) {
  std::lock_guard lås(tilstand().lagrestier_mutex);
  tilstand().lagrestier.insert(std::move(sti));
}

bool lagringssti_valgt(const std::string& sti) {
  std::lock_guard lås(tilstand().lagrestier_mutex);
  return tilstand().lagrestier.count(sti) > 0;
}

GtkWidget* hovedvindu() { return tilstand().vinduer.empty() ? nullptr : tilstand().vinduer.front()->gtkvindu; }

GtkWidget* hovedvisning() {
  return tilstand().vinduer.empty() ? nullptr : GTK_WIDGET(tilstand().vinduer.front()->visning);
}

Resultat<bool> apne_utskriftsvindu() {
  if (finn_vindu(utskrift::vindusetikett) != nullptr) return false;
  if (tilstand().vinduer.empty()) return Feil{"Vuzuv har ikke noe hovedvindu å åpne utskriftsvinduet fra."};
  Vindu* w = lag_vindu(tilstand().kontekst, tilstand().valg, std::string(utskrift::vindusetikett));
  gtk_widget_show_all(w->gtkvindu);
  return true;
}

GtkWidget* visning_for(std::string_view etikett) {
  Vindu* w = finn_vindu(etikett);
  return w != nullptr && w->visning != nullptr ? GTK_WIDGET(w->visning) : nullptr;
}

void legg_til_menylinje(GtkWidget* menylinje) {
  if (tilstand().vinduer.empty()) return;
  Vindu* w = tilstand().vinduer.front();
  gtk_box_pack_start(GTK_BOX(w->boks), menylinje, FALSE, FALSE, 0);
  gtk_widget_show_all(menylinje);
}

namespace {

// How long a cleaning job asked to stop may take to finish the file at hand and write its report.
constexpr guint STOPPFRIST_SEKUNDER = 60;

/**
 * The first signal to a window-less cleaning job asks its page to stop after
 * the file it is on and write the report for the copies made; a second signal,
 * or no answer within the limit, ends the job at once with its result line.
 */
bool be_jobben_stoppe() {
  static bool bedt = false;
  const poster::Jobb* jobb = integrasjon::jobbcelle();
  if (bedt || !tilstand().valg.vindusloest || jobb == nullptr || jobb->kommando != "rens") return false;
  bedt = true;
  ipc::send_hendelse("jobb_stopp", nullptr);
  g_timeout_add_seconds(
      STOPPFRIST_SEKUNDER,
      +[](gpointer) -> gboolean {
        if (kjorehendelse(Kjorehendelse::AvsluttBedt)) avslutt(0);
        return G_SOURCE_REMOVE;
      },
      nullptr);
  return true;
}

}  // namespace

int kjor(const Appkontekst& kontekst, const Valg& valg) {
  tilstand().valg = valg;
  tilstand().kontekst = kontekst;
  tilstand().tabell = valg.tabell != nullptr ? valg.tabell : &ipc::app_kommandoer();
  for (int signal : {SIGINT, SIGTERM, SIGHUP})
    g_unix_signal_add(
        signal,
        +[](gpointer) -> gboolean {
          if (be_jobben_stoppe()) return G_SOURCE_CONTINUE;
          if (kjorehendelse(Kjorehendelse::AvsluttBedt)) avslutt(0);
          return G_SOURCE_CONTINUE;
        },
        nullptr);
  lag_vindu(kontekst, valg);
  // The setup hook places the window before it is first shown.
  if (valg.oppsett) valg.oppsett();
  if (GtkWidget* v = hovedvindu()) gtk_widget_show_all(v);
  tilstand().kjorer = true;
  gtk_main();
  tilstand().kjorer = false;
  kjorehendelse(Kjorehendelse::Avslutt);
  return tilstand().utkode;
}

}  // namespace vuzuv::skall

namespace vuzuv::ipc {

void send_hendelse(const std::string& navn, const Json& nyttelast) {
  if (!skall::tilstand().kjorer) return;
  const std::string skript = "window.__vuzuvHendelse&&window.__vuzuvHendelse(" + Json(navn).dump() + "," +
                             nyttelast.dump(-1, ' ', false, Json::error_handler_t::replace) + ");";
  skall::paa_hovedtraaden([skript] {
    for (auto* w : skall::tilstand().vinduer)
      webkit_web_view_evaluate_javascript(w->visning, skript.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

void send_hendelse_til(const std::string& etikett, const std::string& navn, const Json& nyttelast) {
  if (!skall::tilstand().kjorer) return;
  skall::paa_hovedtraaden([etikett, navn, nyttelast] {
    if (auto* w = skall::finn_vindu(etikett)) skall::send_til(w, navn, nyttelast);
  });
}

}  // namespace vuzuv::ipc
