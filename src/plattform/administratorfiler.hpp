#pragma once
// Files the administrator lays on the machine for every user (the policy and
// the IT key package under /etc/vuzuv). Such a file steers other users' runs,
// so it is trusted only when no one but root can have written or swapped it.
#include <cstddef>
#include <string>

namespace vuzuv::plattform {

struct Administratorfil {
  enum class Utfall {
    lest,     // `tekst` holds the file
    mangler,  // the file or a folder above it does not exist
    usikker,  // a link on the way, or a folder or the file that others than root may change
    feil,     // `feil` holds the errno (EFBIG above the cap, EISDIR for a folder)
  };
  Utfall utfall = Utfall::mangler;
  std::string tekst;
  int feil = 0;
};

// Reads the absolute path `sti`. Every folder from "/" down is entered with
// openat and O_NOFOLLOW and must be owned by root and writable by no one else,
// except a sticky folder of root's (others may add names there, never move
// root's). The file is opened the same way and must be root's, writable by no
// one else, regular and at most `maks` bytes.
Administratorfil les_administratorfil(const std::string& sti, std::size_t maks);

}  // namespace vuzuv::plattform
