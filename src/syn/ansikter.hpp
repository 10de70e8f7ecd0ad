#pragma once
// The face step that ends every first reading: the machine's face detector on
// the whole picture and on enlarged crops of overlapping regions, then the
// ONNX detectors; a face overlapping one already listed is dropped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ansikt/ansikt.hpp"
#include "grunn/resultat.hpp"
#include "plattform/ansiktsgjenkjenning.hpp"
#include "plattform/bildekoding.hpp"
#include "syn/analyse.hpp"

namespace vuzuv::syn {

// A face on a crop, in pixels of the whole picture, origin top-left.
struct Pikselboks {
  double venstre = 0, topp = 0, bredde = 0, hoyde = 0;
};

// Finds faces on gray pixels; each region thread makes its own.
class Ansiktsfinner {
 public:
  virtual ~Ansiktsfinner() = default;
  virtual Resultat<std::vector<plattform::Ansiktsboks>> finn(const std::uint8_t* piksler, std::uint32_t bredde,
                                                             std::uint32_t hoyde, std::size_t steg) = 0;
};
using Finnerlager = std::function<Resultat<std::unique_ptr<Ansiktsfinner>>()>;
// The machine's face detector.
Resultat<std::unique_ptr<Ansiktsfinner>> maskinens_finner();

// The faces of this picture: the machine's detector on the whole and on its regions, then the ONNX detectors.
Resultat<std::vector<Boks>> syn_ansikter(const plattform::Bitmap& full,
                                         std::optional<std::uint32_t> dpi = std::nullopt);
// The face step beside the text reading, which it needs nothing of: started at once (when faces are
// searched), so the OCR program and the face search share the cores; `fullfor` waits for it.
class Ansiktsjobb {
 public:
  Ansiktsjobb(const plattform::Bitmap& full, bool ansikter, std::optional<std::uint32_t> dpi);
  Resultat<Bildeanalyse> fullfor(std::vector<Tekstlinje> linjer, std::optional<std::string> sprak);

 private:
  std::future<Resultat<std::vector<Boks>>> jobb_;
};
Resultat<Bildeanalyse> syn_fullfor(const plattform::Bitmap& full, std::vector<Tekstlinje> linjer,
                                   std::optional<std::string> sprak, bool ansikter = true,
                                   std::optional<std::uint32_t> dpi = std::nullopt);
void syn_legg_til_ansikt(std::vector<Boks>& ansikter, const Boks& b);
Resultat<std::vector<Pikselboks>> syn_ansikter_per_omrade(const plattform::Graabilde& g,
                                                          std::optional<std::uint32_t> dpi = std::nullopt);
Resultat<std::vector<Pikselboks>> syn_ansikter_i_deler(unsigned trader, const std::vector<ansikt::Omrade>& omrader,
                                                       const std::uint8_t* piksler, std::size_t steg, std::uint32_t Wg,
                                                       std::uint32_t Hg, const Finnerlager& lag = maskinens_finner);
Resultat<std::vector<Pikselboks>> syn_ansikter_utsnitt(Ansiktsfinner& finner, const std::uint8_t* piksler,
                                                       std::size_t steg, std::uint32_t Wg, std::uint32_t Hg,
                                                       const ansikt::Omrade& omrade);
// Grey pixels (rows `steg` apart) of one shade but for noise: a region not worth a search.
bool syn_ensartet(const std::uint8_t* piksler, std::size_t steg, std::uint32_t bredde, std::uint32_t hoyde);
// The enlargement of a crop C × D: at most six-fold, never shrunk.
double syn_forstorrelse(std::uint32_t C, std::uint32_t D);

}  // namespace vuzuv::syn
