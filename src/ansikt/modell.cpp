// Running an ONNX model over OpenCV's dnn module.
#include <fstream>
#include <mutex>
#include <sstream>

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>

#include "ansikt/ansikt.hpp"
#include "plattform/bildekoding.hpp"

namespace vuzuv::ansikt {

namespace {

// A protobuf reader just deep enough for the graph's output names.
struct Protobuf {
  // A view, not a copy: the bytes handed in must outlive the reader and every slice that felt
  // passes on.
  std::string_view b;
  std::size_t p = 0;

  // Seven bits a byte, lowest group first, until a byte without the top bit: E2 04 gives 98 + (4
  // << 7) = 610. None when the bytes run out or ten of them pass without an end.
  std::optional<std::uint64_t> varint() {
    std::uint64_t v = 0;
    for (int skift = 0; skift < 64; skift += 7) {
      if (p >= b.size()) return std::nullopt;
      const auto c = static_cast<unsigned char>(b[p++]);
      v |= std::uint64_t(c & 0x7F) << skift;
      if (!(c & 0x80)) return v;
    }
    return std::nullopt;
  }

  // Calls f(field, bytes) for each length-delimited field; false on damage.
  template <class F>
  bool felt(F&& f) {
    while (p < b.size()) {
      auto nokkel = varint();
      if (!nokkel) return false;
      // The low three bits of the key are the wire type, the rest the field number: 0x3A is type
      // 2, field 7.
      const auto type = *nokkel & 7, nr = *nokkel >> 3;
      if (type == 0) {
        if (!varint()) return false;
      } else if (type == 1 || type == 5) {
        const std::size_t n = type == 1 ? 8 : 4;
        if (b.size() - p < n) return false;
        p += n;
      } else if (type == 2) {
        auto n = varint();
        // Compared with what is left rather than as p + *n, which a huge length could wrap around.
        if (!n || *n > b.size() - p) return false;
        f(nr, b.substr(p, *n));
        p += *n;
      } else {
        // Without a known type the field's length is unknown, so reading cannot go on.
        return false;
      }
    }
    return true;
  }
};

// ModelProto.graph (7) → GraphProto.output (12) → ValueInfoProto.name (1).
std::optional<std::vector<std::string>> utgangsnavn(std::string_view modell) {
  // The callbacks return nothing, so damage inside nested messages is gathered in hel and rejects
  // the whole model at the end.
  std::vector<std::string> navn;
  bool graf_funnet = false, hel = true;
  Protobuf m{modell};
  if (!m.felt([&](std::uint64_t nr, std::string_view graf) {
        if (nr != 7) return;
        graf_funnet = true;
        Protobuf g{graf};
        hel = hel && g.felt([&](std::uint64_t gnr, std::string_view info) {
          if (gnr != 12) return;
          Protobuf v{info};
          std::string n;
          hel = hel && v.felt([&](std::uint64_t vnr, std::string_view t) {
            if (vnr == 1) n = t;
          });
          // One entry per output, in file order; the results of a run follow this order.
          navn.push_back(n);
        });
      }))
    return std::nullopt;
  if (!graf_funnet || !hel || navn.empty()) return std::nullopt;
  return navn;
}

}  // namespace

// Networks not in use at the moment. The mutex guards only the list, never a run.
struct Modell::Pool {
  std::mutex las;
  std::vector<cv::dnn::Net> ledige;
};

// Defined here because destroying the unique_ptr needs the complete Pool, which the header only
// declares.
Modell::~Modell() = default;

namespace {

cv::dnn::Net nytt_nett(const std::string& bytes) {
  cv::dnn::Net n = cv::dnn::readNetFromONNX(bytes.data(), bytes.size());
  n.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
  n.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
  return n;
}

std::vector<Utgang> kjor_nett(cv::dnn::Net& n, const std::vector<float>& lerret, int rader,
                              const std::vector<std::string>& utganger) {
  const int form[4] = {1, 3, rader, 640};
  // The matrix borrows the caller's floats without copying or checking their number, so lerret
  // must hold exactly 3 × rader × 640.
  n.setInput(cv::Mat(4, form, CV_32F, const_cast<float*>(lerret.data())));
  std::vector<cv::Mat> ut;
  n.forward(ut, utganger);
  std::vector<Utgang> svar;
  for (const cv::Mat& m : ut) {
    if (m.type() != CV_32F || !m.isContinuous()) {
      // An empty entry keeps the place, so later outputs do not shift index.
      svar.emplace_back();
      continue;
    }
    const float* f = m.ptr<float>();
    // Copied out, so the answer does not depend on the network, which may soon serve another run.
    svar.emplace_back(std::vector<float>(f, f + m.total()));
  }
  return svar;
}

}  // namespace

Resultat<std::shared_ptr<Modell>> Modell::last(const std::filesystem::path& fil, int rader) {
  // The region workers share out the work; OpenCV's own pool would only compete.
  plattform::opencv_forbered();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fil, ec)) return Feil{"modellen finnes ikke: " + fil.string()};
  std::ifstream f(fil, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  if (!f) return Feil{"modellen lar seg ikke lese: " + fil.string()};
  // The constructor is private, which rules out std::make_shared.
  std::shared_ptr<Modell> m(new Modell());
  m->bytes_ = s.str();
  m->rader_ = rader;
  m->pool_ = std::make_unique<Pool>();
  auto navn = utgangsnavn(m->bytes_);
  if (!navn) return Feil{"modellen er skadet: " + fil.string()};
  m->utganger_ = std::move(*navn);
  try {
    // A first run on a black canvas plans the network and proves the shape.
    cv::dnn::Net n = nytt_nett(m->bytes_);
    if (n.empty()) return Feil{"modellen er tom: " + fil.string()};
    kjor_nett(n, std::vector<float>(std::size_t(3) * rader * 640, 0.0f), rader, m->utganger_);
    // The network just planned becomes the first idle one, so the first kjor need not build its
    // own.
    m->pool_->ledige.push_back(std::move(n));
  } catch (const cv::Exception& e) {
    return Feil{std::string("modellen lar seg ikke kjøre: ") + e.what()};
  }
  return m;
}

std::optional<std::vector<Utgang>> Modell::kjor(const std::vector<float>& lerret) const {
  if (lerret.size() != std::size_t(3) * rader_ * 640) return std::nullopt;
  std::optional<cv::dnn::Net> n;
  {
    // Held only while taking a network out. Runs at once therefore do not wait for each other, and
    // the pool grows to the largest number that ran together.
    std::lock_guard l(pool_->las);
    if (!pool_->ledige.empty()) {
      n = std::move(pool_->ledige.back());
      pool_->ledige.pop_back();
    }
  }
  try {
    // No idle network: another is built from the bytes kept in memory, without going back to the
    // file.
    if (!n) n = nytt_nett(bytes_);
    auto svar = kjor_nett(*n, lerret, rader_, utganger_);
    std::lock_guard l(pool_->las);
    pool_->ledige.push_back(std::move(*n));
    return svar;
  } catch (const cv::Exception&) {
    return std::nullopt;  // that network is dropped; the next run plans a new one
  }
}

}  // namespace vuzuv::ansikt
