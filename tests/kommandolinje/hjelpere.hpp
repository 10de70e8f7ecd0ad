#pragma once
// Shared helpers of the command-line tests: temporary folders and runs of a
// function in a child process, whose exit code and output are what is tested.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace vuzuv::testhjelp {

inline std::string les(const std::filesystem::path& p) {
  std::ifstream inn(p, std::ios::binary);
  std::stringstream ss;
  ss << inn.rdbuf();
  return ss.str();
}

inline void skriv(const std::filesystem::path& p, const std::string& innhold) {
  std::ofstream(p, std::ios::binary) << innhold;
}

struct Tempmappe {
  std::filesystem::path sti;
  Tempmappe() {
    std::string mal = (std::filesystem::temp_directory_path() / "vuzuv-test-XXXXXX").string();
    sti = ::mkdtemp(mal.data());
  }
  ~Tempmappe() {
    std::error_code ec;
    std::filesystem::remove_all(sti, ec);
  }
  std::string operator/(const std::string& navn) const { return (sti / navn).string(); }
};

struct Barn {
  int kode = -1;  // the exit code, or -1 when the child did not exit normally
  std::string ut, feil;
};

// Runs f in a child with stdin from `inn` and stdout/stderr caught. A child
// that returns from f exits with 0.
inline Barn kjor_i_barn(const std::function<void()>& f, const std::string& inn = "") {
  Tempmappe t;
  const std::string inn_sti = t / "inn", ut_sti = t / "ut", feil_sti = t / "feil";
  skriv(inn_sti, inn);
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::freopen(inn_sti.c_str(), "rb", stdin);
    std::freopen(ut_sti.c_str(), "wb", stdout);
    std::freopen(feil_sti.c_str(), "wb", stderr);
    f();
    std::fflush(nullptr);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  Barn b;
  b.kode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  b.ut = les(ut_sti);
  b.feil = les(feil_sti);
  return b;
}

}  // namespace vuzuv::testhjelp
