#pragma once
// The generated test models (tests/data/setning/lag_modell.py), written once
// per test process into a folder of its own, and model folders made of them.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "setningsmodell/modell.hpp"

namespace vuzuv::setningsprove {

namespace fs = std::filesystem;

inline const fs::path BYGG = BYGGMAPPE;

inline std::string les(const fs::path& fil) {
  std::ifstream inn(fil, std::ios::binary);
  std::ostringstream ss;
  ss << inn.rdbuf();
  return ss.str();
}

inline const fs::path& modeller() {
  static const fs::path mappe = fs::temp_directory_path() / ("vuzuv-setning-" + std::to_string(::getpid()));
  static std::once_flag en;
  // The folder goes when the process ends.
  static const struct Rydd {
    ~Rydd() {
      std::error_code ec;
      fs::remove_all(mappe, ec);
    }
  } rydd;
  std::call_once(en, [] {
    fs::remove_all(mappe);
    const std::string kommando = "/usr/bin/python3 '" + std::string(TEST_DATA) + "/setning/lag_modell.py' '" +
                                 mappe.string() + "'";
    if (std::system(kommando.c_str()) != 0) throw std::runtime_error("lag_modell.py feilet");
  });
  return mappe;
}

inline const nlohmann::json& forventet() {
  static const nlohmann::json j = nlohmann::json::parse(les(modeller() / "forventet.json"));
  return j;
}

// A model folder with the named generated model as the encoder file.
inline fs::path modellmappe(const std::string& modell, const std::string& navn) {
  const fs::path m = modeller() / "mapper" / navn;
  fs::remove_all(m);
  fs::create_directories(m);
  fs::copy_file(modell.starts_with("/") ? fs::path(modell) : modeller() / modell, m / setningsmodell::MODELLFIL);
  fs::copy_file(modeller() / "tokenizer.json", m / setningsmodell::ORDBOKFIL);
  return m;
}

// The test head (weights from forventet.json) keyed by the file's hash.
inline setningsmodell::Hode hode_for(const fs::path& onnx) {
  setningsmodell::Hode h{};
  auto sha = setningsmodell::fil_sha256(onnx);
  if (sha) h.modell_sha256 = *sha;
  const auto& v = forventet()["vekter"];
  for (std::size_t i = 0; i < setningsmodell::VEKTORBREDDE; ++i) h.vekter[i] = v[i].get<double>();
  h.skjaering = forventet()["skjaering"].get<double>();
  return h;
}

inline Resultat<setningsmodell::Modellhandtak> last(const fs::path& mappe) {
  const setningsmodell::Hode h = hode_for(mappe / setningsmodell::MODELLFIL);
  return setningsmodell::setningsmodell_last(mappe, BYGG, std::span(&h, 1));
}

}  // namespace vuzuv::setningsprove
