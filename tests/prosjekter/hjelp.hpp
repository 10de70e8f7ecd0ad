#pragma once
// Temporary folders and small file helpers for the project and copy-folder tests.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

#include "lib/ipc.hpp"

// The tests read a result as the front end receives it.
using vuzuv::ipc::svar;

namespace vuzuv::prosjekttest {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
// Its "data" and "kjoring" sub-folders stand in for the user's folders.
struct Tempmappe {
  fs::path sti;
  Tempmappe() {
    std::string mal = (fs::temp_directory_path() / "vuzuv-test-XXXXXX").string();
    sti = ::mkdtemp(mal.data());
    fs::create_directories(sti / "data");
    fs::create_directories(sti / "kjoring");
    fs::permissions(sti / "kjoring", fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("XDG_DATA_HOME", (sti / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (sti / "kjoring").c_str(), 1);
  }
  ~Tempmappe() {
    std::error_code ec;
    fs::remove_all(sti, ec);
  }
  std::string operator/(const std::string& navn) const { return (sti / navn).string(); }
};

inline std::string les(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void skriv(const fs::path& p, const std::string& innhold) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << innhold;
}

}  // namespace vuzuv::prosjekttest
