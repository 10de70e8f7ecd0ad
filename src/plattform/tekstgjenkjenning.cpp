#include "plattform/tekstgjenkjenning.hpp"

#include "plattform/lesefremdrift.hpp"

#include <dlfcn.h>
#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace vuzuv::plattform {

namespace {

constexpr const char* TESSDATA = "/usr/share/tesseract-ocr/5/tessdata";

struct Sprakvalg {
  const char* tag;
  const char* data;
};
// Bokmål and nynorsk share one trained model.
constexpr Sprakvalg SPRAK[] = {{"nb-NO", "nor"}, {"nn-NO", "nor"}, {"da-DK", "dan"}, {"sv-SE", "swe"}};

// Engines are costly to start; each reading borrows one and gives it back.
std::mutex lager_laas;
std::condition_variable tilbakelevert;
std::map<std::string, std::vector<std::unique_ptr<tesseract::TessBaseAPI>>> lager;
int utlant = 0;           // engines a reading holds right now
bool avslutter = false;   // the process is ending: no new reading starts

void uten_nestet_parallellitet() {
  static std::once_flag en;
  // The library's own OpenMP made a page three times slower on two cores.
  std::call_once(en, [] {
    using Fn = void (*)(int);
    if (auto f = reinterpret_cast<Fn>(::dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"))) f(0);
  });
}

std::unique_ptr<tesseract::TessBaseAPI> lan(const std::string& data) {
  {
    std::lock_guard l(lager_laas);
    if (avslutter) return nullptr;
    ++utlant;
    auto& v = lager[data];
    if (!v.empty()) {
      auto m = std::move(v.back());
      v.pop_back();
      return m;
    }
  }
  auto m = std::make_unique<tesseract::TessBaseAPI>();
  if (m->Init(TESSDATA, data.c_str(), tesseract::OEM_LSTM_ONLY) != 0) {
    std::lock_guard l(lager_laas);
    --utlant;
    tilbakelevert.notify_all();
    return nullptr;
  }
  m->SetVariable("debug_file", "/dev/null");
  // The library's shared model cache is a static made by the first Init. The
  // process ends through `avslutt_prosess`, which runs no static destructors;
  // should it end by a normal exit all the same (a display library ending it
  // when its display goes), a reading still running on a worker thread would
  // use that cache after its destructor. A handler registered after that Init
  // runs before the cache goes: it lets running readings end (bounded), then
  // ends the stored engines while the cache is still there.
  static std::once_flag rydd;
  std::call_once(rydd, [] {
    std::atexit([] {
      std::unique_lock l(lager_laas);
      avslutter = true;
      tilbakelevert.wait_for(l, std::chrono::seconds(20), [] { return utlant == 0; });
      lager.clear();
    });
  });
  return m;
}

void gi_tilbake(const std::string& data, std::unique_ptr<tesseract::TessBaseAPI> m) {
  std::lock_guard l(lager_laas);
  --utlant;
  auto& v = lager[data];
  if (v.size() < 8) v.push_back(std::move(m));
  tilbakelevert.notify_all();
}

bool har_data(const char* data) {
  struct stat st{};
  return ::stat((std::string(TESSDATA) + "/" + data + ".traineddata").c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::optional<OcrMotor> OcrMotor::lag() {
  uten_nestet_parallellitet();
  for (const auto& s : SPRAK) {
    if (!har_data(s.data)) continue;
    auto m = lan(s.data);
    if (!m) continue;
    gi_tilbake(s.data, std::move(m));
    OcrMotor motor;
    motor.sprak_ = s.tag;
    motor.data_ = s.data;
    return motor;
  }
  return std::nullopt;
}

Resultat<Gjenkjenning> OcrMotor::gjenkjenn(const Bitmap& b) const {
  if (b.bredde == 0 || b.hoyde == 0 || b.bredde > maks_dimensjon() || b.hoyde > maks_dimensjon())
    return Feil{"bildet har en størrelse tekstgjenkjenningen ikke tar"};
  auto api = lan(data_);
  if (!api) return Feil{"tekstgjenkjenningen kunne ikke startes"};
  // BGRA to RGBA in a copy the library may read.
  std::vector<std::uint8_t> rgba(b.bgra.size());
  for (std::size_t i = 0; i + 3 < b.bgra.size(); i += 4) {
    rgba[i] = b.bgra[i + 2];
    rgba[i + 1] = b.bgra[i + 1];
    rgba[i + 2] = b.bgra[i];
    rgba[i + 3] = 255;
  }
  api->SetPageSegMode(tesseract::PSM_AUTO);
  api->SetImage(rgba.data(), static_cast<int>(b.bredde), static_cast<int>(b.hoyde), 4, static_cast<int>(b.bredde) * 4);
  api->SetSourceResolution(300);
  // The library asks this after each word it reads: never to stop, only to count.
  tesseract::ETEXT_DESC monitor;
  monitor.cancel = [](void*, int) {
    les_videre();
    return false;
  };
  les_videre();
  const int svar = api->Recognize(&monitor);
  les_videre();
  if (svar != 0) {
    api->Clear();
    gi_tilbake(data_, std::move(api));
    return Feil{"tekstgjenkjenningen feilet"};
  }
  Gjenkjenning ut;
  std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
  if (it) {
    do {
      if (it->Empty(tesseract::RIL_TEXTLINE)) continue;
      GjenkjentLinje linje;
      do {
        std::unique_ptr<char[]> ord(it->GetUTF8Text(tesseract::RIL_WORD));
        int x1, y1, x2, y2;
        if (!ord || !it->BoundingBox(tesseract::RIL_WORD, &x1, &y1, &x2, &y2)) continue;
        std::string tekst(ord.get());
        while (!tekst.empty() && std::isspace(static_cast<unsigned char>(tekst.back()))) tekst.pop_back();
        if (tekst.empty()) continue;
        if (!linje.tekst.empty()) linje.tekst += ' ';
        linje.tekst += tekst;
        linje.ord.push_back({tekst, float(x1), float(y1), float(x2 - x1), float(y2 - y1)});
      } while (!it->IsAtFinalElement(tesseract::RIL_TEXTLINE, tesseract::RIL_WORD) && it->Next(tesseract::RIL_WORD));
      if (!linje.ord.empty()) ut.linjer.push_back(std::move(linje));
    } while (it->Next(tesseract::RIL_TEXTLINE));
  }
  it.reset();
  api->Clear();
  gi_tilbake(data_, std::move(api));
  return ut;
}

}  // namespace vuzuv::plattform
