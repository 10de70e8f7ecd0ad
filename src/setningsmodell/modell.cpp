/*
 * Finds the sentence model at start-up, loads it on first request and scores texts with it. Each
 * text is split into ids, run through the encoder, averaged into one vector and weighted by the
 * head into a logit. Lists are divided into chunks scored in parallel and joined in input order.
 * setningsmodell_finn_mappe must have run before setningsmodell_hent can give a model, and the
 * loaded model is shared read-only between threads.
 */
#include "setningsmodell/modell.hpp"
#include "grunn/systemtekst.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "plattform/ansiktsgjenkjenning.hpp"

namespace vuzuv::setningsmodell {

namespace fs = std::filesystem;

namespace {

const char* const UNDERMAPPER[] = {"", "bundled", "resources"};

// An empty name means the root itself; joining it would leave a trailing separator on the path.
fs::path under(const fs::path& rot, const char* mappe) { return *mappe ? rot / mappe : rot; }

Resultat<std::string> les_fil(const fs::path& fil) {
  std::ifstream inn(fil, std::ios::binary);
  if (!inn) return Feil{systemtekst(errno)};
  std::ostringstream ss;
  // Inserting an empty file sets the fail bit on ss, not on inn, so such a file is returned as an
  // empty string.
  ss << inn.rdbuf();
  if (inn.bad()) return Feil{systemtekst(errno)};
  return ss.str();
}

std::string hex(const krypto::Sha256& sha) {
  static const char* siffer = "0123456789abcdef";
  std::string ut;
  for (auto b : sha) {
    ut += siffer[b >> 4];
    ut += siffer[b & 15];
  }
  return ut;
}

// The start-up search's result: 0 not run, 1 none, 2 found.
std::atomic<int> celletilstand{0};
std::once_flag cellesok;
Modellsted cellested;

}  // namespace

bool setningsmodell_mappe_ok(const fs::path& mappe) {
  std::error_code ec;
  return fs::is_regular_file(mappe / MODELLFIL, ec) && fs::is_regular_file(mappe / ORDBOKFIL, ec);
}

std::optional<fs::path> setningsmodell_finn(const fs::path& rot) {
  for (const char* m : UNDERMAPPER) {
    fs::path mappe = under(rot, m) / "engine" / "setning";
    if (setningsmodell_mappe_ok(mappe)) return mappe;
  }
  return std::nullopt;
}

void setningsmodell_finn_mappe(const fs::path& rot, std::span<const Hode> hoder) {
  std::call_once(cellesok, [&] {
    // An empty root counts as not found; otherwise the search would run relative to the working
    // directory.
    auto mappe = rot.empty() ? std::nullopt : setningsmodell_finn(rot);
    if (mappe) cellested = {*mappe, rot, hoder};
    // Stored last with release order: a thread that reads 2 with acquire in setningsmodell_funnet
    // also sees cellested filled in.
    celletilstand.store(mappe ? 2 : 1, std::memory_order_release);
  });
}

bool setningsmodell_funnet() { return celletilstand.load(std::memory_order_acquire) == 2; }

std::vector<fs::path> kjoretid_kandidater(const fs::path& rot) {
  std::vector<fs::path> ut;
  for (const char* m : UNDERMAPPER) ut.push_back(under(rot, m) / "engine" / "onnxruntime" / "libonnxruntime.so.1");
  return ut;
}

Resultat<Modellhandtak> setningsmodell_last(const fs::path& mappe, const fs::path& rot, std::span<const Hode> hoder) {
  auto json = les_fil(mappe / ORDBOKFIL);
  if (!json) return Feil{"ordboken: " + json.feil()};
  auto ordbok = ordbok_les(*json);
  if (!ordbok) return ordbok.som_feil();
  // The head before the runtime reads the file: a file no head is trained for is never parsed.
  auto sha = fil_sha256(mappe / MODELLFIL);
  if (!sha) return Feil{"setningsmodellen: " + sha.feil()};
  const Hode* hode = hode_for(hoder, *sha);
  if (hode == nullptr)
    return Feil{"setningsmodellen: Vuzuv har ikke noe trent hode for denne modellen (sha256 " + hex(*sha) + ")."};
  auto kandidater = kjoretid_kandidater(rot);
  auto kjoretid = ort::kjoretid_last(kandidater);
  if (!kjoretid) return kjoretid.som_feil();
  auto okt = ort::Okt::apne(**kjoretid, mappe / MODELLFIL);
  if (!okt) return okt.som_feil();
  auto m = std::make_shared<Setningsmodell>();
  m->ordbok = std::move(*ordbok);
  // The head is copied, so the loaded model does not depend on the storage behind hoder.
  m->hode = *hode;
  m->okt = std::move(*okt);
  return Modellhandtak(std::move(m));
}

Resultat<std::vector<float>> setningsmodell_vektor(const Setningsmodell& m, std::string_view tekst) {
  return setningsmodell_vektor_av_ider(m, ordbok_del_opp(m.ordbok, tekst));
}

Resultat<std::vector<float>> setningsmodell_vektor_av_ider(const Setningsmodell& m, std::span<const std::int64_t> ider) {
  auto ut = m.okt->kjor(ider);
  if (!ut) return ut.som_feil();
  const std::size_t t = ider.size();
  // Must come before the loops, which read t * 384 floats without further checks; three ids
  // require the form 1, 3, 384.
  if (ut->form != std::vector<std::int64_t>{1, static_cast<std::int64_t>(t), static_cast<std::int64_t>(VEKTORBREDDE)})
    return Feil{"setningsmodellen svarte med formen " + ort::dimensjonstekst(ut->form)};
  std::vector<float> sum(VEKTORBREDDE, 0.0f);
  for (std::size_t r = 0; r < t; ++r) {
    const float* rad = ut->verdier.data() + r * VEKTORBREDDE;
    for (std::size_t i = 0; i < VEKTORBREDDE; ++i) sum[i] += rad[i];
  }
  const float antall = static_cast<float>(t);
  for (auto& v : sum) v /= antall;
  return sum;
}

Resultat<double> setningsmodell_logit(const Hode& hode, std::span<const float> vektor) {
  // Negative zero is the neutral start: -0.0 + x is x even when x is -0.0, whereas a start of 0.0
  // would lose that sign.
  double sum = -0.0;
  // A vector shorter than the head uses only the leading weights, and extra values are ignored.
  const std::size_t n = std::min(vektor.size(), VEKTORBREDDE);
  for (std::size_t i = 0; i < n; ++i) sum += static_cast<double>(vektor[i]) * hode.vekter[i];
  sum += hode.skjaering;
  // A NaN would leave the JSON writer as null and be read as a score.
  if (!std::isfinite(sum)) return Feil{"setningsmodellen: poenget ble ikke et endelig tall."};
  return sum;
}

Resultat<double> setningsmodell_poeng_en(const Setningsmodell& m, std::string_view tekst) {
  auto v = setningsmodell_vektor(m, tekst);
  if (!v) return v.som_feil();
  return setningsmodell_logit(m.hode, *v);
}

Resultat<std::vector<double>> setningsmodell_poeng_bit(const Setningsmodell& m, std::span<const std::string> tekster) {
  std::vector<double> ut;
  ut.reserve(tekster.size());
  for (const auto& t : tekster) {
    auto p = setningsmodell_poeng_en(m, t);
    if (!p) return p.som_feil();
    ut.push_back(*p);
  }
  return ut;
}

// For 20 texts on 8 cores: min(4, 20, 8) = 4 threads, chunks of 5, 4 chunks. Rounding the chunk
// size up can leave fewer chunks than threads: 9 texts on 16 cores give 8 threads, chunks of 2 and
// 5 chunks. No texts give no chunks.
Deling setningsmodell_traader(std::size_t n, std::size_t c) {
  Deling d;
  d.traader = c < 2 ? 1 : std::min({c / 2, std::max<std::size_t>(n, 1), std::size_t{8}});
  d.bit = std::max<std::size_t>((n + d.traader - 1) / d.traader, 1);
  d.biter = (n + d.bit - 1) / d.bit;
  return d;
}

Resultat<std::vector<double>> setningsmodell_poeng_alle(std::span<const std::string> tekster, std::size_t kjerner,
                                                        const Bitpoeng& bit) {
  const Deling d = setningsmodell_traader(tekster.size(), kjerner);
  struct Svar {
    std::optional<Resultat<std::vector<double>>> poeng;  // none: the thread threw
  };
  // Sized before any thread starts, and each chunk writes only its own element, so no lock is
  // needed.
  std::vector<Svar> svar(d.biter);
  auto kjor = [&](std::size_t i) {
    // An exception leaving a thread's function would end the process, so it is caught and shown as
    // an empty optional.
    try {
      // The last chunk may be shorter: with 9 texts in chunks of 2, chunk 4 starts at 8 and holds
      // one text.
      svar[i].poeng = bit(tekster.subspan(i * d.bit, std::min(d.bit, tekster.size() - i * d.bit)));
    } catch (...) {
      svar[i].poeng.reset();
    }
  };
  try {
    // Declared inside the try so that the jthreads are joined when the block is left, normally or
    // by an exception, before svar is read or destroyed.
    std::vector<std::jthread> traader;
    for (std::size_t i = 1; i < d.biter; ++i) traader.emplace_back(kjor, i);
    // The calling thread takes chunk 0, so four chunks start only three threads.
    if (d.biter > 0) kjor(0);
  } catch (const std::system_error&) {
    // A thread that could not start: the ones started have ended here.
    return Feil{STOPPET};
  }
  std::vector<double> ut;
  ut.reserve(tekster.size());
  // Walks the chunks in input order, not in the order they finished, which also decides which
  // error is returned.
  for (auto& s : svar) {
    if (!s.poeng) return Feil{STOPPET};
    if (!*s.poeng) return s.poeng->som_feil();
    ut.insert(ut.end(), (*s.poeng)->begin(), (*s.poeng)->end());
  }
  return ut;
}

Resultat<std::vector<double>> setningsmodell_poeng_alle(const Setningsmodell& m, std::span<const std::string> tekster) {
  // If the core count is unknown, 1 is used and the whole list is scored on the calling thread.
  return setningsmodell_poeng_alle(tekster, plattform::tilgjengelige_kjerner().value_or(1),
                                   [&m](std::span<const std::string> bit) { return setningsmodell_poeng_bit(m, bit); });
}

Resultat<Modellhandtak> Modellplass::hent(const Laster& last) {
  // Held through the whole load, so simultaneous first requests wait and then share one model
  // instead of each loading it.
  std::lock_guard l(laas_);
  if (forgiftet_) return Feil{FORGIFTET};
  if (!modell_) {
    try {
      auto m = last();
      // modell_ stays empty here, so the next request tries the load again; after an exception,
      // later requests get FORGIFTET instead.
      if (!m) return m.som_feil();
      modell_ = std::move(*m);
    } catch (...) {
      forgiftet_ = true;
      throw;
    }
  }
  return modell_;
}

Resultat<Modellhandtak> setningsmodell_hent() {
  // Never destroyed: at exit the runtime's own statics go first, and a session
  // released after them would crash the ending process.
  static Modellplass& plass = *new Modellplass;
  // Checked before cellested is read, since it is filled only when the search has found a folder.
  if (!setningsmodell_funnet()) return Feil{INGEN_MODELL};
  return plass.hent([] { return setningsmodell_last(cellested.mappe, cellested.rot, cellested.hoder); });
}

Resultat<std::vector<double>> setning_poeng_arbeid(const std::vector<std::string>& setninger) {
  // The handle in m keeps the model alive until all scoring threads are done.
  auto m = setningsmodell_hent();
  if (!m) return m.som_feil();
  return setningsmodell_poeng_alle(**m, setninger);
}

}  // namespace vuzuv::setningsmodell
