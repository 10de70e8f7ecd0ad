// The audit log's commands and the change-log export.
#include <fcntl.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "filer/filer.hpp"
#include "grunn/base64.hpp"
#include "lib/kommandoer.hpp"
#include "plattform/trygge_filer.hpp"
#include "prosjekter/skrivevakt.hpp"
#include "revisjon/revisjon.hpp"

namespace vuzuv::kommandoer {

namespace fs = std::filesystem;
using ipc::Json;

namespace {

// The save dialog of the shell, with overwrite confirmation; none when cancelled.
std::optional<std::string> lagre_dialog(const std::string& forslag, const std::string& filtype) {
  GtkFileChooserNative* d =
      gtk_file_chooser_native_new("Lagre endringsloggen", nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Lagre", "_Avbryt");
  // GTK asks before the user picks a name that exists.
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(d), TRUE);
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(d), forslag.c_str());
  GtkFileFilter* f = gtk_file_filter_new();
  // Anything but "csv" is treated as PDF, which holds because logg_lagre has already refused other
  // types.
  gtk_file_filter_set_name(f, filtype == "csv" ? "CSV (regneark)" : "PDF");
  gtk_file_filter_add_pattern(f, filtype == "csv" ? "*.csv" : "*.pdf");
  // The chooser takes over the new filter's floating reference, so it is not released here.
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(d), f);
  return filer::dialogsvar(d);
}

// The event is handed on as the object the page sent; its content is not looked at here.
Resultat<bool> revisjon_skriv(const ipc::Objekt& hendelse) { return revisjon::revisjon_skriv(hendelse.verdi); }

Json bruker_info() {
  Json ut = Json::object();
  ut["bruker"] = revisjon::bruker_navn();
  ut["maskin"] = revisjon::maskin_navn();
  // The same value as "bruker", under a second key.
  ut["navn"] = revisjon::bruker_navn();
  return ut;
}

// The saved file's path; none when the user cancelled.
Resultat<std::optional<std::string>> logg_lagre(const std::string& forslag, const std::string& filtype,
                                                const std::string& data) {
  // Checked before anything else, because filtype later becomes both the dialog's filter and the
  // file's extension.
  if (filtype != "csv" && filtype != "pdf") return Feil{"Endringsloggen lagres som .csv eller .pdf."};
  // Decoded before the dialog opens, so bad data fails without first asking the user for a place.
  auto lest = base64::les_tekst(data);
  if (!lest) return Feil{"Ugyldig data: " + lest.feil()};
  const std::string& bytes = *lest;
  std::string navn;
  // The dialog wants a bare name, so path separators and colons are dropped: "a/b:c" becomes
  // "abc".
  for (char c : forslag)
    if (c != '/' && c != ':' && c != '\\') navn += c;
  const auto valgt = lagre_dialog(navn, filtype);
  // Cancelling is a success without a path, not an error.
  if (!valgt) return std::optional<std::string>();
  fs::path sti = *valgt;
  std::string ext = sti.extension().string();
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which the bytes of "ø" can be.
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Compared in lower case, so "logg.CSV" keeps its name, while "logg" becomes "logg.csv".
  if (ext != "." + filtype) sti.replace_extension("." + filtype);
  if (auto r = filer::skriv_gjennom_sosken(sti, bytes); !r) return r.som_feil();
  // The path after any change of extension, given only once the write has succeeded.
  return std::optional<std::string>(sti.string());
}

}  // namespace

void registrer_revisjon(ipc::Kommandotabell& t) {
  using ipc::kall;
  using ipc::Modus;
  // kall binds "hendelse" to the wrapper's ipc::Objekt parameter.
  t.legg_til("revisjon_skriv", Modus::Synkron, kall(revisjon_skriv, "hendelse"));
  t.legg_til("bruker_info", Modus::Synkron, kall(bruker_info));
  // GTK dialogs belong to the main thread, so this one runs there, as the folder picker does.
  t.legg_til("logg_lagre", Modus::Synkron, kall(logg_lagre, "forslag", "filtype", "data"));
}

}  // namespace vuzuv::kommandoer
