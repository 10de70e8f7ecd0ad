#pragma once
// A folder of the test alone (mode 0700), removed with its contents.
#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace testhjelp {

class Tempmappe {
 public:
  Tempmappe() {
    char mal[] = "/tmp/vuzuv-test-XXXXXX";
    rot_ = ::mkdtemp(mal);
  }
  ~Tempmappe() {
    std::error_code ec;
    std::filesystem::remove_all(rot_, ec);
  }
  Tempmappe(const Tempmappe&) = delete;
  Tempmappe& operator=(const Tempmappe&) = delete;
  const std::filesystem::path& rot() const { return rot_; }
  std::filesystem::path operator/(const std::filesystem::path& p) const { return rot_ / p; }

 private:
  std::filesystem::path rot_;
};

}  // namespace testhjelp
