#pragma once
// The sentence encoder: the model folder found once at start-up, the model
// loaded once into a shared slot, and the logits of many sentences scored on
// threads of their own, in order.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/resultat.hpp"
#include "setningsmodell/hode.hpp"
#include "setningsmodell/ordbok.hpp"
#include "setningsmodell/ort.hpp"

namespace vuzuv::setningsmodell {

inline constexpr const char* MODELLFIL = "norbert3-small.onnx";
inline constexpr const char* ORDBOKFIL = "tokenizer.json";
inline constexpr const char* INGEN_MODELL = "Setningsmodellen er ikke med i denne utgaven.";
inline constexpr const char* STOPPET = "setningsmodellen stoppet";
inline constexpr const char* FORGIFTET = "poisoned lock: another task failed inside";

struct Setningsmodell {
  Ordbok ordbok;
  Hode hode{};
  std::unique_ptr<ort::Okt> okt;
};
using Modellhandtak = std::shared_ptr<const Setningsmodell>;

// Where the model lies, the resource folder the runtime library is looked for
// under, and the heads it may be served with.
struct Modellsted {
  std::filesystem::path mappe, rot;
  std::span<const Hode> hoder;
};

// True when both files are regular files in the folder.
bool setningsmodell_mappe_ok(const std::filesystem::path& mappe);
// The first of engine/setning, bundled/engine/setning, resources/engine/setning under the resource folder.
std::optional<std::filesystem::path> setningsmodell_finn(const std::filesystem::path& rot);
// Start-up: fills the process's one-time cell; later calls keep the first
// search. A test program may give heads of its own (they must outlive the process).
void setningsmodell_finn_mappe(const std::filesystem::path& rot, std::span<const Hode> hoder = innebygde_hoder());
// True when the start-up search found a folder.
bool setningsmodell_funnet();

// The runtime library's absolute paths under the resource folder, in search order.
std::vector<std::filesystem::path> kjoretid_kandidater(const std::filesystem::path& rot);

// The vocabulary, the head trained for this model file, and the planned encoder.
Resultat<Modellhandtak> setningsmodell_last(const std::filesystem::path& mappe, const std::filesystem::path& rot,
                                            std::span<const Hode> hoder);

// The mean of the encoder's T rows of 384 floats.
Resultat<std::vector<float>> setningsmodell_vektor(const Setningsmodell& m, std::string_view tekst);
Resultat<std::vector<float>> setningsmodell_vektor_av_ider(const Setningsmodell& m, std::span<const std::int64_t> ider);
// The head over a vector; a logit that is not a finite number is an error.
Resultat<double> setningsmodell_logit(const Hode& hode, std::span<const float> vektor);
Resultat<double> setningsmodell_poeng_en(const Setningsmodell& m, std::string_view tekst);
// The texts of one chunk in order; the first failing text's error.
Resultat<std::vector<double>> setningsmodell_poeng_bit(const Setningsmodell& m, std::span<const std::string> tekster);

struct Deling {
  std::size_t traader = 1, bit = 1, biter = 0;
};
// Threads and chunks for n texts on c cores: at most half the cores, 8, and n.
Deling setningsmodell_traader(std::size_t n, std::size_t c);

using Bitpoeng = std::function<Resultat<std::vector<double>>(std::span<const std::string>)>;
// The chunks scored on one thread each, joined in order: the first chunk's
// error wins, a thread that throws gives "setningsmodellen stoppet"; never a
// partial list.
Resultat<std::vector<double>> setningsmodell_poeng_alle(std::span<const std::string> tekster, std::size_t kjerner,
                                                        const Bitpoeng& bit);
Resultat<std::vector<double>> setningsmodell_poeng_alle(const Setningsmodell& m, std::span<const std::string> tekster);

// The model's slot: loaded once under its lock by the first request; a failed
// load leaves it empty, a load that throws leaves it poisoned.
class Modellplass {
 public:
  using Laster = std::function<Resultat<Modellhandtak>()>;
  Resultat<Modellhandtak> hent(const Laster& last);

 private:
  std::mutex laas_;
  bool forgiftet_ = false;
  Modellhandtak modell_;
};

// The process's model, from the folder the start-up search found.
Resultat<Modellhandtak> setningsmodell_hent();
// The blocking work of `setning_poeng`.
Resultat<std::vector<double>> setning_poeng_arbeid(const std::vector<std::string>& setninger);

}  // namespace vuzuv::setningsmodell
