#pragma once
// One reading of an image: decoding, the machine's recogniser, the OCR
// program, deskew and the merge of the page reading (see les.cpp).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/resultat.hpp"
#include "plattform/bildekoding.hpp"
#include "plattform/tekstgjenkjenning.hpp"
#include "syn/analyse.hpp"
#include "syn/ansikter.hpp"

namespace vuzuv::syn {

// A failure that ends a reading is answered after these words.
inline constexpr const char* LESEFEIL = "Bildeleseren klarte ikke å lese bildet: ";

// The command's work: Base64 text to an analysis.
// Without `ansikter` the face step is left out: a reading only for its text
// (the copy verifier's) needs no faces, and on a page the step costs more than the OCR.
Resultat<Bildeanalyse> analyser_bilde_arbeid(const std::string& data, bool ansikter = true);
// The reading of these pixels kept from before, or one made now and kept.
Resultat<Bildeanalyse> syn_les_en_gang(std::vector<std::uint8_t> bytes, bool ansikter = true);
// Readings made, and readings answered from those kept, since the process began.
struct Lesetelling {
  std::uint64_t lest = 0, spart = 0;
  std::uint64_t piksler = 0;  // of the images read (not of those spared)
};
Lesetelling syn_lesetelling();
// Runs the reading on a thread of its own.
Resultat<Bildeanalyse> syn_analyser_bilde(std::vector<std::uint8_t> bytes, bool ansikter = true);
Resultat<Bildeanalyse> syn_les(std::string_view bytes, bool andre_runde, bool ansikter = true);
// The machine's recogniser alone, where the OCR program gave no reading (or there is none);
// without a recogniser, or in a deskew's second round, that is a failure, never an empty reading.
Resultat<Bildeanalyse> syn_uten_program(const std::optional<plattform::OcrMotor>& motor, const plattform::Bitmap& full,
                                        const plattform::Bitmap& skalert, bool andre_runde, bool ansikter,
                                        std::optional<std::uint32_t> dpi = std::nullopt);
// The same with the face step already under way.
Resultat<Bildeanalyse> syn_uten_program(const std::optional<plattform::OcrMotor>& motor,
                                        const plattform::Bitmap& skalert, bool andre_runde, Ansiktsjobb& ansiktsjobb);

// The recogniser's answer as OCR lines (slopes, angle, spans); `sprak` beside.
struct Ocrsvar {
  std::vector<Tekstlinje> linjer;
  std::optional<std::string> sprak;
};
Ocrsvar syn_ocr_linjer(const plattform::Gjenkjenning& g, double W, double H, std::optional<std::string> sprak);
Resultat<Ocrsvar> syn_windows_ocr(const plattform::OcrMotor& motor, const plattform::Bitmap& b);
std::optional<std::vector<Tekstlinje>> syn_ocr_hele(const plattform::OcrMotor& motor, const plattform::Bitmap& full,
                                                    const plattform::Bitmap& skalert);

BgrBilde syn_bgr(const plattform::Bitmap& b);

// Deskew: the turned bitmap, the box carried back, and the whole step.
plattform::Bitmap syn_drei(const plattform::Bitmap& b, double alfa);
Boks syn_boks_tilbake(const Boks& b, double theta, double alfa, double W2, double H2, double w, double h);
struct Rettet {
  std::vector<Tekstlinje> linjer;
  std::optional<std::string> sprak;
};
// Builds the reading from the second pass, or none when it is not better.
std::optional<Rettet> syn_rettet_lesing(const std::vector<Tekstlinje>& forste, const Bildeanalyse& andre, double alfa,
                                        double W2, double H2, double w, double h);
std::optional<Rettet> syn_rett_opp(const plattform::Bitmap& b, double alfa, const std::vector<Tekstlinje>& forste);

// The page reading merged into the lines read so far.
std::vector<Tekstlinje> syn_finn_id_dokument(std::vector<Tekstlinje> a, std::vector<Tekstlinje> b,
                                             const std::optional<BgrBilde>& bilde);
bool syn_er_mrz(std::string_view tekst);
bool syn_mork_boks(const std::optional<BgrBilde>& bilde, const Boks& b);
std::string tekst_forenkle(std::string_view tekst);

}  // namespace vuzuv::syn
