#pragma once
// Faces found by the two ONNX detectors beside the program (engine/ansikt):
// YuNet finds them, RFB-640 only confirms YuNet's weaker finds. Both run on
// the whole picture and on overlapping square regions shared out over
// worker threads, so small faces in large pictures are found too.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "grunn/resultat.hpp"

namespace vuzuv::ansikt {

// Pixels of the analysed picture, origin top-left.
struct Ansiktstreff {
  double x = 0, y = 0, bredde = 0, hoyde = 0;
  float poeng = 0;
};

// Fractions of the picture's width and height, origin top-left.
struct Omrade {
  double x = 0, y = 0, bredde = 0, hoyde = 0;
};

// One output of a run: its floats, or none when it is not a float tensor.
using Utgang = std::optional<std::vector<float>>;

// An ONNX model with its input fixed to [1, 3, rader, 640] floats. It keeps
// the file's bytes and a pool of planned networks: one network serves one
// run at a time, so runs at once each take their own.
class Modell {
 public:
  static Resultat<std::shared_ptr<Modell>> last(const std::filesystem::path& fil, int rader);
  int rader() const { return rader_; }
  // Outputs in the order the graph declares them; none when the run fails.
  std::optional<std::vector<Utgang>> kjor(const std::vector<float>& lerret) const;
  ~Modell();

 private:
  struct Pool;
  Modell() = default;
  std::string bytes_;
  std::vector<std::string> utganger_;
  int rader_ = 0;
  std::unique_ptr<Pool> pool_;
};

struct Ansiktsmodeller {
  std::shared_ptr<const Modell> yunet, rfb;  // rfb only with yunet
};

inline constexpr const char* YUNET_FIL = "face_detection_yunet_2023mar.onnx";
inline constexpr const char* RFB_FIL = "version-RFB-640.onnx";

// The first of engine/ansikt, bundled/engine/ansikt, resources/engine/ansikt
// under the resource folder that holds YuNet as a regular file.
std::optional<std::filesystem::path> ansikt_finn_mappe(const std::filesystem::path& ressursmappe);
// The models of one folder; a missing or damaged file leaves its model out.
Ansiktsmodeller ansikt_last_fra(const std::filesystem::path& mappe);
// Set-up: fills the process's models once; later calls keep the first.
void ansikt_last_modeller(const std::filesystem::path& ressursmappe);
// The process's models; none until set.
const Ansiktsmodeller* ansikt_modeller();

// The regions of a picture. A page stating a resolution under 300 dpi (`dpi`) is
// planned as at 300: its squares cover the inches they cover on that page at
// 300 dpi, so a page drawn at 200 is searched as thoroughly as it was doubled.
std::vector<Omrade> ansikt_omrader(std::uint32_t bredde, std::uint32_t hoyde,
                                   std::optional<std::uint32_t> dpi = std::nullopt);

// Threads a pass uses: the processors we may run on, at most 8; 2 when unknown.
unsigned ansikt_tradantall();

// Faces of a BGR picture (rows without gaps), highest score first. Nothing
// without YuNet, for an empty picture or a buffer shorter than w × h × 3.
std::vector<Ansiktstreff> ansikt_finn(std::span<const std::uint8_t> bgr, std::uint32_t bredde, std::uint32_t hoyde,
                                      const std::vector<Omrade>& omrader);
std::vector<Ansiktstreff> ansikt_finn(const Ansiktsmodeller& m, std::span<const std::uint8_t> bgr, std::uint32_t bredde,
                                      std::uint32_t hoyde, const std::vector<Omrade>& omrader, unsigned trader);

// The steps, for the tests.
std::vector<float> ansikt_skaler(std::span<const std::uint8_t> bgr, std::uint32_t bredde, std::uint32_t hoyde,
                                 std::uint32_t ny_bredde, std::uint32_t ny_hoyde);
std::vector<Ansiktstreff> ansikt_yunet_kjor(const Modell& m, std::span<const std::uint8_t> bgr, std::uint32_t bredde,
                                            std::uint32_t hoyde, float terskel);
std::vector<Ansiktstreff> ansikt_rfb_kjor(const Modell& m, std::span<const std::uint8_t> bgr, std::uint32_t bredde,
                                          std::uint32_t hoyde, float terskel);
double ansikt_iou(const Ansiktstreff& a, const Ansiktstreff& b);
std::vector<Ansiktstreff> ansikt_fjern_doble(std::vector<Ansiktstreff> treff, double grense);
std::vector<Ansiktstreff> ansikt_sil(const std::vector<Ansiktstreff>& yunet, const std::vector<Ansiktstreff>& bekreftelse);
// One model over the regions on `trader` workers: worker 0's finds first.
enum class Modellpass { YuNet, Rfb };
std::vector<Ansiktstreff> ansikt_i_omrader(Modellpass pass, const Modell& m, std::span<const std::uint8_t> bgr,
                                           std::uint32_t bredde, std::uint32_t hoyde, const std::vector<Omrade>& omrader,
                                           unsigned trader);

}  // namespace vuzuv::ansikt
