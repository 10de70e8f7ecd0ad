#pragma once
// A test's fixture read whole.
#include <fstream>
#include <sstream>
#include <string>

namespace testhjelp {

inline std::string les_fil(const std::string& sti) {
  std::ifstream f(sti, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace testhjelp
