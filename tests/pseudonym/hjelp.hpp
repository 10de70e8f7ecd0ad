#pragma once
// Shared pieces of the key tests: hex, a private data folder per test, and
// a second master key that plays another user.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "lib/krypto.hpp"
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

#include <condition_variable>
#include <mutex>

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
  std::mutex m;
  std::condition_variable cv;
  std::optional<ipc::Svar> fikk;
  ipc::Kall k{navn, std::move(args), false, "main", [&](const ipc::Svar& s) {
                std::lock_guard l(m);
                fikk = s;
                cv.notify_all();
              }};
  if (!ipc::ipc_fordeler(pseudonymtabell(), std::move(k))) return ipc::Svar::feil(ipc::ukjent_kommando(navn));
  std::unique_lock l(m);
  cv.wait(l, [&] { return fikk.has_value(); });
  return *fikk;
}

}  // namespace vuzuv::testhjelp
