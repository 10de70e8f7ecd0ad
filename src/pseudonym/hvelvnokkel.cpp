/*
 * Keeps a 32-byte key sealed on disk in the "ror" folder and lists the JSON files beside it.
 * ror_nokkel looks for the sealed key first, then for an unsealed one to take over, and draws a
 * random key when neither gives one. The sealed file is written before the unsealed one is wiped
 * and removed, so a failure on the way leaves the old key where it was.
 */
#include "pseudonym/hvelvnokkel.hpp"
#include "grunn/systemtekst.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "plattform/forsegling.hpp"
#include "plattform/mapper.hpp"
#include "pseudonym/filer.hpp"

namespace vuzuv::pseudonym {

namespace fs = std::filesystem;

namespace {

constexpr const char* beskyttet = ".nokkel.beskyttet";
constexpr const char* gammel = ".nokkel";

// Nothing is answered only when the file is missing. A key that cannot be unsealed or has the
// wrong length is an error, so that ror_nokkel stops instead of making a second key.
Resultat<std::optional<krypto::Hemmelighet>> les_beskyttet(const fs::path& fil) {
  auto bytes = les_hel_fil(fil);
  if (!bytes) return bytes.som_feil();
  if (!*bytes) return std::optional<krypto::Hemmelighet>();
  auto klar = plattform::dpapi_las_opp(**bytes);
  if (!klar) return klar.som_feil();
  if (klar->size() != 32) return Feil{"Hvelvnøkkelen er skadet."};
  return std::optional<krypto::Hemmelighet>(std::move(*klar));
}

}  // namespace

Resultat<fs::path> ror_mappe() {
  const fs::path mappe = plattform::app_datamappe() / "ror";
  std::error_code ec;
  fs::create_directories(mappe, ec);
  if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  return mappe;
}

Resultat<std::vector<std::string>> list_ror() {
  auto mappe = ror_mappe();
  if (!mappe) return mappe.som_feil();
  std::vector<std::string> ut;
  std::error_code ec;
  fs::directory_iterator it(*mappe, ec);
  if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  for (fs::directory_iterator slutt; it != slutt; it.increment(ec)) {
    if (ec) break;
    const std::string navn = it->path().filename().string();
    // "bok.json" is listed as "bok". The size must be above 5, so a file named just ".json" is
    // left out.
    if (navn.size() > 5 && navn.compare(navn.size() - 5, 5, ".json") == 0) ut.push_back(navn.substr(0, navn.size() - 5));
  }
  std::sort(ut.begin(), ut.end());
  return ut;
}

Resultat<krypto::Hemmelighet> ror_nokkel() {
  auto mappe = ror_mappe();
  if (!mappe) return mappe.som_feil();
  const fs::path fil = *mappe / beskyttet;
  auto finnes = les_beskyttet(fil);
  if (!finnes) return finnes.som_feil();
  if (*finnes) return std::move(**finnes);

  // A key left unsealed by an earlier version is taken over.
  krypto::Hemmelighet nokkel;
  auto arv = les_hel_fil(*mappe / gammel);
  // Only a file of exactly 32 bytes is taken over; otherwise nokkel stays empty, which is the sign
  // to draw a new one below.
  if (arv && *arv && (*arv)->size() == 32) nokkel = krypto::Hemmelighet(**arv);
  if (arv && *arv) krypto::tork(**arv);
  if (nokkel.empty()) {
    nokkel = krypto::Hemmelighet(32);
    krypto::tilfeldig(nokkel.data(), 32);
  }
  auto forseglet = plattform::dpapi_beskytt(nokkel);
  if (!forseglet) return forseglet.som_feil();
  if (auto s = skriv_ny_fil(fil, *forseglet); !s) {
    // Another caller sealed the first key meanwhile: theirs is the key.
    auto der = les_beskyttet(fil);
    if (der && *der) return std::move(**der);
    if (!der) return der.som_feil();
    return s.som_feil();
  }
  // Reached only in the call that wrote the sealed file, since a sealed key found at the start
  // returns early.
  if (std::error_code ec; fs::is_regular_file(*mappe / gammel, ec)) {
    // Overwritten in place before it goes, so the old bytes do not stay on disk.
    const int fd = ::open((*mappe / gammel).c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      const std::uint8_t nuller[32] = {};
      // The zeros are flushed before the unlink, or they might never reach the disk.
      if (::write(fd, nuller, sizeof nuller) == static_cast<ssize_t>(sizeof nuller)) ::fsync(fd);
      ::close(fd);
    }
    ::unlink((*mappe / gammel).c_str());
  }
  return nokkel;
}

}  // namespace vuzuv::pseudonym
