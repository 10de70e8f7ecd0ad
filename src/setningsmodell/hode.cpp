/*
 * Computes a model file's SHA-256 and finds the head whose stored hash equals it; no heads are
 * built in.
 */
#include "setningsmodell/hode.hpp"
#include "grunn/systemtekst.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace vuzuv::setningsmodell {

std::span<const Hode> innebygde_hoder() { return {}; }

Resultat<krypto::Sha256> fil_sha256(const std::filesystem::path& fil) {
  std::ifstream inn(fil, std::ios::binary);
  if (!inn) return Feil{systemtekst(errno)};
  krypto::Sha256Strom sha;
  std::vector<char> blokk(1 << 20);
  while (inn) {
    inn.read(blokk.data(), static_cast<std::streamsize>(blokk.size()));
    // The last read usually falls short and sets the fail bit, yet gcount still tells how many
    // bytes to hash.
    const auto n = static_cast<std::size_t>(inn.gcount());
    sha.legg_til({reinterpret_cast<const std::uint8_t*>(blokk.data()), n});
  }
  if (inn.bad()) return Feil{systemtekst(errno)};
  return sha.ferdig();
}

const Hode* hode_for(std::span<const Hode> hoder, const krypto::Sha256& sha) {
  // The pointer returned points into hoder and is valid only as long as that storage.
  for (const auto& h : hoder)
    if (h.modell_sha256 == sha) return &h;
  return nullptr;
}

}  // namespace vuzuv::setningsmodell
