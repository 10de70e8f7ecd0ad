/*
 * Gives a process without a display an Xvfb server of its own. privat_skjerm_start makes a private
 * folder, writes a random cookie file into it, starts the server with that file and reads the
 * display number from a pipe. The order matters: the cookie file is complete before the server
 * starts, and the environment is changed only once the server has answered. The folder is kept in
 * one mutex-guarded Skjerm, from which privat_skjerm_slipp takes it at the end of the process and
 * deletes it.
 */
#include "plattform/skjerm.hpp"
#include "grunn/systemtekst.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "grunn/krypto.hpp"
#include "plattform/filsystem.hpp"
#include "plattform/mapper.hpp"
#include "plattform/prosess.hpp"

namespace vuzuv::plattform {

namespace {

constexpr std::string_view mappeprefiks = "skjerm-";
constexpr int klar_innen_ms = 10000;

struct Skjerm {
  std::mutex m;
  int pid = 0;
  std::string mappe;
};

// Allocated once and never freed, so a late call during process exit still finds a working mutex.
Skjerm& skjerm() {
  static Skjerm* s = new Skjerm();
  return *s;
}

// A variable set to the empty string counts as not set.
bool satt(const char* navn) {
  const char* v = std::getenv(navn);
  return v != nullptr && *v != '\0';
}

// One field of an Xauthority record: the length as two bytes, high byte first, then the bytes
// themselves. The 18 characters of "MIT-MAGIC-COOKIE-1" get the prefix 00 12 in hex. A field must
// stay below 65536 bytes to fit.
void legg_til_felt(std::string& ut, std::string_view felt) {
  ut.push_back(static_cast<char>((felt.size() >> 8) & 0xff));
  ut.push_back(static_cast<char>(felt.size() & 0xff));
  ut.append(felt);
}

// Folders of earlier runs that ended without their clean-up (killed
// outright): their server went with them, the folder stays until now.
int skriv_alt(int fd, const std::string& data) {
  std::size_t skrevet = 0;
  while (skrevet < data.size()) {
    // write may take only a part, so each round goes on from skrevet.
    const ssize_t n = ::write(fd, data.data() + skrevet, data.size() - skrevet);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return errno != 0 ? errno : EIO;
    skrevet += static_cast<std::size_t>(n);
  }
  return 0;
}

// The display number Xvfb writes on its -displayfd once it accepts clients.
Resultat<std::string> vent_paa_nummer(int fd, int pid) {
  // The digits may arrive over several reads, so they are gathered here until the newline that
  // ends the number.
  std::string nummer;
  const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(klar_innen_ms);
  for (;;) {
    // Worked out anew each round, so interrupted polls and partial reads never extend the ten
    // seconds in total.
    const auto igjen =
        std::chrono::duration_cast<std::chrono::milliseconds>(frist - std::chrono::steady_clock::now()).count();
    if (igjen <= 0) return Feil{"Xvfb svarte ikke innen " + std::to_string(klar_innen_ms / 1000) + " sekunder."};
    pollfd p{fd, POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(igjen));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return Feil{vuzuv::systemtekst(errno)};
    if (r == 0) continue;
    char buf[32];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // End of file means that no process holds the pipe's write end any more. This works only
    // because privat_skjerm_start closes its own copy before it waits here.
    if (n <= 0) {
      int status = 0;
      const bool endt = ::waitpid(pid, &status, WNOHANG) == pid;
      if (endt && WIFEXITED(status))
        return Feil{"Xvfb stoppet med kode " + std::to_string(WEXITSTATUS(status)) + "."};
      return Feil{"Xvfb stoppet før skjermen var klar."};
    }
    for (ssize_t i = 0; i < n; ++i) {
      if (buf[i] == '\n') return nummer.empty() ? Resultat<std::string>(Feil{"Xvfb ga ikke noe skjermnummer."})
                                                : Resultat<std::string>(nummer);
      // The length is tested before the digit is added, so nine digits are the most that get
      // through.
      if (buf[i] < '0' || buf[i] > '9' || nummer.size() > 8) return Feil{"Xvfb ga et ugyldig skjermnummer."};
      nummer.push_back(buf[i]);
    }
  }
}

void stopp_prosess(int pid) {
  ::kill(pid, SIGTERM);
  // 1500 rounds of 2 ms give the server about three seconds to end by itself before SIGKILL.
  // ECHILD means it was already collected, which vent_paa_nummer may have done.
  for (int i = 0; i < 1500; ++i) {
    const pid_t r = ::waitpid(pid, nullptr, WNOHANG);
    if (r == pid || (r < 0 && errno == ECHILD)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::string xauth_post(const std::string& informasjonskapsel) {
  // The family is two raw bytes without a length; the four fields after it carry one. With a
  // 16-byte cookie the record is 2 + 2 + 2 + 20 + 18 = 44 bytes.
  std::string ut;
  ut.push_back('\xff');  // FamilyWild
  ut.push_back('\xff');
  legg_til_felt(ut, "");  // any address
  legg_til_felt(ut, "");  // any display number
  legg_til_felt(ut, "MIT-MAGIC-COOKIE-1");
  legg_til_felt(ut, informasjonskapsel);
  return ut;
}

Resultat<Ferdig> privat_skjerm_start() {
  if (satt("DISPLAY") || satt("WAYLAND_DISPLAY")) return Ferdig{};
  const std::string xvfb = finn_i_path("Xvfb");
  if (xvfb.empty()) return Feil{"ingen skjerm, og Xvfb finnes ikke (pakken xvfb)."};

  const std::string rot = kjoretidsmappe().string();
  std::error_code ec;
  std::filesystem::create_directories(rot, ec);
  rydd_etterlatte_mapper(rot, mappeprefiks);
  std::string mal = rot + "/" + std::string(mappeprefiks) + std::to_string(egen_pid()) + "-XXXXXX";
  // mkdtemp replaces the X's inside mal itself and creates the folder for this user only, so the
  // final name can be read from mal only afterwards.
  if (::mkdtemp(mal.data()) == nullptr) return Feil{"kunne ikke lage " + rot + ": " + vuzuv::systemtekst(errno)};
  const std::string mappe = mal, kakefil = mappe + "/Xauthority";
  // From here on each error return goes through this, so that no folder is left behind.
  auto feil = [&](std::string tekst) -> Resultat<Ferdig> {
    fjern_mappe_uten_lenker(mappe);
    return Feil{std::move(tekst)};
  };

  krypto::Bytes kake = krypto::tilfeldige(16);
  std::string post = xauth_post(std::string(kake.begin(), kake.end()));
  krypto::tork(kake);
  const int fd = ::open(kakefil.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  int skrivefeil = fd < 0 ? errno : skriv_alt(fd, post);
  // A close error counts only when the writing went well; otherwise the first error is the one
  // reported.
  if (fd >= 0 && ::close(fd) != 0 && skrivefeil == 0) skrivefeil = errno;
  krypto::tork(post);
  if (skrivefeil != 0) return feil("kunne ikke skrive " + kakefil + ": " + vuzuv::systemtekst(skrivefeil));

  int ror[2];
  if (::pipe2(ror, O_CLOEXEC) != 0) return feil(vuzuv::systemtekst(errno));
  // The server is told to report on descriptor 3, so the pipe end passed as the last argument has
  // to reach it under that number.
  auto pid = start_underprosess(
      xvfb, {"-displayfd", "3", "-auth", kakefil, "-nolisten", "tcp", "-screen", "0", "1280x800x24"}, ror[1]);
  ::close(ror[1]);
  if (!pid) {
    ::close(ror[0]);
    return feil("Xvfb startet ikke: " + pid.feil());
  }
  auto nummer = vent_paa_nummer(ror[0], *pid);
  ::close(ror[0]);
  if (!nummer) {
    stopp_prosess(*pid);
    return feil(nummer.feil());
  }
  {
    std::lock_guard l(skjerm().m);
    skjerm().pid = *pid;
    skjerm().mappe = mappe;
  }
  // The static makes the registration happen once, even if this point is reached again.
  static const bool registrert = (ved_avslutning(privat_skjerm_slipp), true);
  (void)registrert;
  ::setenv("DISPLAY", (":" + *nummer).c_str(), 1);
  ::setenv("XAUTHORITY", kakefil.c_str(), 1);
  ::setenv("GDK_BACKEND", "x11", 1);
  return Ferdig{};
}

void privat_skjerm_slipp() {
  std::string mappe;
  {
    std::lock_guard l(skjerm().m);
    skjerm().pid = 0;
    // Swapped out under the lock, so of several callers just one gets the name, and the slow
    // deletion runs without the lock.
    mappe.swap(skjerm().mappe);
  }
  // The server is left running: a signal can end the process while the main
  // thread is still opening the display, and a server stopped under it makes
  // GLX crash there. It gets its death signal once the process has ended.
  if (!mappe.empty()) fjern_mappe_uten_lenker(mappe);
}

std::string privat_skjerm_mappe() {
  std::lock_guard l(skjerm().m);
  return skjerm().mappe;
}

}  // namespace vuzuv::plattform
