#include "plattform/tekstgjenkjenning.hpp"

#include "plattform/lesefremdrift.hpp"

#include <dlfcn.h>
#include <tesseract/capi.h>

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

// The tesseract library and its own libraries (OpenMP, libcurl, libarchive, about twenty) are
// opened at the first reading: linked into the program, their symbol look-ups cost every start,
// a window-less run of one text file too. Its C interface, and one member by its C++ name.
struct Bibliotek {
  TessBaseAPI* (*lag)() = nullptr;
  void (*slett)(TessBaseAPI*) = nullptr;
  int (*init)(TessBaseAPI*, const char*, const char*, TessOcrEngineMode) = nullptr;
  BOOL (*sett_variabel)(TessBaseAPI*, const char*, const char*) = nullptr;
  void (*sett_segmentering)(TessBaseAPI*, TessPageSegMode) = nullptr;
  void (*sett_bilde)(TessBaseAPI*, const unsigned char*, int, int, int, int) = nullptr;
  void (*sett_opplosning)(TessBaseAPI*, int) = nullptr;
  int (*gjenkjenn)(TessBaseAPI*, ETEXT_DESC*) = nullptr;
  TessResultIterator* (*iterator)(TessBaseAPI*) = nullptr;
  void (*tom)(TessBaseAPI*) = nullptr;
  ETEXT_DESC* (*lag_monitor)() = nullptr;
  void (*slett_monitor)(ETEXT_DESC*) = nullptr;
  void (*sett_avbryt)(ETEXT_DESC*, TessCancelFunc) = nullptr;
  void (*slett_iterator)(TessResultIterator*) = nullptr;
  const TessPageIterator* (*sideiterator)(const TessResultIterator*) = nullptr;
  BOOL (*neste)(TessResultIterator*, TessPageIteratorLevel) = nullptr;
  char* (*tekst)(const TessResultIterator*, TessPageIteratorLevel) = nullptr;
  void (*slett_tekst)(const char*) = nullptr;
  BOOL (*boks)(const TessPageIterator*, TessPageIteratorLevel, int*, int*, int*, int*) = nullptr;
  BOOL (*siste_i)(const TessPageIterator*, TessPageIteratorLevel, TessPageIteratorLevel) = nullptr;
  // tesseract::PageIterator::Empty(PageIteratorLevel) const: the C interface has no such call.
  bool (*tomt)(const TessPageIterator*, TessPageIteratorLevel) = nullptr;
};

template <typename F>
bool hent(void* h, F& f, const char* navn) {
  f = reinterpret_cast<F>(::dlsym(h, navn));
  return f != nullptr;
}

// Null when the library or one of its calls is missing: then there is no recogniser.
const Bibliotek* bibliotek() {
  static const Bibliotek* b = []() -> const Bibliotek* {
    void* h = ::dlopen(VUZUV_TESSERACT, RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) return nullptr;
    static Bibliotek t;
    const bool alle =
        hent(h, t.lag, "TessBaseAPICreate") && hent(h, t.slett, "TessBaseAPIDelete") &&
        hent(h, t.init, "TessBaseAPIInit2") && hent(h, t.sett_variabel, "TessBaseAPISetVariable") &&
        hent(h, t.sett_segmentering, "TessBaseAPISetPageSegMode") && hent(h, t.sett_bilde, "TessBaseAPISetImage") &&
        hent(h, t.sett_opplosning, "TessBaseAPISetSourceResolution") && hent(h, t.gjenkjenn, "TessBaseAPIRecognize") &&
        hent(h, t.iterator, "TessBaseAPIGetIterator") && hent(h, t.tom, "TessBaseAPIClear") &&
        hent(h, t.lag_monitor, "TessMonitorCreate") && hent(h, t.slett_monitor, "TessMonitorDelete") &&
        hent(h, t.sett_avbryt, "TessMonitorSetCancelFunc") && hent(h, t.slett_iterator, "TessResultIteratorDelete") &&
        hent(h, t.sideiterator, "TessResultIteratorGetPageIteratorConst") &&
        hent(h, t.neste, "TessResultIteratorNext") && hent(h, t.tekst, "TessResultIteratorGetUTF8Text") &&
        hent(h, t.slett_tekst, "TessDeleteText") && hent(h, t.boks, "TessPageIteratorBoundingBox") &&
        hent(h, t.siste_i, "TessPageIteratorIsAtFinalElement") &&
        hent(h, t.tomt, "_ZNK9tesseract12PageIterator5EmptyENS_17PageIteratorLevelE");
    if (!alle) return nullptr;
    // The library's own OpenMP made a page three times slower on two cores.
    using Fn = void (*)(int);
    if (auto f = reinterpret_cast<Fn>(::dlsym(h, "omp_set_max_active_levels"))) f(0);
    return &t;
  }();
  return b;
}

struct Slett {
  void operator()(TessBaseAPI* m) const { bibliotek()->slett(m); }
};
using Motor = std::unique_ptr<TessBaseAPI, Slett>;

// Engines are costly to start; each reading borrows one and gives it back.
std::mutex lager_laas;
std::condition_variable tilbakelevert;
std::map<std::string, std::vector<Motor>> lager;
int utlant = 0;           // engines a reading holds right now
bool avslutter = false;   // the process is ending: no new reading starts

Motor lan(const std::string& data) {
  const Bibliotek* t = bibliotek();
  if (t == nullptr) return nullptr;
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
  Motor m(t->lag());
  if (!m || t->init(m.get(), TESSDATA, data.c_str(), tesseract::OEM_LSTM_ONLY) != 0) {
    std::lock_guard l(lager_laas);
    --utlant;
    tilbakelevert.notify_all();
    return nullptr;
  }
  t->sett_variabel(m.get(), "debug_file", "/dev/null");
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

void gi_tilbake(const std::string& data, Motor m) {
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
  const Bibliotek& t = *bibliotek();
  // BGRA to RGBA in a copy the library may read.
  std::vector<std::uint8_t> rgba(b.bgra.size());
  for (std::size_t i = 0; i + 3 < b.bgra.size(); i += 4) {
    rgba[i] = b.bgra[i + 2];
    rgba[i + 1] = b.bgra[i + 1];
    rgba[i + 2] = b.bgra[i];
    rgba[i + 3] = 255;
  }
  t.sett_segmentering(api.get(), tesseract::PSM_AUTO);
  t.sett_bilde(api.get(), rgba.data(), static_cast<int>(b.bredde), static_cast<int>(b.hoyde), 4,
               static_cast<int>(b.bredde) * 4);
  t.sett_opplosning(api.get(), 300);
  // The library asks this after each word it reads: never to stop, only to count.
  std::unique_ptr<ETEXT_DESC, void (*)(ETEXT_DESC*)> monitor(t.lag_monitor(), t.slett_monitor);
  if (!monitor) {
    gi_tilbake(data_, std::move(api));
    return Feil{"tekstgjenkjenningen kunne ikke startes"};
  }
  t.sett_avbryt(monitor.get(), [](void*, int) {
    les_videre();
    return false;
  });
  les_videre();
  const int svar = t.gjenkjenn(api.get(), monitor.get());
  les_videre();
  if (svar != 0) {
    t.tom(api.get());
    gi_tilbake(data_, std::move(api));
    return Feil{"tekstgjenkjenningen feilet"};
  }
  Gjenkjenning ut;
  std::unique_ptr<TessResultIterator, void (*)(TessResultIterator*)> it(t.iterator(api.get()), t.slett_iterator);
  if (it) {
    const TessPageIterator* side = t.sideiterator(it.get());
    do {
      if (t.tomt(side, tesseract::RIL_TEXTLINE)) continue;
      GjenkjentLinje linje;
      do {
        std::unique_ptr<char, void (*)(const char*)> ord(t.tekst(it.get(), tesseract::RIL_WORD), t.slett_tekst);
        int x1, y1, x2, y2;
        if (!ord || !t.boks(side, tesseract::RIL_WORD, &x1, &y1, &x2, &y2)) continue;
        std::string tekst(ord.get());
        while (!tekst.empty() && std::isspace(static_cast<unsigned char>(tekst.back()))) tekst.pop_back();
        if (tekst.empty()) continue;
        if (!linje.tekst.empty()) linje.tekst += ' ';
        linje.tekst += tekst;
        linje.ord.push_back({tekst, float(x1), float(y1), float(x2 - x1), float(y2 - y1)});
      } while (!t.siste_i(side, tesseract::RIL_TEXTLINE, tesseract::RIL_WORD) &&
               t.neste(it.get(), tesseract::RIL_WORD));
      if (!linje.ord.empty()) ut.linjer.push_back(std::move(linje));
    } while (t.neste(it.get(), tesseract::RIL_TEXTLINE));
  }
  it.reset();
  t.tom(api.get());
  gi_tilbake(data_, std::move(api));
  return ut;
}

}  // namespace vuzuv::plattform
