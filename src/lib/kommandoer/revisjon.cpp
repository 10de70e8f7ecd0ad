// The audit log's commands and the change-log export.
#include <fcntl.h>
#include <gtk/gtk.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "lib/kommandoer.hpp"
#include "plattform/trygge_filer.hpp"
#include "prosjekter/skrivevakt.hpp"
#include "revisjon/revisjon.hpp"

namespace vuzuv::kommandoer {

namespace fs = std::filesystem;
using ipc::Json;

namespace {

// The save dialog of the shell, with overwrite confirmation; null when cancelled.
std::optional<std::string> lagre_dialog(const std::string& forslag, const std::string& filtype) {
  GtkFileChooserNative* d =
      gtk_file_chooser_native_new("Lagre endringsloggen", nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Lagre", "_Avbryt");
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(d), TRUE);
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(d), TRUE);
  gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(d), forslag.c_str());
  GtkFileFilter* f = gtk_file_filter_new();
  gtk_file_filter_set_name(f, filtype == "csv" ? "CSV (regneark)" : "PDF");
  gtk_file_filter_add_pattern(f, filtype == "csv" ? "*.csv" : "*.pdf");
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(d), f);
  std::optional<std::string> ut;
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(d)) == GTK_RESPONSE_ACCEPT) {
    if (gchar* navn = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d))) {
      ut = navn;
      g_free(navn);
    }
  }
  g_object_unref(d);
  return ut;
}

// Written through a sibling and a rename, so a failure never leaves half a file.
Resultat<Ferdig> skriv_hel(const fs::path& sti, const std::string& bytes) {
  static std::atomic<unsigned> teller{0};
  const fs::path ny = sti.parent_path() / ("." + sti.filename().string() + "." + std::to_string(::getpid()) + "-" +
                                           std::to_string(teller++) + ".vuzuv-ny");
  const int fd = ::open(ny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return Feil{"Kunne ikke lagre " + sti.string() + ": " + plattform::systemtekst(errno)};
  std::size_t skrevet = 0;
  int feil = 0;
  while (skrevet < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + skrevet, bytes.size() - skrevet);
    if (n < 0) {
      if (errno == EINTR) continue;
      feil = errno;
      break;
    }
    skrevet += static_cast<std::size_t>(n);
  }
  if (feil == 0 && ::fsync(fd) != 0) feil = errno;
  ::close(fd);
  if (feil == 0 && ::rename(ny.c_str(), sti.c_str()) != 0) feil = errno;
  if (feil != 0) {
    ::unlink(ny.c_str());
    return Feil{"Kunne ikke lagre " + sti.string() + ": " + plattform::systemtekst(feil)};
  }
  return Ferdig{};
}

}  // namespace

void registrer_revisjon(ipc::Kommandotabell& t) {
  using ipc::Modus;
  using ipc::Svar;
  t.legg_til("revisjon_skriv", Modus::Synkron, [](ipc::Argumenter& a) {
    auto r = revisjon::revisjon_skriv(a.objekt("hendelse"));
    return r ? Svar::med(*r) : Svar::feil(r.feil());
  });
  t.legg_til("bruker_info", Modus::Synkron, [](ipc::Argumenter&) {
    Json ut = Json::object();
    ut["bruker"] = revisjon::bruker_navn();
    ut["maskin"] = revisjon::maskin_navn();
    ut["navn"] = revisjon::bruker_navn();
    return Svar::med(ut);
  });
  // GTK dialogs belong to the main thread, so this one runs there, as the folder picker does.
  t.legg_til("logg_lagre", Modus::Synkron, [](ipc::Argumenter& a) {
    const std::string forslag = a.tekst("forslag");
    const std::string filtype = a.tekst("filtype");
    const std::string data = a.tekst("data");
    if (filtype != "csv" && filtype != "pdf") return Svar::feil("Endringsloggen lagres som .csv eller .pdf.");
    auto lest = skrivevakt::base64_les(data);
    if (!lest) return Svar::feil("Ugyldig data: " + lest.feil());
    const std::string& bytes = *lest;
    std::string navn;
    for (char c : forslag)
      if (c != '/' && c != ':' && c != '\\') navn += c;
    const auto valgt = lagre_dialog(navn, filtype);
    if (!valgt) return Svar::med();
    fs::path sti = *valgt;
    std::string ext = sti.extension().string();
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != "." + filtype) sti.replace_extension("." + filtype);
    if (auto r = skriv_hel(sti, bytes); !r) return Svar::feil(r.feil());
    return Svar::med(sti.string());
  });
}

}  // namespace vuzuv::kommandoer
