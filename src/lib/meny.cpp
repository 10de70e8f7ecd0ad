/*
 * Builds the window's file menu from a fixed table and keeps its items in step with the program's
 * state. A build run stores widget pointers in one shared struct, and the update functions later
 * change labels and sensitivity through it. A chosen item reaches the event function by its string
 * id, which either runs the close flow or passes the id to the page. The build needs the main
 * window to exist. A JSON description of the finished menu is read back from the live widgets, not
 * from the table.
 */
#include "lib/meny.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "lib/avslutning.hpp"
#include "lib/skall.hpp"

namespace vuzuv::meny {

namespace {

// One row of the menu table. `aktiv` is just the starting sensitivity; the state functions below
// change it afterwards.
struct Punkt {
  const char* id;
  const char* tekst;
  const char* snarvei;  // GTK accelerator; <Primary> is Ctrl here
  bool aktiv;
};

// Items 1 to 17 of the file menu; "-" is a separator.
constexpr std::array<Punkt, 17> filpunkter{{
    {"apne-mappe", "Åpne mappe …", "<Primary>o", true},
    {"apne-dokument", "Åpne dokument …", "<Primary><Shift>o", true},
    {"apne-prosjekt", "Åpne prosjekt …", "<Primary><Shift>p", true},
    {"nylige", "Åpne nylig", nullptr, false},
    {"-", nullptr, nullptr, true},
    {"lagre", "Lagre", "<Primary>s", false},
    {"lagre-som", "Lagre som nytt prosjekt …", "<Primary><Shift>s", false},
    {"nytt-prosjekt", "Nytt prosjekt for denne mappen …", nullptr, false},
    {"-", nullptr, nullptr, true},
    {"eksporter", "Eksporter …", "<Primary>e", false},
    {"eksporter-fil", "Eksporter denne filen …", "<Primary><Shift>e", false},
    {"-", nullptr, nullptr, true},
    {"rens-tekst", "Tekstverktøy …", "<Primary><Shift>r", true},
    {"skjules-alltid", "Egne merkinger …", nullptr, true},
    {"tilbake", "Tilbakefør kopier …", nullptr, true},
    {"-", nullptr, nullptr, true},
    {"lukk-mappe", "Lukk mappen", "<Primary><Shift>w", false},
}};
constexpr Punkt innstillinger_punkt{"innstillinger", "Innstillinger …", "<Primary>comma", true};

// The ids meny_hendelse passes on. An item added to the table but not here can be clicked without
// anything being sent. "nylige" is absent because it only opens a submenu, whose rows are
// recognised by their prefix instead.
constexpr std::array<std::string_view, 13> til_siden{
    "lagre",      "lagre-som",  "tilbake",       "eksporter",     "eksporter-fil", "apne-mappe",     "lukk-mappe",
    "rens-tekst", "apne-dokument", "nytt-prosjekt", "innstillinger", "apne-prosjekt", "skjules-alltid"};

// The items that act on the page: inert until the terms are accepted.
constexpr std::array<std::string_view, 8> etter_vilkar{"apne-mappe", "apne-dokument", "apne-prosjekt", "nylige",
                                                        "rens-tekst", "skjules-alltid", "tilbake", "innstillinger"};

constexpr const char* id_nokkel = "vuzuv-id";
constexpr const char* snarvei_nokkel = "vuzuv-snarvei";

// The handles the commands work on; null until the menu is built.
struct Handtak {
  // Borrowed pointers: the menu owns the widgets, so nothing here is unreferenced.
  GtkWidget *lagre = nullptr, *nytt_prosjekt = nullptr, *lagre_som = nullptr, *lukk_mappe = nullptr,
            *eksporter = nullptr, *eksporter_fil = nullptr, *nylige = nullptr;
  GtkWidget* filmeny = nullptr;
  GtkAccelGroup* snarveier = nullptr;
  std::vector<GtkWidget*> etter_vilkar;
  // Sensitivity of the recent list depends on both flags. They are stored so that meny_nylige and
  // meny_vilkar can be called in either order and end in the same state.
  bool vilkar = true;
  bool nylige_finnes = false;
};
Handtak h;

// The null test is needed because the standard quit item carries no id, and a std::string can't be
// built from a null pointer.
std::string id_av(GtkWidget* w) {
  const char* id = static_cast<const char*>(g_object_get_data(G_OBJECT(w), id_nokkel));
  return id != nullptr ? id : "";
}

GtkWidget* lag_punkt(const std::string& id, const char* tekst, const char* snarvei, bool aktiv) {
  if (id == "-") return gtk_separator_menu_item_new();
  GtkWidget* w = gtk_menu_item_new_with_label(tekst);  // plain text, no mnemonic, no markup
  // The widget gets its own copy, freed along with it, since `id` may be a temporary, as for the
  // recent rows.
  g_object_set_data_full(G_OBJECT(w), id_nokkel, g_strdup(id.c_str()), g_free);
  gtk_widget_set_sensitive(w, aktiv);
  // Shortcuts are registered only if the accelerator group exists, so meny_bygg creates it before
  // the first item.
  if (snarvei != nullptr && h.snarveier != nullptr) {
    guint tast = 0;
    GdkModifierType mod{};
    gtk_accelerator_parse(snarvei, &tast, &mod);
    gtk_widget_add_accelerator(w, "activate", h.snarveier, tast, mod, GTK_ACCEL_VISIBLE);
    // Kept as text so that meny_beskriv can report the shortcut as it was written.
    g_object_set_data_full(G_OBJECT(w), snarvei_nokkel, g_strdup(snarvei), g_free);
  }
  // The submenu is looked up at activation, not here, because "nylige" gets its submenu only after
  // this function has returned.
  g_signal_connect(w, "activate", G_CALLBACK(+[](GtkMenuItem* m, gpointer) {
                     if (gtk_menu_item_get_submenu(m) == nullptr) meny_hendelse(id_av(GTK_WIDGET(m)));
                   }),
                   nullptr);
  return w;
}

// Does nothing on null, so the state functions may run before the menu is built.
void sett_tekst(GtkWidget* w, const std::string& tekst) {
  if (w != nullptr) gtk_menu_item_set_label(GTK_MENU_ITEM(w), tekst.c_str());
}

void aktiver(GtkWidget* w, bool aktiv) {
  if (w != nullptr) gtk_widget_set_sensitive(w, aktiv);
}

// The shell's standard menu on this desktop: "File" ending in a standard "Quit".
GtkWidget* standardmeny() {
  GtkWidget* linje = gtk_menu_bar_new();
  GtkWidget* fil = gtk_menu_item_new_with_label("File");
  GtkWidget* undermeny = gtk_menu_new();
  GtkWidget* avslutt = gtk_menu_item_new_with_label("Quit");
  // This mark, together with the label, is how meny_bygg recognises the item it replaces.
  g_object_set_data(G_OBJECT(avslutt), "vuzuv-standard", GINT_TO_POINTER(1));
  gtk_menu_shell_append(GTK_MENU_SHELL(undermeny), avslutt);
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(fil), undermeny);
  gtk_menu_shell_append(GTK_MENU_SHELL(linje), fil);
  return linje;
}

// Returns the submenu of the first "File" item that has one; if there is none, a new "File" is put
// first on the bar.
GtkWidget* finn_filmeny(GtkWidget* linje) {
  GtkWidget* funnet = nullptr;
  GList* barn = gtk_container_get_children(GTK_CONTAINER(linje));
  for (GList* l = barn; l != nullptr && funnet == nullptr; l = l->next) {
    auto* m = GTK_MENU_ITEM(l->data);
    const char* tekst = gtk_menu_item_get_label(m);
    if (tekst != nullptr && std::string_view(tekst) == "File" && gtk_menu_item_get_submenu(m) != nullptr)
      funnet = gtk_menu_item_get_submenu(m);
  }
  // Frees the list cells only; the widgets still belong to the bar.
  g_list_free(barn);
  if (funnet != nullptr) return funnet;
  GtkWidget* fil = gtk_menu_item_new_with_label("File");
  g_object_set_data_full(G_OBJECT(fil), id_nokkel, g_strdup("fil"), g_free);
  funnet = gtk_menu_new();
  gtk_menu_item_set_submenu(GTK_MENU_ITEM(fil), funnet);
  gtk_menu_shell_prepend(GTK_MENU_SHELL(linje), fil);
  return funnet;
}

}  // namespace

// Fails before creating anything if there is no window. Run it once: h.etter_vilkar is appended to
// without being cleared.
Resultat<Ferdig> meny_bygg() {
  GtkWidget* vindu = skall::hovedvindu();
  if (vindu == nullptr || !GTK_IS_WINDOW(vindu)) return Feil{"Vinduet finnes ikke."};
  h.snarveier = gtk_accel_group_new();
  gtk_window_add_accel_group(GTK_WINDOW(vindu), h.snarveier);
  GtkWidget* linje = standardmeny();
  GtkWidget* fil = finn_filmeny(linje);
  int plass = 0;
  for (const Punkt& p : filpunkter) {
    GtkWidget* w = lag_punkt(p.id, p.tekst, p.snarvei, p.aktiv);
    const std::string id = p.id;
    if (id == "nylige") {
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(w), gtk_menu_new());
      h.nylige = w;
    }
    if (id == "lagre") h.lagre = w;
    if (id == "nytt-prosjekt") h.nytt_prosjekt = w;
    if (id == "lagre-som") h.lagre_som = w;
    if (id == "lukk-mappe") h.lukk_mappe = w;
    if (id == "eksporter") h.eksporter = w;
    if (id == "eksporter-fil") h.eksporter_fil = w;
    if (std::find(etter_vilkar.begin(), etter_vilkar.end(), id) != etter_vilkar.end()) h.etter_vilkar.push_back(w);
    gtk_menu_shell_insert(GTK_MENU_SHELL(fil), w, plass++);
  }
  gtk_menu_shell_insert(GTK_MENU_SHELL(fil), gtk_separator_menu_item_new(), plass);
  GtkWidget* innstillinger = lag_punkt(innstillinger_punkt.id, innstillinger_punkt.tekst, innstillinger_punkt.snarvei, true);
  // Added by hand because this item is outside the table, so the loop's lookup never sees it.
  h.etter_vilkar.push_back(innstillinger);
  gtk_menu_shell_insert(GTK_MENU_SHELL(fil), innstillinger, 17);
  gtk_menu_shell_insert(GTK_MENU_SHELL(fil), gtk_separator_menu_item_new(), 18);

  // The standard quit item gives way to our own, which runs the close flow.
  GList* barn = gtk_container_get_children(GTK_CONTAINER(fil));
  // The pointer outlives the list, as the menu holds the widget.
  GtkWidget* siste = barn != nullptr ? GTK_WIDGET(g_list_last(barn)->data) : nullptr;
  g_list_free(barn);
  // A separator in last place leaves `tekst` null, which leads to the message below instead of a
  // replacement.
  const char* tekst = siste != nullptr && !GTK_IS_SEPARATOR_MENU_ITEM(siste) ? gtk_menu_item_get_label(GTK_MENU_ITEM(siste)) : nullptr;
  if (siste != nullptr && g_object_get_data(G_OBJECT(siste), "vuzuv-standard") != nullptr && tekst != nullptr &&
      (std::string_view(tekst) == "Quit" || std::string_view(tekst) == "Exit")) {
    gtk_menu_shell_append(GTK_MENU_SHELL(fil), lag_punkt("avslutt", "Avslutt", nullptr, true));
    gtk_widget_destroy(siste);
  } else {
    std::fputs("meny: fant ikke menyens standardpunkt for å avslutte\n", stderr);
  }
  // Set last; until then meny_beskriv answers with an empty array.
  h.filmeny = fil;
  skall::legg_til_menylinje(linje);
  return Ferdig{};
}

// Quitting is handled here and never sent to the page.
void meny_hendelse(const std::string& id) {
  if (id == "avslutt") {
    if (avslutning::vindusloest() || avslutning::flagg().utgang.load() != 0)
      skall::avslutt(0);
    else
      avslutning::avslutning_start();
    return;
  }
  // A recent row has an id such as "nylig:x"; the whole id is sent, prefix included.
  bool send = id.rfind("nylig:", 0) == 0;
  for (auto navn : til_siden) send = send || id == navn;
  if (send) ipc::send_hendelse("meny", ipc::Json(id));
}

// Changes the label only, not the sensitivity. With 3 selected it reads "Eksporter de 3 valgte
// filene …".
void meny_utvalg(std::uint64_t antall) {
  sett_tekst(h.eksporter_fil, antall == 0   ? std::string("Eksporter denne filen …")
                              : antall == 1 ? std::string("Eksporter den valgte filen …")
                                            : "Eksporter de " + std::to_string(antall) + " valgte filene …");
}

void meny_prosjekt(bool aktiv) {
  aktiver(h.nytt_prosjekt, aktiv);
  aktiver(h.lagre_som, aktiv);
}

// Opening a folder does not enable the two project items; that takes a separate
// meny_prosjekt(true). Closing disables them and restores the label for no selection.
void meny_tilstand(bool mappe_apen) {
  for (GtkWidget* w : {h.lagre, h.lukk_mappe, h.eksporter, h.eksporter_fil}) aktiver(w, mappe_apen);
  if (!mappe_apen) {
    sett_tekst(h.eksporter_fil, "Eksporter denne filen …");
    meny_prosjekt(false);
  }
}

// Replaces the whole list. Before the build it succeeds without doing anything. Of 12 rows, the
// first ten are shown.
Resultat<Ferdig> meny_nylige(const std::vector<std::pair<std::string, std::string>>& rader) {
  if (h.nylige == nullptr) return Ferdig{};
  GtkWidget* under = gtk_menu_item_get_submenu(GTK_MENU_ITEM(h.nylige));
  if (under == nullptr) return Feil{"Menyen «Åpne nylig» finnes ikke."};
  GList* barn = gtk_container_get_children(GTK_CONTAINER(under));
  // Safe while walking, because the list is a copy of the menu's children.
  for (GList* l = barn; l != nullptr; l = l->next) gtk_widget_destroy(GTK_WIDGET(l->data));
  g_list_free(barn);
  for (std::size_t i = 0; i < rader.size() && i < 10; ++i)
    gtk_menu_shell_append(GTK_MENU_SHELL(under), lag_punkt("nylig:" + rader[i].first, rader[i].second.c_str(), nullptr, true));
  // New GTK 3 widgets start hidden, so the fresh rows must be shown.
  gtk_widget_show_all(under);
  h.nylige_finnes = !rader.empty();
  aktiver(h.nylige, h.nylige_finnes && h.vilkar);
  return Ferdig{};
}

void meny_vilkar(bool godtatt) {
  h.vilkar = godtatt;
  // Accepting the terms leaves "nylige" grey while its list is empty. Saving, exporting and
  // closing are not in this set and follow the folder state.
  for (GtkWidget* w : h.etter_vilkar) aktiver(w, godtatt && (w != h.nylige || h.nylige_finnes));
}

// Lists the items in menu order, with one level of submenu under "under"; a separator has only its
// id.
ipc::Json meny_beskriv() {
  ipc::Json ut = ipc::Json::array();
  if (h.filmeny == nullptr) return ut;
  auto beskriv = [](GtkWidget* w) {
    ipc::Json e = ipc::Json::object();
    if (GTK_IS_SEPARATOR_MENU_ITEM(w)) {
      e["id"] = "-";
      return e;
    }
    e["id"] = id_av(w);
    e["tekst"] = gtk_menu_item_get_label(GTK_MENU_ITEM(w));
    const char* s = static_cast<const char*>(g_object_get_data(G_OBJECT(w), snarvei_nokkel));
    e["snarvei"] = s != nullptr ? ipc::Json(s) : ipc::Json(nullptr);
    // The item's own flag: a recent row can be true here while its parent is grey.
    e["aktiv"] = static_cast<bool>(gtk_widget_get_sensitive(w));
    return e;
  };
  GList* barn = gtk_container_get_children(GTK_CONTAINER(h.filmeny));
  for (GList* l = barn; l != nullptr; l = l->next) {
    GtkWidget* w = GTK_WIDGET(l->data);
    ipc::Json e = beskriv(w);
    if (GTK_IS_MENU_ITEM(w) && gtk_menu_item_get_submenu(GTK_MENU_ITEM(w)) != nullptr) {
      e["under"] = ipc::Json::array();
      GList* under = gtk_container_get_children(GTK_CONTAINER(gtk_menu_item_get_submenu(GTK_MENU_ITEM(w))));
      for (GList* u = under; u != nullptr; u = u->next) e["under"].push_back(beskriv(GTK_WIDGET(u->data)));
      g_list_free(under);
    }
    ut.push_back(std::move(e));
  }
  g_list_free(barn);
  return ut;
}

}  // namespace vuzuv::meny
