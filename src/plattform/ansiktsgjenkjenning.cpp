/*
 * Finds faces in grey images with an OpenCV cascade, makes such images from colour bitmaps, and
 * counts the cores the caller may run on. The cascade's XML is loaded once per process; stottet
 * tells whether that worked, and lag builds a detector from the same text. finn searches a
 * shrunken copy of large images and scales the boxes back to the caller's pixels.
 */
#include "plattform/ansiktsgjenkjenning.hpp"
#include "plattform/lesefremdrift.hpp"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace vuzuv::plattform {

namespace {

const char* const KASKADE = "/usr/share/opencv4/lbpcascades/lbpcascade_frontalface_improved.xml";
constexpr std::uint32_t STORSTE_SIDE = 1000;

// The cascade's XML, read once; each detector parses its own classifier from it.
const std::optional<std::string>& kaskade_xml() {
  // A failure is remembered too: a cascade file installed later is not seen until the process
  // starts again.
  static std::optional<std::string> xml;
  static std::once_flag en;
  std::call_once(en, [] {
    // Our threads share out the work; OpenCV's own pool would only compete.
    opencv_forbered();
    std::ifstream f(KASKADE, std::ios::binary);
    if (!f) return;
    std::stringstream s;
    s << f.rdbuf();
    // A trial parse: the text is kept only if it loads, so a damaged file counts as no support.
    cv::CascadeClassifier k;
    try {
      cv::FileStorage fs(s.str(), cv::FileStorage::READ | cv::FileStorage::MEMORY);
      if (k.read(fs.getFirstTopLevelNode())) xml = s.str();
    } catch (const cv::Exception&) {
    }
  });
  return xml;
}

}  // namespace

struct Ansiktsdetektor::Indre {
  cv::CascadeClassifier kaskade;
};

Graabilde bilde_graa(const Bitmap& b) {
  Graabilde g;
  g.bredde = b.bredde;
  g.hoyde = b.hoyde;
  g.steg = b.bredde;
  if (b.bredde == 0 || b.hoyde == 0) return g;
  g.data.resize(std::size_t(b.bredde) * b.hoyde);
  const cv::Mat inn(static_cast<int>(b.hoyde), static_cast<int>(b.bredde), CV_8UC4, const_cast<std::uint8_t*>(b.bgra.data()));
  // Wraps g.data without copying. Size and type must match what cvtColor produces, or OpenCV would
  // allocate a new buffer and leave g.data unfilled.
  cv::Mat ut(static_cast<int>(b.hoyde), static_cast<int>(b.bredde), CV_8UC1, g.data.data());
  cv::cvtColor(inn, ut, cv::COLOR_BGRA2GRAY);
  return g;
}

Resultat<bool> Ansiktsdetektor::stottet() { return kaskade_xml().has_value(); }

Resultat<Ansiktsdetektor> Ansiktsdetektor::lag() {
  const auto& xml = kaskade_xml();
  if (!xml) return Feil{"ansiktsgjenkjenneren finnes ikke på denne maskinen"};
  Ansiktsdetektor d;
  d.indre_ = std::make_shared<Indre>();
  try {
    cv::FileStorage fs(*xml, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    if (!d.indre_->kaskade.read(fs.getFirstTopLevelNode())) return Feil{"ansiktsgjenkjenneren lar seg ikke laste"};
  } catch (const cv::Exception& e) {
    return Feil{std::string("ansiktsgjenkjenneren lar seg ikke laste: ") + e.what()};
  }
  return d;
}

Resultat<std::vector<Ansiktsboks>> Ansiktsdetektor::finn(const std::uint8_t* piksler, std::uint32_t bredde,
                                                        std::uint32_t hoyde, std::size_t steg) const {
  std::vector<Ansiktsboks> ut;
  if (bredde == 0 || hoyde == 0) return ut;
  // Rows may be padded, so steg can exceed bredde but never be less.
  if (piksler == nullptr || steg < bredde) return Feil{"ugyldig bilde for ansiktsgjenkjenning"};
  try {
    const cv::Mat inn(static_cast<int>(hoyde), static_cast<int>(bredde), CV_8UC1, const_cast<std::uint8_t*>(piksler), steg);
    cv::Mat lest = inn;
    double f = 1;
    if (std::max(bredde, hoyde) > STORSTE_SIDE) {
      // An image of 4000 by 3000 gives f = 0.25 and is searched at 1000 by 750. The smallest face
      // sought, 64 pixels there, is then 256 in the original.
      f = double(STORSTE_SIDE) / std::max(bredde, hoyde);
      cv::resize(inn, lest, cv::Size(std::max(1, int(std::lround(bredde * f))), std::max(1, int(std::lround(hoyde * f)))), 0,
                 0, cv::INTER_AREA);
    }
    std::vector<cv::Rect> funn;
    les_videre();
    indre_->kaskade.detectMultiScale(lest, funn, 1.3, 8, 0, cv::Size(64, 64));
    les_videre();
    for (const cv::Rect& r : funn) {
      auto tilbake = [f](int v) { return static_cast<std::uint32_t>(std::lround(std::max(0, v) / f)); };
      Ansiktsboks b{tilbake(r.x), tilbake(r.y), tilbake(r.width), tilbake(r.height)};
      // Scaling back and rounding can push a box past the edge. With width 1000, x 950 and box
      // width 80, the width is cut to 50.
      b.bredde = std::min(b.bredde, bredde - std::min(b.x, bredde));
      b.hoyde = std::min(b.hoyde, hoyde - std::min(b.y, hoyde));
      ut.push_back(b);
    }
  } catch (const cv::Exception& e) {
    return Feil{std::string("ansiktsgjenkjenningen feilet: ") + e.what()};
  }
  return ut;
}

// Counts the calling thread's affinity mask, so a process bound to two cores gets 2 on a larger
// machine. None means the count could not be had.
std::optional<unsigned> tilgjengelige_kjerner() {
  cpu_set_t sett;
  CPU_ZERO(&sett);
  if (sched_getaffinity(0, sizeof sett, &sett) != 0) return std::nullopt;
  const int n = CPU_COUNT(&sett);
  return n > 0 ? std::optional<unsigned>(unsigned(n)) : std::nullopt;
}

}  // namespace vuzuv::plattform
