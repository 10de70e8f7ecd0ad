#include "plattform/underprosess.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <pthread.h>

#include "plattform/barn.hpp"
#include "plattform/lesefremdrift.hpp"
#include "plattform/mapper.hpp"
#include "plattform/prosess.hpp"

extern char** environ;

namespace vuzuv::plattform {

namespace fs = std::filesystem;

namespace {

// The processor time a child of ours has used, in clock ticks (utime + stime of /proc/<pid>/stat).
std::optional<unsigned long long> prosessortid(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  const std::string linje((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold blanks; the fields after it are counted from its end.
  const auto slutt = linje.rfind(')');
  if (slutt == std::string::npos) return std::nullopt;
  std::istringstream felt(linje.substr(slutt + 1));
  std::string hopp;
  for (int i = 3; i <= 13; ++i) felt >> hopp;
  unsigned long long bruker = 0, system = 0;
  if (!(felt >> bruker >> system)) return std::nullopt;
  return bruker + system;
}

std::optional<Startetprogram> start(const fs::path& program, const std::vector<std::string>& argumenter,
                                    const std::vector<std::pair<std::string, std::string>>& miljo, bool med_inndata) {
  std::map<std::string, std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const char* lik = std::strchr(*e, '=');
    if (lik != nullptr) env[std::string(*e, static_cast<std::size_t>(lik - *e))] = lik + 1;
  }
  for (const auto& [k, v] : miljo) env[k] = v;
  std::vector<std::string> envtekst;
  for (const auto& [k, v] : env) envtekst.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& s : envtekst) envp.push_back(s.data());
  envp.push_back(nullptr);

  std::vector<std::string> argv_tekst{program.string()};
  argv_tekst.insert(argv_tekst.end(), argumenter.begin(), argumenter.end());
  std::vector<char*> argv;
  for (auto& s : argv_tekst) argv.push_back(s.data());
  argv.push_back(nullptr);

  int inn[2] = {-1, -1}, ut[2] = {-1, -1}, feil[2] = {-1, -1};
  const auto lukk = [](int(&r)[2]) {
    for (int& fd : r)
      if (fd >= 0) ::close(std::exchange(fd, -1));
  };
  if ((med_inndata && ::pipe2(inn, O_CLOEXEC) != 0) || ::pipe2(ut, O_CLOEXEC) != 0 || ::pipe2(feil, O_CLOEXEC) != 0) {
    lukk(inn), lukk(ut), lukk(feil);
    return std::nullopt;
  }
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (med_inndata)
    posix_spawn_file_actions_adddup2(&fa, inn[0], 0);
  else
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&fa, ut[1], 1);
  posix_spawn_file_actions_adddup2(&fa, feil[1], 2);
  // Nothing else of ours reaches the child.
  posix_spawn_file_actions_addclosefrom_np(&fa, 3);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t standard;
  sigemptyset(&standard);
  posix_spawnattr_setsigmask(&attr, &standard);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, argv[0], &fa, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  posix_spawnattr_destroy(&attr);
  for (int* fd : {&inn[0], &ut[1], &feil[1]})
    if (*fd >= 0) ::close(std::exchange(*fd, -1));
  if (rc != 0) {
    lukk(inn), lukk(ut), lukk(feil);
    return std::nullopt;
  }
  return Startetprogram{pid, inn[1], ut[0], feil[0]};
}

}  // namespace

std::optional<Startetprogram> start_program(const fs::path& program, const std::vector<std::string>& argumenter,
                                            const std::vector<std::pair<std::string, std::string>>& miljo) {
  return start(program, argumenter, miljo, true);
}

void forkast_startet(const Startetprogram& p) {
  for (int fd : {p.inn, p.ut, p.feil})
    if (fd >= 0) ::close(fd);
  if (p.pid <= 0) return;
  ::kill(p.pid, SIGKILL);
  int status = 0;
  while (::waitpid(p.pid, &status, 0) < 0 && errno == EINTR) {
  }
}

std::optional<Programsvar> kjor_program(const fs::path& program, const std::vector<std::string>& argumenter,
                                        const std::vector<std::pair<std::string, std::string>>& miljo,
                                        std::chrono::milliseconds frist) {
  const auto p = start(program, argumenter, miljo, false);
  if (!p) return std::nullopt;
  return kjor_startet(*p, {}, frist);
}

std::optional<Programsvar> kjor_startet(const Startetprogram& p, std::string_view inndata,
                                        std::chrono::milliseconds frist) {
  const pid_t pid = p.pid;
  // The input goes in as the child takes it, beside its output, so neither side waits for the other.
  int inn = p.inn;
  if (inn >= 0) ::fcntl(inn, F_SETFL, ::fcntl(inn, F_GETFL) | O_NONBLOCK);
  if (inn >= 0 && inndata.empty()) ::close(std::exchange(inn, -1));
  Programsvar svar;
  // The limit counts time without use of the processor: on a busy machine a
  // working child gets its turn late, and only one that has stopped is killed.
  // Its use is looked at each second, and each growth is told as progress, so
  // the page's own limit sees a long reading move. Ten limits of processor
  // time in all end even a child that works for ever; the clock alone never does.
  const auto start = std::chrono::steady_clock::now();
  auto slutt = start + frist;
  const auto tak = std::chrono::duration_cast<std::chrono::milliseconds>(frist * 10).count();
  const long takt = std::max(1L, ::sysconf(_SC_CLK_TCK));
  unsigned long long brukt = prosessortid(pid).value_or(0);
  pollfd fds[3] = {{p.ut, POLLIN, 0}, {p.feil, POLLIN, 0}, {inn, POLLOUT, 0}};
  bool utlopt = false;
  int apne = 2;
  char buf[65536];
  while (apne > 0) {
    auto na = std::chrono::steady_clock::now();
    // Unread (the child just made, or gone) counts as none used.
    if (const auto na_brukt = prosessortid(pid); na_brukt && *na_brukt > brukt) {
      brukt = *na_brukt;
      slutt = na + frist;
      les_videre();
    }
    if (static_cast<long long>(brukt) * 1000 / takt > tak) slutt = na;
    const auto igjen = std::chrono::duration_cast<std::chrono::milliseconds>(slutt - na);
    if (igjen.count() <= 0) {
      utlopt = true;
      break;
    }
    const int n = ::poll(fds, fds[2].fd >= 0 ? 3 : 2, static_cast<int>(std::min<long long>(igjen.count(), 1000)));
    if (n < 0 && errno != EINTR) break;
    if (fds[2].fd >= 0 && fds[2].revents != 0) {
      const ssize_t r = (fds[2].revents & POLLOUT) != 0 ? skriv_uten_sigpipe(fds[2].fd, inndata) : -1;
      if (r > 0) inndata.remove_prefix(static_cast<std::size_t>(r));
      // Closed when all is written, or when the child will take no more (it then answers as it can).
      if (inndata.empty() || (r < 0 && errno != EAGAIN && errno != EINTR)) ::close(std::exchange(fds[2].fd, -1));
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      const ssize_t r = ::read(fds[i].fd, buf, sizeof buf);
      if (r > 0) {
        (i == 0 ? svar.utdata : svar.feilutdata).append(buf, static_cast<std::size_t>(r));
      } else if (r == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --apne;
      }
    }
  }
  for (auto& f : fds)
    if (f.fd >= 0) ::close(f.fd);
  if (utlopt) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (utlopt) return std::nullopt;
  svar.kode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return svar;
}

namespace {

std::once_flag tempmappe_laget;
fs::path tempmappe;

void fjern_tempmappe() {
  std::error_code ec;
  if (!tempmappe.empty()) fs::remove_all(tempmappe, ec);
}

}  // namespace

fs::path privat_tempmappe() {
  std::call_once(tempmappe_laget, [] {
    std::error_code ec;
    const fs::path base = kjoretidsmappe();
    fs::create_directories(base, ec);
    ::chmod(base.c_str(), 0700);
    // Named after our pid, so that the next run can remove what a killed one left.
    rydd_etterlatte_mapper(base.string(), "bilder-");
    std::string mal = (base / ("bilder-" + std::to_string(egen_pid()) + "-XXXXXX")).string();
    if (::mkdtemp(mal.data()) == nullptr) return;
    tempmappe = mal;
    ved_avslutning(fjern_tempmappe);
  });
  return tempmappe;
}

int skriv_ny_fil(const fs::path& sti, std::string_view bytes) {
  const int fd = ::open(sti.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  std::size_t skrevet = 0;
  while (skrevet < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + skrevet, bytes.size() - skrevet);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      ::unlink(sti.c_str());
      return e;
    }
    skrevet += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 ? 0 : errno;
}

}  // namespace vuzuv::plattform
