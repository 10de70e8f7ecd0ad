// Several pictures read at once through the commands, as a scan under load
// sends them: every answer must come, whole, and equal for the same picture. Run in a fresh process (ctest runs each case in its own), so
// the first readings also race on what the libraries set up once.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../felles/filer.hpp"
#include "grunn/base64.hpp"
#include "lib/ipc.hpp"

using namespace vuzuv;

namespace {

std::string som_base64(const std::string& bytes) {
  return base64::skriv(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Each call answers once, from whichever pool thread ran it.
class Svarliste {
 public:
  explicit Svarliste(std::size_t antall) : svar_(antall) {}
  std::function<void(const ipc::Svar&)> mottaker(std::size_t i) {
    return [this, i](const ipc::Svar& s) {
      std::lock_guard l(m_);
      svar_[i] = s.ok ? (s.bytes ? "bytes:" + std::to_string(s.bytes->size()) : s.verdi.dump()) : "feil:" + s.feiltekst();
      ++fikk_;
      cv_.notify_all();
    };
  }
  std::vector<std::string> vent() {
    std::unique_lock l(m_);
    cv_.wait(l, [&] { return fikk_ == svar_.size(); });
    return svar_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::string> svar_;
  std::size_t fikk_ = 0;
};

struct Bilde {
  const char* navn;
  const char* kommando;
  std::string data;
};

}  // namespace

TEST(BildelesingSamtidig, MangeBilderPaaEnGangGirHeleOgLikeSvar) {
  const std::string bilder = std::string(TEST_DATA) + "/bilder/";
  const std::string tiff = testhjelp::les_fil(std::string(TEST_DATA) + "/../../web/src/documents/testdata/tiff/lzw.tif");
  // The scanned page (OCR program), the tilted photo (the machine's
  // recogniser, deskew), the face and a TIFF drawn as PNG meanwhile.
  std::vector<Bilde> slag = {
      {"side.png", "analyser_bilde", som_base64(testhjelp::les_fil(bilder + "side.png"))},
      {"skjev.jpg", "analyser_bilde", som_base64(testhjelp::les_fil(bilder + "skjev.jpg"))},
      {"astronaut.jpg", "analyser_bilde", som_base64(testhjelp::les_fil(bilder + "astronaut.jpg"))},
      {"lzw.tif", "bilde_som_png", som_base64(tiff)},
  };
  for (const auto& b : slag) ASSERT_GT(b.data.size(), 100u) << b.navn;

  // Two of each, all sent before the first answer comes.
  constexpr std::size_t runder = 2;
  Svarliste samtidig(slag.size() * runder);
  for (std::size_t r = 0; r < runder; ++r)
    for (std::size_t k = 0; k < slag.size(); ++k) {
      const std::size_t i = r * slag.size() + k;
      ipc::Kall kall{slag[k].kommando, {{"data", slag[k].data}}, false, "main", samtidig.mottaker(i)};
      ASSERT_TRUE(ipc::ipc_fordeler(ipc::app_kommandoer(), std::move(kall)));
    }
  const auto svar = samtidig.vent();

  // A reading spoiled by another one at the same time differs from its twin.
  for (std::size_t k = 0; k < slag.size(); ++k) {
    const std::string& forste = svar[k];
    EXPECT_EQ(forste.rfind("feil:", 0), std::string::npos) << slag[k].navn << ": " << forste;
    EXPECT_TRUE(forste.rfind("bytes:", 0) == 0 || forste.find("\"stottet\":true") != std::string::npos)
        << slag[k].navn << ": " << forste;
    for (std::size_t r = 1; r < runder; ++r) EXPECT_EQ(svar[r * slag.size() + k], forste) << slag[k].navn << " runde " << r;
  }
}

// OpenCV's own pool is one thread before the first reading starts: set later,
// by the first face step, it was changed under another reading working in it.
TEST(BildelesingSamtidig, OpenCVsEgenPoolErEnTraadFraStart) { EXPECT_EQ(cv::getNumThreads(), 1); }
