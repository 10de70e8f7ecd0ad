#pragma once
// Shared pieces of the key tests: hex, a private data folder per test, and
// a second master key that plays another user.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "grunn/krypto.hpp"
#include "plattform/forsegling.hpp"

namespace vuzuv::testhjelp {

inline krypto::Bytes hex(std::string_view h) {
  krypto::Bytes ut;
  std::string rent;
  for (char c : h)
    if (c != ' ' && c != '\n') rent += c;
  for (std::size_t i = 0; i + 1 < rent.size(); i += 2) ut.push_back(static_cast<std::uint8_t>(std::stoi(rent.substr(i, 2), nullptr, 16)));
  return ut;
}

inline std::string til_hex(krypto::Visning b) {
  static const char* s = "0123456789abcdef";
  std::string ut;
  for (auto x : b) {
    ut += s[x >> 4];
    ut += s[x & 15];
  }
  return ut;
}

// Points the app's data folder (and so the pseudonym folder, the "ror" folder
// and the master key) at a fresh temporary folder for one test.
class Datamappe {
 public:
  Datamappe() {
    char mal[] = "/tmp/vuzuv-test-XXXXXX";
    rot_ = ::mkdtemp(mal);
    gammel_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    ::setenv("XDG_DATA_HOME", rot_.c_str(), 1);
    plattform::forsegling_bruk_mappe(std::nullopt);
  }
  ~Datamappe() {
    plattform::forsegling_bruk_mappe(std::nullopt);
    if (gammel_.empty())
      ::unsetenv("XDG_DATA_HOME");
    else
      ::setenv("XDG_DATA_HOME", gammel_.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(rot_, ec);
  }
  const std::filesystem::path& rot() const { return rot_; }
  std::filesystem::path app() const { return rot_ / "no.vuzuv.app"; }
  std::filesystem::path pseudonym() const { return app() / "pseudonym"; }
  // From now on this process seals and unseals as another user.
  void bli_annen_bruker() const { plattform::forsegling_bruk_mappe(rot_ / "annen-bruker"); }
  void bli_meg_igjen() const { plattform::forsegling_bruk_mappe(std::nullopt); }

 private:
  std::filesystem::path rot_;
  std::string gammel_;
};

}  // namespace vuzuv::testhjelp

#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "../felles/ipc_kall.hpp"
#include "lib/ipc.hpp"
#include "lib/kommandoer.hpp"

namespace vuzuv::testhjelp {

// The pseudonym area's commands, called through the dispatcher as the page calls them.
inline const ipc::Kommandotabell& pseudonymtabell() {
  static const ipc::Kommandotabell t = [] {
    ipc::Kommandotabell t;
    kommandoer::registrer_pseudonym(t);
    return t;
  }();
  return t;
}

inline ipc::Svar ring(const std::string& navn, ipc::Json args = ipc::Json::object()) {
  return kall_og_vent(pseudonymtabell(), navn, std::move(args)).value_or(ipc::Svar::feil(ipc::ukjent_kommando(navn)));
}

}  // namespace vuzuv::testhjelp

namespace vuzuv::testhjelp {

// Runs `arbeid` in `antall` child processes released at the same moment and
// answers the bytes each child produced, in the order they arrived; a child
// that failed or crashed gives none, so fewer answers come back.
inline std::vector<krypto::Bytes> samtidig(int antall, const std::function<std::optional<krypto::Bytes>()>& arbeid) {
  int start[2], svar[2];
  if (::pipe(start) != 0 || ::pipe(svar) != 0) return {};
  std::vector<pid_t> barn;
  for (int i = 0; i < antall; ++i) {
    const pid_t p = ::fork();
    if (p == 0) {
      ::close(start[1]);
      ::close(svar[0]);
      char c;
      if (::read(start[0], &c, 1) != 1) ::_exit(2);
      auto b = arbeid();
      if (!b) ::_exit(3);
      // One write below PIPE_BUF: the children's answers do not interleave.
      const std::uint32_t n = static_cast<std::uint32_t>(b->size());
      krypto::Bytes melding(4 + n);
      std::memcpy(melding.data(), &n, 4);
      if (n > 0) std::memcpy(melding.data() + 4, b->data(), n);
      ::_exit(::write(svar[1], melding.data(), melding.size()) == static_cast<ssize_t>(melding.size()) ? 0 : 4);
    }
    barn.push_back(p);
  }
  ::close(start[0]);
  ::close(svar[1]);
  const std::vector<char> slipp(static_cast<std::size_t>(antall), 0);
  if (::write(start[1], slipp.data(), slipp.size()) != static_cast<ssize_t>(slipp.size())) return {};
  ::close(start[1]);
  krypto::Bytes alt;
  std::uint8_t buf[4096];
  for (ssize_t n; (n = ::read(svar[0], buf, sizeof buf)) > 0;) alt.insert(alt.end(), buf, buf + n);
  ::close(svar[0]);
  for (pid_t p : barn) ::waitpid(p, nullptr, 0);
  std::vector<krypto::Bytes> ut;
  for (std::size_t i = 0; i + 4 <= alt.size();) {
    std::uint32_t n;
    std::memcpy(&n, alt.data() + i, 4);
    ut.emplace_back(alt.begin() + static_cast<long>(i + 4), alt.begin() + static_cast<long>(i + 4 + n));
    i += 4 + n;
  }
  return ut;
}

}  // namespace vuzuv::testhjelp
