#pragma once
// The linear heads that turn a sentence vector into a logit. A head is
// trained for one encoder file and is worth nothing with another, so each is
// keyed by the SHA-256 of the .onnx file it was trained for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "grunn/krypto.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::setningsmodell {

inline constexpr std::size_t VEKTORBREDDE = 384;

struct Hode {
  krypto::Sha256 modell_sha256;
  std::array<double, VEKTORBREDDE> vekter;
  double skjaering;
};

// The heads this program ships: none, since no encoder ships to train one for.
std::span<const Hode> innebygde_hoder();

// The file's SHA-256, read a block at a time.
Resultat<krypto::Sha256> fil_sha256(const std::filesystem::path& fil);

const Hode* hode_for(std::span<const Hode> hoder, const krypto::Sha256& sha);

}  // namespace vuzuv::setningsmodell
