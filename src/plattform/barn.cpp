/*
 * Starts children with a fork and an exec, exchanges lines with them over pipes, and ends them
 * together with their descendants. start_barn hands back the pid and the parent's pipe ends;
 * skriv_ror and les_linje work on those descriptors, and the caller keeps one buffer for each
 * reading pipe. barn_avsluttet only looks at how a child ended, so the pid stays reserved until
 * stopp_tre reaps it. stopp_tre and gruppe_lever both rest on the same snapshot of /proc, which
 * may be out of date as soon as it is taken.
 */
#include "plattform/barn.hpp"
#include "grunn/systemtekst.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string_view>
#include <thread>

#include "grunn/utf8.hpp"

namespace vuzuv::plattform {

namespace {

// Takes the error number as an argument because cleanup between the failing call and the report
// may change errno.
Feil systemfeil(int e) { return Feil{vuzuv::systemtekst(e)}; }

// The -1 left behind makes a second call harmless, so cleanup can run over ends that were never
// opened.
void lukk(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

Resultat<Barn> start_barn(const Barnevalg& valg) {
  // Everything the child needs is made before the fork: after it, only
  // async-signal-safe calls.
  std::vector<std::string> alle{valg.program.string()};
  alle.insert(alle.end(), valg.argumenter.begin(), valg.argumenter.end());
  // The pointers lead into the strings of `alle`, which must not grow or change from here until
  // the exec.
  std::vector<char*> argv;
  for (auto& a : alle) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> miljotekster;
  for (const auto& [n, v] : valg.miljo) miljotekster.push_back(n + "=" + v);
  std::vector<char*> envp;
  for (auto& m : miljotekster) envp.push_back(m.data());
  envp.push_back(nullptr);
  const std::string mappe = valg.mappe.string();

  // Stands in for each stream without a file or pipe of its own.
  const int tom = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (tom < 0) return systemfeil(errno);
  int inn[2] = {-1, -1}, ut[2] = {-1, -1};
  auto rydd = [&] {
    ::close(tom);
    for (int* fd : {&inn[0], &inn[1], &ut[0], &ut[1]}) lukk(*fd);
  };
  if ((valg.inn.slag == Strom::Ror && ::pipe2(inn, O_CLOEXEC) != 0) ||
      (valg.ut.slag == Strom::Ror && ::pipe2(ut, O_CLOEXEC) != 0)) {
    const int e = errno;
    rydd();
    return systemfeil(e);
  }
  // The child reports a failed exec through this pipe (closed by a good exec).
  int melding[2];
  if (::pipe2(melding, O_CLOEXEC) != 0) {
    const int e = errno;
    rydd();
    return systemfeil(e);
  }
  const int kilde_inn = valg.inn.slag == Strom::Ror ? inn[0] : valg.inn.slag == Strom::Fil ? valg.inn.fd : tom;
  const int kilde_ut = valg.ut.slag == Strom::Ror ? ut[1] : valg.ut.slag == Strom::Fil ? valg.ut.fd : tom;
  // Standard error has no pipe: Ror is treated like Null here and ends in /dev/null.
  const int kilde_feil = valg.feil.slag == Strom::Fil ? valg.feil.fd : tom;

  // Read before the fork so that the child can tell whether its parent ended before the death
  // signal was armed; in that case the signal would never come.
  const pid_t forelder = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int e = errno;
    rydd();
    ::close(melding[0]);
    ::close(melding[1]);
    return systemfeil(e);
  }
  if (pid == 0) {
    // Sends errno to the waiting parent and leaves with _exit, so the exit handlers and stdio
    // buffers copied from the parent are not run or flushed a second time.
    auto stopp = [&](int e) {
      (void)!::write(melding[1], &e, sizeof e);
      ::_exit(127);
    };
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != forelder) ::_exit(127);  // we ended before the line above
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // An exec resets handlers but keeps ignored signals ignored, hence the explicit default for
    // each. The calls for SIGKILL and SIGSTOP fail, which does no harm.
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    for (int s = 1; s < NSIG; ++s) ::sigaction(s, &standard, nullptr);
    sigset_t ingen;
    sigemptyset(&ingen);
    ::sigprocmask(SIG_SETMASK, &ingen, nullptr);
    // Above 2 first, so that a source among 0..2 is not overwritten before it is copied.
    const int kilder[3] = {::fcntl(kilde_inn, F_DUPFD_CLOEXEC, 3), ::fcntl(kilde_ut, F_DUPFD_CLOEXEC, 3),
                           ::fcntl(kilde_feil, F_DUPFD_CLOEXEC, 3)};
    // dup2 clears close-on-exec on its copy, so 0, 1 and 2 survive the exec while the copies above
    // them go.
    for (int fd = 0; fd < 3; ++fd)
      if (kilder[fd] < 0 || ::dup2(kilder[fd], fd) < 0) stopp(errno);
    // Every descriptor but the three and the report pipe (close-on-exec) goes.
    for (int fd = 3; fd < 65536; ++fd)
      if (fd != melding[1]) ::close(fd);
    // The folder changes before the exec, so a relative program path is looked up from `mappe`,
    // not from the parent's folder.
    if (!mappe.empty() && ::chdir(mappe.c_str()) != 0) stopp(errno);
    ::execve(argv[0], argv.data(), envp.data());
    stopp(errno);
  }
  ::close(melding[1]);
  // The parent's write end had to be closed first, or this read would never see the end. A good
  // exec closes the child's copy and gives n = 0; a failed step gives the whole errno.
  int e = 0;
  ssize_t n;
  do n = ::read(melding[0], &e, sizeof e);
  while (n < 0 && errno == EINTR);
  ::close(melding[0]);
  ::close(tom);
  // The child's ends must not stay open here: otherwise its output would never reach end of file,
  // and writes to its input would not fail once it is gone.
  lukk(inn[0]);
  lukk(ut[1]);
  if (n == static_cast<ssize_t>(sizeof e)) {
    lukk(inn[1]);
    lukk(ut[0]);
    ::waitpid(pid, nullptr, 0);
    return systemfeil(e);
  }
  return Barn{pid, inn[1], ut[0]};
}

std::string utgangstekst(const Utgang& u) {
  if (!u.signal) return "exit code: " + std::to_string(u.kode);
  // Null for a number without a name; the text then holds the number alone.
  const char* navn = ::sigabbrev_np(u.kode);
  return "signal: " + std::to_string(u.kode) + (navn != nullptr ? std::string(" (SIG") + navn + ")" : "");
}

Resultat<std::optional<Utgang>> barn_avsluttet(pid_t pid) {
  // Zeroed because waitid also returns 0 when the child still runs; si_pid staying 0 is what tells
  // the two apart.
  siginfo_t info{};
  if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return systemfeil(errno);
  if (info.si_pid == 0) return std::optional<Utgang>{};
  if (info.si_code == CLD_EXITED) return std::optional<Utgang>{Utgang{false, info.si_status}};
  return std::optional<Utgang>{Utgang{true, info.si_status}};
}

namespace {

struct Prosessinfo {
  pid_t pid, forelder, gruppe;
  char tilstand;
};

// Every process of our uid with its parent, group and state, from /proc.
std::vector<Prosessinfo> egne_prosesser() {
  std::vector<Prosessinfo> ut;
  DIR* d = ::opendir("/proc");
  if (d == nullptr) return ut;
  const uid_t meg = ::getuid();
  while (dirent* e = ::readdir(d)) {
    char* slutt = nullptr;
    const long pid = std::strtol(e->d_name, &slutt, 10);
    // Keeps only all-digit names: "self" parses to 0 and is skipped.
    if (pid <= 0 || *slutt != '\0') continue;
    const std::string mappe = std::string("/proc/") + e->d_name;
    struct stat st{};
    // A process may end between the listing and this call; it is then left out, as it is if its
    // stat line can't be read.
    if (::stat(mappe.c_str(), &st) != 0 || st.st_uid != meg) continue;
    std::ifstream f(mappe + "/stat");
    std::string linje;
    if (!std::getline(f, linje)) continue;
    // The command name in parentheses may hold anything; the fields follow the last ')'.
    const auto p = linje.rfind(')');
    if (p == std::string::npos || p + 2 >= linje.size()) continue;
    // For "71 (a) b) S 70 71 …" the last ')' is followed by a space and the state S; sscanf then
    // reads parent 70 and group 71.
    char tilstand = linje[p + 2];
    long forelder = 0, gruppe = 0;
    if (std::sscanf(linje.c_str() + p + 3, " %ld %ld", &forelder, &gruppe) != 2) continue;
    ut.push_back({static_cast<pid_t>(pid), static_cast<pid_t>(forelder), static_cast<pid_t>(gruppe), tilstand});
  }
  ::closedir(d);
  return ut;
}

bool er_ende(char t) { return t == 'Z' || t == 'X' || t == 'x'; }

}  // namespace

void stopp_tre(pid_t pid) {
  // With pid 0 the group signal below would hit our own group.
  if (pid <= 0) return;
  // Frozen first, so that nothing of the tree starts anything new while it is gathered.
  ::kill(-pid, SIGSTOP);
  ::kill(pid, SIGSTOP);
  std::set<pid_t> tre{pid};
  // Repeats until a pass finds nothing new. A grandchild listed before its parent is missed in one
  // pass and caught in the next, and so is a process forked just before its parent was frozen.
  for (bool ny = true; ny;) {
    ny = false;
    for (const auto& p : egne_prosesser()) {
      if (tre.count(p.pid) > 0) continue;
      if (tre.count(p.forelder) > 0 || p.gruppe == pid) {
        ::kill(p.pid, SIGSTOP);
        tre.insert(p.pid);
        ny = true;
      }
    }
  }
  // SIGKILL also ends stopped processes, so nothing needs to be continued first.
  for (pid_t p : tre) ::kill(p, SIGKILL);
  ::kill(-pid, SIGKILL);
  // Waits until the child is gone. Only an interrupted wait is repeated; a child that was already
  // reaped ends the loop with ECHILD.
  int status;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

bool gruppe_lever(pid_t pgid) {
  // Signal 0 delivers nothing and only asks whether the group exists, which spares the walk
  // through /proc when it doesn't.
  if (pgid <= 0 || ::kill(-pgid, 0) != 0) return false;
  // A zombie still counts for kill(); it is no running process.
  for (const auto& p : egne_prosesser())
    if (p.gruppe == pgid && !er_ende(p.tilstand)) return true;
  return false;
}

std::vector<std::pair<std::string, std::string>> miljo_utvalg(const std::vector<std::string>& navn) {
  std::vector<std::pair<std::string, std::string>> ut;
  for (const auto& n : navn) {
    const char* v = std::getenv(n.c_str());
    if (v != nullptr && gyldig_utf8(v)) ut.emplace_back(n, v);
  }
  return ut;
}

ssize_t skriv_uten_sigpipe(int fd, std::string_view data) {
  // SIGPIPE blocked on this thread alone; one raised by our write is taken back before unblocking.
  sigset_t pipe, gammel;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  ::pthread_sigmask(SIG_BLOCK, &pipe, &gammel);
  sigset_t ventende;
  sigpending(&ventende);
  // A SIGPIPE that was pending before the write isn't ours to take back; it is left for whoever
  // expects it.
  const bool ventet_fra_for = sigismember(&ventende, SIGPIPE) == 1;
  const ssize_t n = ::write(fd, data.data(), data.size());
  const int feil = errno;
  if (n < 0 && feil == EPIPE && !ventet_fra_for) {
    // A zero timeout: the pending signal is collected without waiting.
    const timespec null{0, 0};
    ::sigtimedwait(&pipe, nullptr, &null);
  }
  ::pthread_sigmask(SIG_SETMASK, &gammel, nullptr);
  // Restored last, because the signal calls above may have changed it and callers read it when n
  // is negative.
  errno = feil;
  return n;
}

int skriv_ror(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = skriv_uten_sigpipe(fd, data);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A pipe may accept only part of the data; the loop goes on with the rest. On failure the
    // caller isn't told how much went out.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

Resultat<Linje> les_linje(int fd, std::string& buffer, std::chrono::milliseconds frist, std::size_t tak) {
  const auto slutt = std::chrono::steady_clock::now() + frist;
  for (;;) {
    // Looked for before the deadline is checked, so a line already buffered is returned even with
    // no time left. With "a\nb" in the buffer the result is "a", and "b" waits for the next call.
    if (const auto nl = buffer.find('\n'); nl != std::string::npos) {
      Linje l{buffer.substr(0, nl), false};
      buffer.erase(0, nl + 1);
      return l;
    }
    if (buffer.size() > tak) return Feil{"linjen er lengre enn " + std::to_string(tak >> 20) + " MiB"};
    // Counted from one fixed end, so interruptions and small pieces don't extend the wait. Less
    // than a millisecond left rounds down to 0 and counts as expired; the bytes read so far stay
    // in the buffer.
    const auto igjen = std::chrono::duration_cast<std::chrono::milliseconds>(slutt - std::chrono::steady_clock::now());
    if (igjen.count() <= 0)
      return Feil{"ingen linje innen " + (frist.count() % 1000 == 0 ? std::to_string(frist.count() / 1000) + " s"
                                                                     : std::to_string(frist.count()) + " ms")};
    pollfd p{fd, POLLIN, 0};
    const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(igjen.count(), 1 << 30)));
    if (r < 0) {
      if (errno == EINTR) continue;
      return systemfeil(errno);
    }
    if (r == 0) continue;
    char blokk[8192];
    const ssize_t n = ::read(fd, blokk, sizeof blokk);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return systemfeil(errno);
    }
    if (n == 0) {
      // The other end closed: what is left is the last line.
      const bool tom = buffer.empty();
      // A remainder such as "abc" comes back with `slutt` false; the next call finds the buffer
      // empty and reports the end.
      Linje l{std::move(buffer), tom};
      buffer.clear();
      return l;
    }
    buffer.append(blokk, static_cast<std::size_t>(n));
  }
}

}  // namespace vuzuv::plattform
