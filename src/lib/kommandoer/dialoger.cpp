// The shell's plug-in commands: file choosers, message boxes and opening a link
// outside. They run on the main thread; a dialog answers when the user does.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "filer/filer.hpp"
#include "grunn/utf8.hpp"
#include "lib/kommandoer.hpp"
#include "lib/skall.hpp"
#include "prosjekter/kopimapper.hpp"

namespace vuzuv::kommandoer {

namespace {

using ipc::Json;

// Adds one GTK filter for each object in the page's "filters" list. A missing or non-array list
// leaves the chooser unfiltered, and entries or endings of the wrong type are skipped.
void legg_til_filtre(GtkFileChooser* velger, const Json& valg) {
  if (!valg.contains("filters") || !valg["filters"].is_array()) return;
  for (const auto& f : valg["filters"]) {
    if (!f.is_object()) continue;
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, f.value("name", "").c_str());
    if (f.contains("extensions") && f["extensions"].is_array())
      for (const auto& e : f["extensions"])
        if (e.is_string()) {
          // GTK patterns are case-sensitive; accept both cases of the ending.
          std::string lav = e.get<std::string>(), hoy = lav;
          // An ending given as "Pdf" becomes the patterns "*.pdf" and "*.PDF". Only ASCII letters
          // change, so the bytes of other UTF-8 characters stay intact.
          for (auto& c : lav) c = static_cast<char>(g_ascii_tolower(c));
          for (auto& c : hoy) c = static_cast<char>(g_ascii_toupper(c));
          gtk_file_filter_add_pattern(filter, ("*." + lav).c_str());
          gtk_file_filter_add_pattern(filter, ("*." + hoy).c_str());
        }
    // The chooser takes over the filter's floating reference, so nothing is released here.
    gtk_file_chooser_add_filter(velger, filter);
  }
}

// What must outlive filvelger until the user answers: the reply function and the kind of dialog.
// It lives on the heap, and whoever calls svar_med deletes it straight afterwards, so there is one
// answer per object.
struct Dialogkall {
  ipc::Svarfunksjon svar;
  bool lagre = false;
  bool flere = false;

  // Answers the chosen paths (none: cancelled) as the page expects them.
  void svar_med(const std::vector<std::string>& valgte) const {
    // Stays null when nothing was chosen, which is how the page sees a cancel.
    Json ut = nullptr;
    Json liste = Json::array();
    for (const auto& valgt : valgte) {
      // What the user opens is a source a copy may be laid beside.
      if (!lagre) kopimapper::kilde_valgt(valgt);
      liste.push_back(sti_som_tekst(valgt));
    }
    // With flere, a single chosen "/a/b.pdf" is answered as ["/a/b.pdf"]; without it, as the plain
    // string "/a/b.pdf". The form follows what the page asked for, not how many paths came back.
    if (!liste.empty()) ut = flere ? liste : liste[0];
    // Kept as the bytes the save command will get once its path is read.
    if (lagre && !valgte.empty()) skall::husk_lagringssti(valgte.front());
    svar(ipc::Svar::med(ut));
  }
};

// Opens the chooser and returns before the user has answered; the reply is sent later from the
// "response" handler. Nothing that handler needs may therefore live on this stack frame.
void filvelger(GtkWindow* forelder, const Json& args, bool lagre, ipc::Svarfunksjon svar) {
  // Options that are missing or not an object become an empty object, so the lookups below fall
  // back on their defaults.
  const Json valg = (args.is_object() && args.contains("options") && args["options"].is_object()) ? args["options"]
                                                                                                 : Json::object();
  const bool mappe = valg.value("directory", false);
  const bool flere = valg.value("multiple", false);
  // A save answers with one path even if the page asked for "multiple"; the same condition sets
  // the chooser's own selection mode below, and the two must agree.
  auto* kall = new Dialogkall{std::move(svar), lagre, flere && !lagre};
  // The outer optional says whether an answer is queued; the inner one holds its path, or is empty
  // for a cancel. A queued answer goes through svar_med like a real one, so the path is remembered
  // the same way, but no dialog is opened.
  if (auto koet = filer::ta_koet_dialogsvar()) {
    kall->svar_med(*koet ? std::vector<std::string>{**koet} : std::vector<std::string>{});
    delete kall;
    return;
  }
  const std::string tittel = valg.value("title", lagre ? "Lagre" : "Åpne");
  // Saving is tested first, so "directory" has no effect on a save dialog.
  GtkFileChooserAction handling = lagre   ? GTK_FILE_CHOOSER_ACTION_SAVE
                                  : mappe ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                          : GTK_FILE_CHOOSER_ACTION_OPEN;
  GtkFileChooserNative* d =
      gtk_file_chooser_native_new(tittel.c_str(), forelder, handling, lagre ? "_Lagre" : "_Åpne", "_Avbryt");
  auto* velger = GTK_FILE_CHOOSER(d);
  gtk_file_chooser_set_select_multiple(velger, flere && !lagre);
  if (lagre) gtk_file_chooser_set_do_overwrite_confirmation(velger, TRUE);
  if (valg.contains("defaultPath") && valg["defaultPath"].is_string()) {
    std::string sti = valg["defaultPath"].get<std::string>();
    // A default of "/home/x/rapport.pdf" gives the name "rapport.pdf" and the folder "/home/x". A
    // bare "rapport.pdf" gives the folder ".", which is not absolute, so the chooser keeps its own
    // starting folder.
    gchar* navn = g_path_get_basename(sti.c_str());
    gchar* mappenavn = g_path_get_dirname(sti.c_str());
    if (lagre) gtk_file_chooser_set_current_name(velger, navn);
    if (g_path_is_absolute(mappenavn)) gtk_file_chooser_set_current_folder(velger, mappenavn);
    g_free(navn);
    g_free(mappenavn);
  }
  legg_til_filtre(velger, valg);
  // The lambda captures nothing because GTK needs a plain C function pointer; its state arrives
  // through data. Every response other than accept leaves valgte empty and is answered as a
  // cancel.
  g_signal_connect(d, "response", G_CALLBACK(+[](GtkNativeDialog* dialog, gint respons, gpointer data) {
                     auto* k = static_cast<Dialogkall*>(data);
                     std::vector<std::string> valgte;
                     if (respons == GTK_RESPONSE_ACCEPT) {
                       GSList* navn = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
                       for (GSList* l = navn; l != nullptr; l = l->next) {
                         // The name is copied before GTK's string is freed. The list nodes are a
                         // separate allocation, released after the loop.
                         valgte.emplace_back(static_cast<const char*>(l->data));
                         g_free(l->data);
                       }
                       g_slist_free(navn);
                     }
                     k->svar_med(valgte);
                     delete k;
                     // Drops the reference that gtk_file_chooser_native_new gave filvelger; until
                     // here it keeps the dialog alive.
                     g_object_unref(dialog);
                   }),
                   kall);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(d));
}

// Shows a message box without waiting for it and later answers with the label of the button
// pressed, not a code. Texts that are missing or not strings get the defaults given here.
void meldingsboks(GtkWindow* forelder, const Json& args, ipc::Svarfunksjon svar) {
  auto tekst = [&](const char* k, const char* std) {
    return (args.is_object() && args.contains(k) && args[k].is_string()) ? args[k].get<std::string>()
                                                                           : std::string(std);
  };
  const std::string melding = tekst("message", ""), tittel = tekst("title", "Vuzuv"), type = tekst("kind", "info");
  std::string ja = "OK", nei;
  // With {"ok": "Slett", "cancel": "Behold"} the page gets back "Slett" or "Behold". If "buttons"
  // is not an object, the box has a single "OK".
  if (args.is_object() && args.contains("buttons") && args["buttons"].is_object()) {
    const auto& k = args["buttons"];
    if (k.contains("ok") && k["ok"].is_string()) ja = k["ok"].get<std::string>();
    if (k.contains("cancel") && k["cancel"].is_string()) nei = k["cancel"].get<std::string>();
  }
  GtkMessageType mt = type == "warning" ? GTK_MESSAGE_WARNING : type == "error" ? GTK_MESSAGE_ERROR : GTK_MESSAGE_INFO;
  // The message goes in as an argument to "%s", so a percent sign in it is shown and not read as a
  // format directive.
  GtkWidget* d = gtk_message_dialog_new(forelder, GTK_DIALOG_MODAL, mt, GTK_BUTTONS_NONE, "%s", melding.c_str());
  gtk_window_set_title(GTK_WINDOW(d), tittel.c_str());
  if (!nei.empty()) gtk_dialog_add_button(GTK_DIALOG(d), nei.c_str(), GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(d), ja.c_str(), GTK_RESPONSE_OK);
  struct Boks {
    ipc::Svarfunksjon svar;
    std::string ja, nei;
  };
  auto* b = new Boks{std::move(svar), ja, nei};
  g_signal_connect(d, "response", G_CALLBACK(+[](GtkDialog* dialog, gint respons, gpointer data) {
                     auto* b = static_cast<Boks*>(data);
                     // Closing the window also lands on nei, since its response is not OK. Without
                     // a cancel button that answer is an empty string.
                     b->svar(ipc::Svar::med(respons == GTK_RESPONSE_OK ? b->ja : b->nei));
                     delete b;
                     // GTK itself holds the reference to a top-level window, so it is destroyed
                     // here rather than unreferenced like the native chooser.
                     gtk_widget_destroy(GTK_WIDGET(dialog));
                   }),
                   b);
  gtk_widget_show_all(d);
}

// Links open outside only for web and mail addresses, through the desktop's
// default handler with the address as an argument, never through a shell.
void apne_lenke(const Json& args, const ipc::Svarfunksjon& svar) {
  if (!args.is_object() || !args.contains("url") || !args["url"].is_string())
    return svar(ipc::Svar::feil("Lenken mangler."));
  const std::string url = args["url"].get<std::string>();
  gchar* s = g_uri_parse_scheme(url.c_str());
  // A text without a scheme gives null, which becomes an empty name and is refused below.
  std::string skjemanavn = s != nullptr ? s : "";
  g_free(s);
  // Schemes are case-insensitive, so "HTTPS" must compare equal to "https".
  for (auto& c : skjemanavn) c = static_cast<char>(g_ascii_tolower(c));
  if (skjemanavn != "http" && skjemanavn != "https" && skjemanavn != "mailto")
    return svar(ipc::Svar::feil("Lenken «" + url + "» kan ikke åpnes."));
  GError* feil = nullptr;
  if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &feil)) {
    std::string m = feil != nullptr ? feil->message : "";
    // Frees the error, so its message has to be copied first.
    g_clear_error(&feil);
    return svar(ipc::Svar::feil("Klarte ikke å åpne «" + url + "»: " + m));
  }
  svar(ipc::Svar::med());
}

// The whole argument object: these commands read their options leniently, as before.
Json alle_argumenter(ipc::Argumenter& a, std::initializer_list<const char*> nokler) {
  // Copies only the listed keys. An absent one is left out rather than set to null, which lets the
  // contains checks in the handlers choose their defaults.
  Json ut = Json::object();
  for (const char* k : nokler)
    if (auto v = a.valgfri_verdi(k)) ut[k] = std::move(*v);
  return ut;
}

}  // namespace

// Open and save share filvelger and differ only in its lagre flag. The dialogs take over the reply
// function because they answer after returning; apne_lenke answers before it returns and only
// borrows it.
void registrer_dialoger(ipc::Kommandotabell& t) {
  t.legg_til_dialog("plugin:dialog|open", [](ipc::Argumenter& a, ipc::Svarfunksjon svar) {
    filvelger(skall::forelder_for(a.vindu()), alle_argumenter(a, {"options"}), false, std::move(svar));
  });
  t.legg_til_dialog("plugin:dialog|save", [](ipc::Argumenter& a, ipc::Svarfunksjon svar) {
    filvelger(skall::forelder_for(a.vindu()), alle_argumenter(a, {"options"}), true, std::move(svar));
  });
  t.legg_til_dialog("plugin:dialog|message", [](ipc::Argumenter& a, ipc::Svarfunksjon svar) {
    meldingsboks(skall::forelder_for(a.vindu()), alle_argumenter(a, {"message", "title", "kind", "buttons"}),
                 std::move(svar));
  });
  t.legg_til_dialog("plugin:opener|open_url", [](ipc::Argumenter& a, ipc::Svarfunksjon svar) {
    apne_lenke(alle_argumenter(a, {"url"}), svar);
  });
}

}  // namespace vuzuv::kommandoer
