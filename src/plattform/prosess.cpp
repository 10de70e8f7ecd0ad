/*
 * Looks up, starts and outlives-checks processes, and brings this one to an orderly end.
 * rydd_etterlatte_mapper uses prosess_lever to tell which folders were left by ended processes.
 * Clean-ups registered by ved_avslutning wait in a list under one lock until avslutt_prosess runs
 * them. tidlig_signalvakt moves signals out of the handler and onto a thread through a pipe.
 */
#include "plattform/prosess.hpp"
#include "grunn/systemtekst.hpp"
#include "plattform/filsystem.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <mutex>
#include <thread>
#include <vector>

namespace vuzuv::plattform {

std::uint32_t egen_pid() { return static_cast<std::uint32_t>(::getpid()); }

namespace {

// The state letter of /proc/<pid>/stat: the field after the command name in
// parentheses (the name itself may hold spaces and parentheses).
char prosesstilstand(std::uint32_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string linje;
  if (!f || !std::getline(f, linje)) return '?';
  // The search runs from the end because the name may contain ')': in "12 (a) b) S 1" the last one
  // is followed by a space and then S. An unreadable state gives '?', which prosess_lever counts
  // as running.
  const auto slutt = linje.rfind(')');
  if (slutt == std::string::npos || slutt + 2 >= linje.size()) return '?';
  return linje[slutt + 2];
}

}  // namespace

bool prosess_lever(std::uint32_t pid) {
  // kill() with 0 or a negative id reaches process groups, never one process.
  if (pid == 0 || pid > 0x3fffffffu) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
  const char t = prosesstilstand(pid);
  return t != 'Z' && t != 'X' && t != 'x';
}

std::string finn_i_path(const std::string& navn) {
  const char* path = std::getenv("PATH");
  if (path == nullptr || navn.empty() || navn.find('/') != std::string::npos) return {};
  std::string rest = path;
  std::size_t start = 0;
  while (start <= rest.size()) {
    const std::size_t slutt = std::min(rest.find(':', start), rest.size());
    const std::string mappe = rest.substr(start, slutt - start);
    start = slutt + 1;
    if (mappe.empty() || mappe[0] != '/') continue;
    const std::string sti = mappe + "/" + navn;
    struct stat st{};
    if (::stat(sti.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(sti.c_str(), X_OK) == 0) return sti;
  }
  return {};
}

Resultat<int> start_underprosess(const std::string& program, const std::vector<std::string>& argumenter, int arvet) {
  // Everything the child needs is made before the fork: after it, only
  // async-signal-safe calls.
  std::vector<std::string> alle{program};
  alle.insert(alle.end(), argumenter.begin(), argumenter.end());
  // argv points into the strings of alle, so alle must not change after this loop.
  std::vector<char*> argv;
  for (auto& a : alle) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int tom = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (tom < 0) return Feil{vuzuv::systemtekst(errno)};
  const pid_t forelder = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int e = errno;
    ::close(tom);
    return Feil{vuzuv::systemtekst(e)};
  }
  if (pid == 0) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The death signal covers only a parent that ends after prctl; a changed parent id shows that
    // it ended before.
    if (::getppid() != forelder) ::_exit(127);  // we ended before the line above
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    // Ignored signals and the signal mask survive execv, so both are reset for the new program.
    for (int s : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD}) ::sigaction(s, &standard, nullptr);
    sigset_t ingen;
    sigemptyset(&ingen);
    ::sigprocmask(SIG_SETMASK, &ingen, nullptr);
    for (int fd = 0; fd < 3; ++fd) ::dup2(tom, fd);
    if (arvet >= 0) {
      // dup2 onto the same number does nothing and would leave close-on-exec set, so a descriptor
      // that is already 3 has the flag cleared instead.
      if (arvet == 3)
        ::fcntl(3, F_SETFD, 0);
      else
        ::dup2(arvet, 3);
    }
    ::close_range(arvet >= 0 ? 4 : 3, ~0U, 0);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(tom);
  // A pid means that the fork succeeded. If execv then fails, the child ends with code 127, which
  // the caller sees only by waiting for it.
  return static_cast<int>(pid);
}

void rydd_etterlatte_mapper(const std::string& rot, std::string_view prefiks) {
  DIR* d = ::opendir(rot.c_str());
  if (d == nullptr) return;
  std::vector<std::string> gamle;
  while (dirent* e = ::readdir(d)) {
    const std::string_view navn = e->d_name;
    if (!navn.starts_with(prefiks)) continue;
    const auto rest = navn.substr(prefiks.size());
    const auto strek = rest.find('-');
    if (strek == std::string_view::npos) continue;
    std::uint32_t pid = 0;
    // With prefix "x-", the name "x-123-ab" gives pid 123. A character that is no digit gives 0,
    // and such a folder is kept.
    for (char c : rest.substr(0, strek)) {
      if (c < '0' || c > '9' || pid > 0x3fffffffu) {
        pid = 0;
        break;
      }
      pid = pid * 10 + static_cast<std::uint32_t>(c - '0');
    }
    // Folders with our own pid are removed too, so call this before making any with the same
    // prefix.
    if (pid != 0 && (pid == egen_pid() || !prosess_lever(pid))) gamle.push_back(rot + "/" + std::string(navn));
  }
  ::closedir(d);
  for (const auto& m : gamle) fjern_mappe_uten_lenker(m);
}

namespace {

std::mutex& ryddelaas() {
  // Never destroyed, so threads still running at exit can use it.
  static std::mutex* m = new std::mutex();
  return *m;
}

std::vector<void (*)()>& ryddere() {
  static auto* v = new std::vector<void (*)()>();
  return *v;
}

}  // namespace

void ved_avslutning(void (*rydd)()) {
  std::lock_guard l(ryddelaas());
  ryddere().push_back(rydd);
}

void avslutt_prosess(int kode) {
  // A second caller (another thread ending at the same time) waits here and
  // the process ends with the first one's code.
  ryddelaas().lock();
  auto& v = ryddere();
  while (!v.empty()) {
    // Each clean-up leaves the list before it runs. The lock is held throughout and never
    // released, so a clean-up must not call ved_avslutning or avslutt_prosess.
    auto rydd = v.back();
    v.pop_back();
    rydd();
  }
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(kode);
}

namespace {

int signalror[2] = {-1, -1};

void signal_inn(int signal) {
  // The handler may interrupt code that is about to read errno, so the value is put back after the
  // write.
  const int lagret = errno;
  const unsigned char nummer = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t n = ::write(signalror[1], &nummer, 1);
  errno = lagret;
}

}  // namespace

void tidlig_signalvakt(void (*handling)(int signal)) {
  if (::pipe2(signalror, O_CLOEXEC) != 0) return;
  try {
    std::thread([handling] {
      unsigned char nummer = 0;
      for (;;) {
        const ssize_t n = ::read(signalror[0], &nummer, 1);
        if (n == 1) handling(nummer);
        else if (n == 0 || errno != EINTR) return;
      }
    }).detach();
  } catch (...) {
    return;
  }
  // The handlers go in last, when the pipe and its reader exist. If either could not be made, the
  // signals keep their earlier effect.
  struct sigaction fanger{};
  fanger.sa_handler = signal_inn;
  sigemptyset(&fanger.sa_mask);
  fanger.sa_flags = SA_RESTART;
  for (int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(s, &fanger, nullptr);
}

}  // namespace vuzuv::plattform
