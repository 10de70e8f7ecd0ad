#include "filer/filer.hpp"
#include "grunn/systemtekst.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <climits>
#include <gio/gio.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>

#include "grunn/base64.hpp"
#include "grunn/utf8.hpp"
#include "plattform/trygge_filer.hpp"

namespace vuzuv::filer {

namespace fs = std::filesystem;

namespace {

std::string ascii_lav(std::string s) {
  for (auto& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool begynner(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool slutter(std::string_view s, std::string_view p) { return s.size() >= p.size() && s.substr(s.size() - p.size()) == p; }

// Paths are bytes on POSIX; the page gets them as text it can hand back unchanged.
std::string som_tekst(std::string_view s) { return sti_som_tekst(s); }

std::string systemtekst(int feilnr) { return vuzuv::systemtekst(feilnr); }

std::string gfeil(GError*& e) {
  std::string ut = e != nullptr ? e->message : "ukjent feil";
  g_clear_error(&e);
  return ut;
}

// One entry met by the walk: its name, its lstat, its path below the root and
// its full path (which may be longer than a system call takes).
struct Oppforing {
  std::string navn, rel, full;
  struct stat st;
  bool mappe() const { return S_ISDIR(st.st_mode); }
  bool lenke() const { return S_ISLNK(st.st_mode); }
  bool vanlig() const { return S_ISREG(st.st_mode); }
  bool for_lang() const { return full.size() >= PATH_MAX; }
};

// Walks a folder without following links, in the directory's own order, each
// level opened relative to its parent's descriptor: depth and path length are
// no limit. `besok` answers whether to enter a folder. Entries that cannot be
// read are passed over.
using Besok = std::function<bool(const Oppforing&)>;

void gaa_fra(int mappe_fd, const std::string& prefiks, const std::string& full, const Besok& besok) {
  DIR* d = ::fdopendir(mappe_fd);
  if (d == nullptr) {
    ::close(mappe_fd);
    return;
  }
  std::vector<Oppforing> her;
  while (dirent* e = ::readdir(d)) {
    Oppforing o;
    o.navn = e->d_name;
    if (o.navn == "." || o.navn == "..") continue;
    if (::fstatat(::dirfd(d), o.navn.c_str(), &o.st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    o.rel = prefiks.empty() ? o.navn : prefiks + "/" + o.navn;
    o.full = full + "/" + o.navn;
    her.push_back(std::move(o));
  }
  for (const auto& o : her) {
    if (!besok(o) || !o.mappe()) continue;
    const int under = ::openat(::dirfd(d), o.navn.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (under >= 0) gaa_fra(under, o.rel, o.full, besok);
  }
  ::closedir(d);
}

void gaa(const fs::path& mappe, const Besok& besok) {
  const int fd = ::open(mappe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) gaa_fra(fd, "", mappe.native(), besok);
}

// The kinds' extensions, one list with the front end's: delt.json, written out by CMake.
constexpr auto stottede = std::to_array<std::string_view>({
#include "filtyper.inc"
});

constexpr std::array<std::string_view, 22> pakkeendelser = {
    "app",    "pkg",     "key",      "kext",     "mpkg",     "rtfd",      "dsym",        "appex",
    "scptd",  "pages",   "bundle",   "plugin",   "numbers",  "prefpane",  "workflow",    "download",
    "framework", "component", "xcodeproj", "qlgenerator", "photoslibrary", "systemextension"};

constexpr std::array<std::string_view, 7> lagringsendelser = {"md", "txt", "doc", "rtf", "csv", "docx", "morvaord"};

template <std::size_t N>
bool blant(const std::array<std::string_view, N>& liste, std::string_view s) {
  return std::find(liste.begin(), liste.end(), s) != liste.end();
}

std::mutex apne_mutex;
std::vector<std::string> apne_ko;
std::mutex egne_mutex;
std::optional<std::string> egne_fil;

}  // namespace

std::string endelse(const fs::path& sti) {
  const std::string e = sti.filename().extension().native();
  return e.empty() ? std::string() : ascii_lav(e.substr(1));
}

bool er_stottet_endelse(std::string_view ext) { return blant(stottede, ext); }

std::span<const std::string_view> stottede_endelser() { return stottede; }

bool er_systemfil(std::string_view navn) {
  if (navn.size() >= 2 && (begynner(navn, "._") || begynner(navn, "~$"))) return true;
  if (navn.size() >= 7 && begynner(navn, ".~lock.")) return true;
  const std::string lav = ascii_lav(std::string(navn));
  return lav == "icon\r" || lav == "desktop.ini" || lav == ".ds_store" || lav == "thumbs.db";
}

bool er_pakke(const fs::path& sti) {
  if (blant(pakkeendelser, endelse(sti))) return true;
  std::error_code ec;
  return fs::is_regular_file(sti / "Contents" / "Info.plist", ec);
}

Resultat<std::vector<Dokumentoppforing>> list_documents(const std::string& root) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return Feil{"Mappen finnes ikke."};
  std::vector<Dokumentoppforing> ut;
  gaa(root, [&](const Oppforing& o) {
    if (o.lenke()) return false;
    if (o.mappe()) return !er_pakke(o.full);
    // Only plain files: a pipe or device named like a document would hang the read.
    // A path longer than the system takes is listed as not read instead.
    if (!o.vanlig() || o.for_lang()) return false;
    const std::string ext = endelse(o.navn);
    if (er_systemfil(o.navn) || !er_stottet_endelse(ext)) return false;
    ut.push_back({som_tekst(o.full), som_tekst(o.navn), ext, static_cast<std::uint64_t>(o.st.st_size), som_tekst(o.rel)});
    return false;
  });
  std::sort(ut.begin(), ut.end(), [](const auto& a, const auto& b) { return a.relative < b.relative; });
  return ut;
}

Resultat<std::vector<std::string>> list_ukjente(const std::string& root) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return Feil{"Mappen finnes ikke."};
  std::vector<std::string> ut;
  gaa(root, [&](const Oppforing& o) {
    const std::string& navn = o.navn;
    const std::string& rel = o.rel;
    const bool mappe = o.mappe();
    if (begynner(navn, ".")) {
      // Hidden entries are passed over, but an iCloud placeholder stands for a real document.
      if (!mappe && navn.size() > 7 && slutter(navn, ".icloud")) {
        const auto skille = rel.rfind('/');
        const std::string mappedel = skille == std::string::npos ? "" : rel.substr(0, skille + 1);
        ut.push_back(som_tekst(mappedel + navn.substr(1, navn.size() - 8)) + " (ligger bare i iCloud, ikke lastet ned)");
      }
      return false;
    }
    if (er_systemfil(navn)) return mappe;
    if (o.lenke()) {
      ut.push_back(som_tekst(rel) + " (lenke, ikke fulgt)");
      return false;
    }
    if (mappe) {
      if (!er_pakke(o.full)) return true;
      ut.push_back(som_tekst(rel) + " (pakke, kan ikke leses)");
      return false;
    }
    if (!o.vanlig() || !er_stottet_endelse(endelse(navn)))
      ut.push_back(som_tekst(rel) + " (filtypen leses ikke)");
    else if (o.for_lang())
      ut.push_back(som_tekst(rel) + " (stien er for lang til å leses)");
    return false;
  });
  std::sort(ut.begin(), ut.end());
  return ut;
}

namespace {

// No link is followed (another user may swap a listed file for one), and a
// pipe or device never blocks the open: `les` reads the regular file the
// descriptor holds. Its errors and ours name the path.
template <class Les>
Resultat<std::string> les_vanlig_fil(const std::string& path, Les les) {
  auto feil = [&](std::string_view grunn) { return Feil{"Kunne ikke lese " + path + ": " + std::string(grunn)}; };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return feil(systemtekst(errno));
  struct Lukk {
    int fd;
    ~Lukk() { ::close(fd); }
  } lukk{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return feil(systemtekst(errno));
  if (S_ISDIR(st.st_mode)) return feil(systemtekst(EISDIR));
  if (!S_ISREG(st.st_mode)) return feil("ikke en vanlig fil");
  std::string bytes;
  if (auto grunn = les(fd, st, bytes)) return feil(*grunn);
  return bytes;
}

}  // namespace

Resultat<std::string> les_fil(const std::string& path, std::uint64_t maks) {
  // Capped while reading rather than by its stated size.
  return les_vanlig_fil(path, [&](int fd, const struct stat& st, std::string& bytes) -> std::optional<std::string> {
    if (static_cast<std::uint64_t>(st.st_size) > maks) return std::string(for_stor_tekst);
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::array<std::uint8_t, 1 << 16> buf;
    for (;;) {
      const ssize_t n = ::read(fd, buf.data(), buf.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return systemtekst(errno);
      }
      if (n == 0) return std::nullopt;
      // The file may grow while it is read.
      if (bytes.size() + static_cast<std::size_t>(n) > maks) return std::string(for_stor_tekst);
      bytes.append(reinterpret_cast<const char*>(buf.data()), static_cast<std::size_t>(n));
    }
  });
}

Resultat<std::string> les_fildel(const std::string& path, std::uint64_t fra, std::uint64_t lengde) {
  if (lengde > maks_fildel) return Feil{"Kunne ikke lese " + path + ": for stor del"};
  return les_vanlig_fil(path, [&](int fd, const struct stat&, std::string& bytes) -> std::optional<std::string> {
    bytes.resize(static_cast<std::size_t>(lengde));
    std::size_t lest = 0;
    while (lest < bytes.size()) {
      const ssize_t n = ::pread(fd, bytes.data() + lest, bytes.size() - lest, static_cast<off_t>(fra + lest));
      if (n < 0) {
        if (errno == EINTR) continue;
        return systemtekst(errno);
      }
      if (n == 0) break;
      lest += static_cast<std::size_t>(n);
    }
    bytes.resize(lest);
    return std::nullopt;
  });
}

Resultat<Ferdig> skriv_gjennom_sosken(const fs::path& sti, std::string_view bytes) {
  if (const int e = plattform::erstatt_fil(sti.string(), bytes))
    return Feil{"Kunne ikke lagre " + sti.string() + ": " + systemtekst(e)};
  return Ferdig{};
}

Resultat<Ferdig> lagre_tekstfil(const std::string& sti, std::string_view b64,
                                const std::function<bool(const std::string&)>& valgt) {
  const fs::path p(sti);
  if (!p.is_absolute() || !blant(lagringsendelser, endelse(p)))
    return Feil{"Vuzuv lagrer bare .txt, .docx, .doc, .morvaord og .csv her."};
  if (!valgt(sti)) return Feil{"Kunne ikke lagre " + sti + ": filen er ikke valgt i Vuzuvs lagringsvindu"};
  auto bytes = base64::les(b64);
  if (!bytes) return bytes.som_feil();

  // Into a sibling first, then moved over: a half-written export never stands
  // in the file's place, and a link at the path is replaced, not written through.
  return skriv_gjennom_sosken(p, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

namespace {

// True when a file manager answers, or can be started, on the session bus.
bool filbehandler_paa_bussen(GDBusConnection* buss) {
  constexpr const char* navn = "org.freedesktop.FileManager1";
  auto spor = [&](const char* metode, GVariant* args) -> GVariant* {
    return g_dbus_connection_call_sync(buss, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                       metode, args, nullptr, G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
  };
  bool funnet = false;
  if (GVariant* svar = spor("NameHasOwner", g_variant_new("(s)", navn))) {
    gboolean eier = FALSE;
    g_variant_get(svar, "(b)", &eier);
    g_variant_unref(svar);
    funnet = eier;
  }
  if (!funnet)
    if (GVariant* svar = spor("ListActivatableNames", nullptr)) {
      GVariantIter* iter = nullptr;
      const gchar* n = nullptr;
      g_variant_get(svar, "(as)", &iter);
      while (!funnet && g_variant_iter_next(iter, "&s", &n)) funnet = g_strcmp0(n, navn) == 0;
      g_variant_iter_free(iter);
      g_variant_unref(svar);
    }
  return funnet;
}

}  // namespace

Resultat<Ferdig> vis_i_finder(const std::string& sti) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(sti, ec))) return Feil{"Finner ikke " + sti};
  const fs::path full = fs::absolute(sti, ec);
  if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  GError* e = nullptr;
  gchar* uri = g_filename_to_uri(full.c_str(), nullptr, &e);
  if (uri == nullptr) return Feil{gfeil(e)};
  std::string fil_uri = uri;
  g_free(uri);

  // The desktop's file manager marks the file itself; we do not wait for it.
  if (GDBusConnection* buss = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
    const bool finnes = filbehandler_paa_bussen(buss);
    if (finnes) {
      GVariantBuilder liste;
      g_variant_builder_init(&liste, G_VARIANT_TYPE("as"));
      g_variant_builder_add(&liste, "s", fil_uri.c_str());
      g_dbus_connection_call(buss, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                             "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(ass)", &liste, ""), nullptr,
                             G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    }
    g_object_unref(buss);
    if (finnes) return Ferdig{};
  }
  // Else the folder that holds it, with the desktop's default handler; no
  // handler is an error the page shows, never a silent nothing.
  gchar* mappe_uri = g_filename_to_uri(full.parent_path().c_str(), nullptr, &e);
  if (mappe_uri == nullptr) return Feil{gfeil(e)};
  const gboolean ok = g_app_info_launch_default_for_uri(mappe_uri, nullptr, &e);
  g_free(mappe_uri);
  if (!ok) return Feil{gfeil(e)};
  return Ferdig{};
}

Resultat<Ferdig> open_export_dir(const std::string& path) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return Feil{"Ikke en mappe: " + path};
  const fs::path kanonisk = fs::canonical(path, ec);
  if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  if (er_pakke(kanonisk)) return Feil{"Pakker åpnes ikke: " + path};
  GError* e = nullptr;
  gchar* uri = g_filename_to_uri(kanonisk.c_str(), nullptr, &e);
  if (uri == nullptr) return Feil{gfeil(e)};
  const gboolean ok = g_app_info_launch_default_for_uri(uri, nullptr, &e);
  g_free(uri);
  if (!ok) return Feil{gfeil(e)};
  return Ferdig{};
}

namespace {
std::mutex koede_svar_las;
std::deque<std::optional<std::string>> koede_svar;
}  // namespace

void koe_dialogsvar(std::optional<std::string> svar) {
  std::lock_guard l(koede_svar_las);
  koede_svar.push_back(std::move(svar));
}

std::optional<std::optional<std::string>> ta_koet_dialogsvar() {
  std::lock_guard l(koede_svar_las);
  if (koede_svar.empty()) return std::nullopt;
  auto svar = std::move(koede_svar.front());
  koede_svar.pop_front();
  return svar;
}

std::optional<std::string> dialogsvar(GtkFileChooserNative* d) {
  if (auto koet = ta_koet_dialogsvar()) {
    g_object_unref(d);
    return *koet;
  }
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(d), TRUE);
  std::optional<std::string> ut;
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(d)) == GTK_RESPONSE_ACCEPT) {
    // The answer may come as a file URI (portals); it becomes a path.
    if (gchar* navn = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d))) {
      ut = navn;
      g_free(navn);
    }
  }
  g_object_unref(d);
  return ut;
}

std::optional<std::string> pick_folder() {
  return dialogsvar(gtk_file_chooser_native_new(nullptr, nullptr, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Velg", "_Avbryt"));
}

std::vector<std::string> apne_ventende() {
  std::lock_guard las(apne_mutex);
  return std::exchange(apne_ko, {});
}

void legg_til_ventende(std::vector<std::string> stier) {
  std::lock_guard las(apne_mutex);
  for (auto& sti : stier) apne_ko.push_back(std::move(sti));
}

std::optional<std::string> egne_ventende() {
  std::lock_guard las(egne_mutex);
  return std::exchange(egne_fil, std::nullopt);
}

}  // namespace vuzuv::filer
