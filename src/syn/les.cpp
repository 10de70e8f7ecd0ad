// One reading of an image. The OCR program is the main reader when it is
// present; the machine's recogniser then only reads photos first (their tilt
// and lines pick the deskew and the regions read again), and stands in when
// the program fails. The face step (ansikter.cpp) finishes every first reading.
#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "grunn/base64.hpp"
#include "grunn/krypto.hpp"
#include "syn/ansikter.hpp"
#include "syn/lesing.hpp"
#include "tesseract/tesseract.hpp"

namespace vuzuv::syn {

namespace {

std::optional<std::uint32_t> dpi_av(const std::optional<double>& x) {
  if (!x || !std::isfinite(*x)) return std::nullopt;
  const double r = std::round(*x);
  const std::uint32_t d = r <= 0 ? 0 : r >= 4294967295.0 ? 4294967295u : static_cast<std::uint32_t>(r);
  if (d == 0 || d == 72 || d == 96) return std::nullopt;
  return d;
}

// Regions of the page read again on their crops, merged into B.
void les_omrader(std::vector<Tekstlinje>& B, const std::string& side, const std::vector<Pikselomrade>& omrader,
                 std::optional<std::uint32_t> dpi, bool tall, double W, double H) {
  for (const Pikselomrade& o : omrader) {
    auto utsnitt = plattform::bilde_utsnitt_png(side, o.x, o.y, o.bredde, o.hoyde);
    if (!utsnitt) continue;
    auto linjer = tesseract::tesseract_les(*utsnitt, o.bredde, o.hoyde, dpi, false, 7);
    if (!linjer) continue;
    std::vector<Tekstlinje> beholdt;
    for (auto& l : *linjer)
      if (tall ? sifre(l.tekst) >= o.sifre + 3 : alfanumeriske(l.tekst) >= 4) beholdt.push_back(std::move(l));
    if (!beholdt.empty()) B = syn_flett_inn(std::move(B), std::move(beholdt), o, W, H);
  }
}

}  // namespace

BgrBilde syn_bgr(const plattform::Bitmap& b) {
  BgrBilde ut;
  ut.bredde = b.bredde;
  ut.hoyde = b.hoyde;
  const std::size_t n = b.bgra.size();
  const std::size_t s = n / std::max<std::size_t>(b.hoyde, 1);
  if (s < std::size_t(b.bredde) * 4) return ut;
  ut.data.reserve(std::size_t(b.bredde) * b.hoyde * 3);
  for (std::size_t r = 0; (r + 1) * s <= n; ++r)
    for (std::size_t x = 0; x < b.bredde; ++x) {
      const std::uint8_t* p = &b.bgra[r * s + x * 4];
      ut.data.insert(ut.data.end(), p, p + 3);
    }
  return ut;
}

Resultat<Bildeanalyse> syn_les(std::string_view bytes, bool andre_runde, bool ansikter) {
  const auto motor = plattform::OcrMotor::lag();
  const bool program = tesseract::tesseract_sted().has_value();
  if (!motor && !program) return Bildeanalyse{{}, {}, false, std::nullopt};

  auto dekodet = plattform::bilde_dekod(bytes);
  if (!dekodet) return dekodet.som_feil();
  const plattform::Bitmap& full = dekodet->bilde;
  const double W = full.bredde, H = full.hoyde;
  const double M = plattform::OcrMotor::maks_dimensjon();
  const double u = std::min(M / std::max<double>(std::max(full.bredde, full.hoyde), 1), 1.0);
  const plattform::Bitmap skalert =
      u < 1 ? plattform::bilde_skaler(full, std::max(1u, til_u32(W * u)), std::max(1u, til_u32(H * u))) : full;

  const auto dpi = dpi_av(dekodet->dpi_x);
  Ansiktsjobb ansiktsjobb(full, ansikter && !andre_runde, dpi);
  if (program) {
    const bool jpeg = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                      static_cast<unsigned char>(bytes[1]) == 0xD8;
    const bool windows_forst = andre_runde || (!dpi && jpeg);
    std::vector<Tekstlinje> B;
    bool terskel = false;
    if (windows_forst) {
      terskel = std::min(W, H) >= 1500;
      if (motor) B = syn_ocr_hele(*motor, full, skalert).value_or(std::vector<Tekstlinje>{});
      if (!andre_runde && B.size() > 2) {
        double alfa = 0;
        for (const auto& l : B)
          if (l.vinkel != 0) {
            alfa = l.vinkel;
            break;
          }
        if (std::abs(alfa) >= 3.0)
          if (auto r = syn_rett_opp(full, alfa, B))
            return ansiktsjobb.fullfor(std::move(r->linjer), std::move(r->sprak));
      }
    }
    if (auto side = plattform::bilde_png(full)) {
      if (B.size() >= 8) {
        les_omrader(B, *side, syn_linjeomrader(B, W, H), dpi, false, W, H);
        les_omrader(B, *side, syn_tallomrader(B, W, H), dpi, true, W, H);
      }
      if (auto A = tesseract::tesseract_les(*side, W, H, dpi, terskel, 3)) {
        if (terskel) {
          std::vector<Tekstlinje> alle = *A;
          alle.insert(alle.end(), B.begin(), B.end());
          auto omrade = syn_tekstomrade(alle, W, H);
          const bool midt = !omrade && A->size() >= 15;
          if (midt) omrade = Pikselomrade{til_u32(0.1 * W), til_u32(0.15 * H), til_u32(0.8 * W), til_u32(0.7 * H), 0};
          if (omrade)
            if (auto utsnitt = plattform::bilde_utsnitt_png(*side, omrade->x, omrade->y, omrade->bredde, omrade->hoyde))
              if (auto ekstra = tesseract::tesseract_les(*utsnitt, omrade->bredde, omrade->hoyde, dpi, false, 6))
                *A = syn_flett_inn(std::move(*A), midt ? syn_tallbelte(*ekstra) : std::move(*ekstra), *omrade, W, H);
        }
        std::optional<BgrBilde> bgr = syn_bgr(full);
        if (bgr->data.empty()) bgr.reset();
        auto linjer = syn_finn_id_dokument(std::move(*A), std::move(B), bgr);
        if (andre_runde) return Bildeanalyse{std::move(linjer), {}, true, "nor/Tesseract"};
        return ansiktsjobb.fullfor(std::move(linjer), "nor/Tesseract");
      }
    }
  }

  return syn_uten_program(motor, skalert, andre_runde, ansiktsjobb);
}

Resultat<Bildeanalyse> syn_uten_program(const std::optional<plattform::OcrMotor>& motor, const plattform::Bitmap& full,
                                        const plattform::Bitmap& skalert, bool andre_runde, bool ansikter,
                                        std::optional<std::uint32_t> dpi) {
  Ansiktsjobb ansiktsjobb(full, ansikter && !andre_runde, dpi);
  return syn_uten_program(motor, skalert, andre_runde, ansiktsjobb);
}

Resultat<Bildeanalyse> syn_uten_program(const std::optional<plattform::OcrMotor>& motor,
                                        const plattform::Bitmap& skalert, bool andre_runde, Ansiktsjobb& ansiktsjobb) {
  // Here the OCR program, when there is one, gave no reading. An empty answer would say
  // the picture holds no text, and its copy would pass the verifier with every value in it.
  if (andre_runde || !motor) return Feil{std::string(LESEFEIL) + "leseprogrammet ga ikke noe svar."};
  auto r = syn_windows_ocr(*motor, skalert);
  if (!r) return Feil{LESEFEIL + r.feil()};
  return ansiktsjobb.fullfor(std::move(r->linjer), std::move(r->sprak));
}

Resultat<Bildeanalyse> syn_analyser_bilde(std::vector<std::uint8_t> bytes, bool ansikter) {
  std::optional<Resultat<Bildeanalyse>> svar;
  bool unormal = false;
  std::thread trad([&, data = std::move(bytes)] {
    try {
      svar.emplace(syn_les(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), false, ansikter));
    } catch (...) {
      unormal = true;
    }
  });
  trad.join();
  if (unormal || !svar) return Feil{"Bildelesingen stoppet uventet."};
  return std::move(*svar);
}

namespace {

// Readings by a digest of the pixels and of what else the reading depends on
// (the stated resolution, whether it is read as a photo): the scan, the copy makers
// and the verifier often send the same picture, not always in the same bytes,
// and a reading of the same pixels is the same reading. A reading with faces
// also answers one for text alone (the face step changes no text). A reading
// asked while the same one runs waits for it. Only answers are kept.
using Lesning = std::shared_future<Resultat<Bildeanalyse>>;
constexpr std::size_t LESNINGER_MAKS = 256;
std::mutex lesninger_laas;
std::map<std::string, Lesning> lesninger;
std::list<std::string> lesningsrekke;  // oldest first
Lesetelling telling;

std::string pikselnokkel(const plattform::Dekodet& d, bool jpeg) {
  // JPEG without a stated resolution is read as a photo (see syn_les), the rest as a page.
  const bool som_foto = jpeg && !dpi_av(d.dpi_x);
  krypto::Sha256Strom h;
  const std::string hode = std::to_string(d.bilde.bredde) + "x" + std::to_string(d.bilde.hoyde) + "/" +
                           std::to_string(dpi_av(d.dpi_x).value_or(0)) + (som_foto ? "/foto" : "/side");
  h.legg_til(krypto::som_bytes(hode));
  h.legg_til({d.bilde.bgra.data(), d.bilde.bgra.size()});
  const auto sum = h.ferdig();
  static constexpr char HEX[] = "0123456789abcdef";
  std::string ut;
  for (std::uint8_t b : sum) ut += {HEX[b >> 4], HEX[b & 15]};
  return ut;
}

// The count for tests and benches: written to the file VUZUV_LESETELLING names after each reading.
void skriv_telling(const Lesetelling& t) {
  const char* fil = std::getenv("VUZUV_LESETELLING");
  if (fil == nullptr || *fil == '\0') return;
  std::ofstream(fil, std::ios::trunc) << "{\"lest\":" << t.lest << ",\"spart\":" << t.spart
                                      << ",\"megapiksler\":" << (t.piksler + 500000) / 1000000 << "}\n";
}

void glem(const std::string& nokkel) {
  std::lock_guard l(lesninger_laas);
  lesninger.erase(nokkel);
  lesningsrekke.remove(nokkel);
}

}  // namespace

Lesetelling syn_lesetelling() {
  std::lock_guard l(lesninger_laas);
  return telling;
}

Resultat<Bildeanalyse> syn_les_en_gang(std::vector<std::uint8_t> bytes, bool ansikter) {
  const std::string_view visning(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::string nokkel;
  std::uint64_t piksler = 0;
  {
    auto dekodet = plattform::bilde_dekod(visning);
    // A picture that does not open is answered by the reading itself, with its reason.
    if (!dekodet) return syn_analyser_bilde(std::move(bytes), ansikter);
    nokkel = pikselnokkel(*dekodet, bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8);
    piksler = std::uint64_t(dekodet->bilde.bredde) * dekodet->bilde.hoyde;
  }
  const std::string egen = nokkel + (ansikter ? "+a" : "");
  std::promise<Resultat<Bildeanalyse>> lover;
  std::unique_lock l(lesninger_laas);
  auto felles = lesninger.find(nokkel + "+a");
  if (felles == lesninger.end() && !ansikter) felles = lesninger.find(nokkel);
  if (felles != lesninger.end()) {
    ++telling.spart;
    skriv_telling(telling);
    const Lesning lesning = felles->second;
    l.unlock();
    return lesning.get();
  }
  ++telling.lest;
  telling.piksler += piksler;
  skriv_telling(telling);
  lesninger.emplace(egen, lover.get_future().share());
  lesningsrekke.push_back(egen);
  if (lesningsrekke.size() > LESNINGER_MAKS) {
    lesninger.erase(lesningsrekke.front());
    lesningsrekke.pop_front();
  }
  l.unlock();
  // Those waiting for this reading get its answer whatever happens to it.
  Resultat<Bildeanalyse> svar = Feil{"Bildelesingen stoppet uventet."};
  try {
    svar = syn_analyser_bilde(std::move(bytes), ansikter);
  } catch (const std::exception& e) {
    svar = Feil{std::string("Bildelesingen stoppet uventet: ") + e.what()};
  }
  lover.set_value(svar);
  if (!svar) glem(egen);
  return svar;
}

Resultat<Bildeanalyse> analyser_bilde_arbeid(const std::string& data, bool ansikter) {
  auto bytes = base64::les(data);
  if (!bytes) return bytes.som_feil();
  return syn_les_en_gang(std::move(*bytes), ansikter);
}

}  // namespace vuzuv::syn
