/*
 * Turns image files into premultiplied BGRA bitmaps and back into PNG, and reads size and
 * resolution straight from the header bytes. bilde_dekod runs the header's size check first, then
 * the codec, then brings depth and channels to one layout through fra_mat. Scaling, cutting and
 * writing view a Bitmap through som_mat without copying and use fra_mat when they need a bitmap of
 * their own. The codec functions come from kodeker(), which loads the library on first use and
 * keeps the outcome for the rest of the process.
 */
#include "plattform/bildekoding.hpp"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace vuzuv::plattform {

namespace {

using u8 = std::uint8_t;

// OpenCV's image codecs bring about a hundred libraries of their own (GDAL and
// its formats): linked into the program, their symbol look-ups cost every start
// some hundred milliseconds, a window-less run of one text file too. They are
// opened at the first picture instead, by their C++ names (OpenCV 4's ABI).
struct Kodeker {
  // These signatures must agree exactly with the mangled names looked up below; dlsym checks no
  // types, and a mismatch would corrupt the call.
  cv::Mat (*dekod)(const cv::_InputArray&, int) = nullptr;
  bool (*kod)(const std::string&, const cv::_InputArray&, std::vector<u8>&, const std::vector<int>&) = nullptr;
  std::string feil;
};

// The static is initialised once, even when several threads arrive together. A failed load is
// remembered too and isn't tried again. The library is never closed, so the pointers stay valid.
const Kodeker& kodeker() {
  static const Kodeker k = [] {
    Kodeker k;
    void* bibliotek = ::dlopen(VUZUV_BILDEKODEKER, RTLD_NOW | RTLD_LOCAL);
    if (bibliotek == nullptr) {
      const char* hvorfor = ::dlerror();
      k.feil = std::string("bildekodekene (" VUZUV_BILDEKODEKER ") kunne ikke lastes: ") +
               (hvorfor ? hvorfor : "ukjent feil");
      return k;
    }
    k.dekod = reinterpret_cast<decltype(k.dekod)>(::dlsym(bibliotek, "_ZN2cv8imdecodeERKNS_11_InputArrayEi"));
    k.kod = reinterpret_cast<decltype(k.kod)>(
        ::dlsym(bibliotek,
                "_ZN2cv8imencodeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKNS_11_"
                "InputArrayERSt6vectorIhSaIhEERKSB_IiSaIiEE"));
    // One pointer may still be set when the other is missing, so each caller tests the one it
    // needs.
    if (k.dekod == nullptr || k.kod == nullptr)
      k.feil = "bildekodekene (" VUZUV_BILDEKODEKER ") mangler imdecode eller imencode";
    return k;
  }();
  return k;
}

// The top byte is widened before the shift: as an int, a value of 128 or more shifted by 24 would
// run into the sign bit.
std::uint32_t be32(const u8* p) { return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
std::uint16_t be16(const u8* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
std::uint16_t le16(const u8* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t le32(const u8* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

// The first value of each tag in a TIFF's first directory (rationals as quotients).
std::map<std::uint16_t, double> tiff_felt(std::string_view t) {
  std::map<std::uint16_t, double> ut;
  if (t.size() < 8) return ut;
  const auto* p = reinterpret_cast<const u8*>(t.data());
  const bool le = p[0] == 'I' && p[1] == 'I';
  if (!le && !(p[0] == 'M' && p[1] == 'M')) return ut;
  // Neither reader checks bounds; each offset is compared with the size of `t` before it is used.
  auto l16 = [&](std::size_t o) { return le ? le16(p + o) : be16(p + o); };
  auto l32 = [&](std::size_t o) { return le ? le32(p + o) : be32(p + o); };
  const std::size_t ifd = l32(4);
  if (ifd + 2 > t.size()) return ut;
  const std::size_t n = l16(ifd);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t e = ifd + 2 + 12 * i;
    // An entry takes 12 bytes: tag, type, count, and a value or an offset. In a directory that is
    // cut short, the fields read so far are kept.
    if (e + 12 > t.size()) break;
    const std::uint16_t tag = l16(e), type = l16(e + 2);
    if (type == 3) ut[tag] = l16(e + 8);
    else if (type == 4) ut[tag] = l32(e + 8);
    else if (type == 5) {
      const std::size_t o = l32(e + 8);
      // A rational lies elsewhere in the data as two 32-bit numbers: 720000 and 10000 give 72.
      // With a zero denominator the tag counts as missing.
      if (o + 8 <= t.size() && l32(o + 4) != 0) ut[tag] = double(l32(o)) / double(l32(o + 4));
    }
  }
  return ut;
}

std::optional<double> tiff_dpi(std::string_view t) {
  auto f = tiff_felt(t);
  if (!f.count(282)) return std::nullopt;
  // Tag 282 is the horizontal resolution and 296 its unit, inches when absent. In centimetres, 100
  // becomes 254 dpi; any other unit gives no answer.
  const double enhet = f.count(296) ? f[296] : 2;
  if (enhet == 3) return f[282] * 2.54;
  if (enhet == 2) return f[282];
  return std::nullopt;
}

// Walks a JPEG's segments before the image data.
template <class F>
void jpeg_segmenter(std::string_view b, F&& f) {
  // Calls f with the marker and payload of each segment until f returns false, the image data
  // begins or a length doesn't fit. Offset 2 skips the start marker, so the caller must have
  // tested er_jpeg.
  const auto* p = reinterpret_cast<const u8*>(b.data());
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (p[i] != 0xFF) return;
    const u8 m = p[i + 1];
    // A marker may be preceded by any number of 0xFF fill bytes.
    if (m == 0xFF) {
      ++i;
      continue;
    }
    // These markers stand alone, with no length after them.
    if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {
      i += 2;
      continue;
    }
    if (m == 0xD9 || m == 0xDA) return;
    // The length counts its own two bytes: with l = 16 the payload is 14 bytes from i + 4, and the
    // next marker is at i + 18.
    const std::size_t l = be16(p + i + 2);
    if (l < 2 || i + 2 + l > b.size()) return;
    if (!f(m, b.substr(i + 4, l - 2))) return;
    i += 2 + l;
  }
}

bool er_jpeg(std::string_view b) { return b.size() >= 2 && u8(b[0]) == 0xFF && u8(b[1]) == 0xD8; }
// 24 bytes reach to the end of the height in the first chunk, so bilde_storrelse can read both
// numbers without another check.
bool er_png(std::string_view b) { return b.size() >= 24 && b.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }
bool er_tiff(std::string_view b) { return b.size() >= 8 && (b.substr(0, 4) == "II*\0" || b.substr(0, 4) == std::string_view("MM\0*", 4)); }

// `m` must already have four 8-bit channels. Then copyTo finds `mal` fitting and writes straight
// into the vector, dropping any row gaps; with another type it would allocate anew and leave the
// vector zero.
Bitmap fra_mat(const cv::Mat& m) {
  Bitmap b;
  b.bredde = static_cast<std::uint32_t>(m.cols);
  b.hoyde = static_cast<std::uint32_t>(m.rows);
  b.bgra.resize(std::size_t(m.cols) * m.rows * 4);
  cv::Mat mal(m.rows, m.cols, CV_8UC4, b.bgra.data());
  m.copyTo(mal);
  return b;
}

// A view, not a copy: the Bitmap must outlive it, and nobody may write through it, since the const
// is cast away.
cv::Mat som_mat(const Bitmap& b) {
  return cv::Mat(static_cast<int>(b.hoyde), static_cast<int>(b.bredde), CV_8UC4, const_cast<u8*>(b.bgra.data()));
}

}  // namespace

void opencv_forbered() {
  static std::once_flag en;
  std::call_once(en, [] { cv::setNumThreads(1); });
}

namespace {
// Before main: no thread of ours runs yet.
[[maybe_unused]] const bool opencv_forberedt = (opencv_forbered(), true);
}  // namespace

std::optional<std::pair<std::uint32_t, std::uint32_t>> bilde_storrelse(std::string_view b) {
  const auto* p = reinterpret_cast<const u8*>(b.data());
  if (er_png(b) && b.substr(12, 4) == "IHDR") return std::pair(be32(p + 16), be32(p + 20));
  if (er_jpeg(b)) {
    std::optional<std::pair<std::uint32_t, std::uint32_t>> ut;
    jpeg_segmenter(b, [&](u8 m, std::string_view d) {
      // Frame headers carry the size; C4, C8 and CC lie in the same range but are other kinds of
      // segment.
      if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC && d.size() >= 5) {
        const auto* q = reinterpret_cast<const u8*>(d.data());
        // The payload starts with the sample precision, then height, then width, hence the swapped
        // offsets.
        ut = std::pair<std::uint32_t, std::uint32_t>(be16(q + 3), be16(q + 1));
        return false;
      }
      return true;
    });
    return ut;
  }
  if (er_tiff(b)) {
    auto f = tiff_felt(b);
    if (f.count(256) && f.count(257)) return std::pair(std::uint32_t(f[256]), std::uint32_t(f[257]));
    return std::nullopt;
  }
  if (b.size() >= 26 && b.substr(0, 2) == "BM") {
    // A negative height marks rows stored from the top: -600 is reported as 600. Negating in 64
    // bits keeps the lowest 32-bit value from overflowing.
    const std::int32_t h = static_cast<std::int32_t>(le32(p + 22));
    return std::pair(le32(p + 18), static_cast<std::uint32_t>(h < 0 ? -static_cast<std::int64_t>(h) : h));
  }
  if (b.size() >= 10 && b.substr(0, 3) == "GIF") return std::pair<std::uint32_t, std::uint32_t>(le16(p + 6), le16(p + 8));
  if (b.size() >= 30 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WEBP") {
    const std::string_view art = b.substr(12, 4);
    if (art == "VP8X") return std::pair((le32(p + 24) & 0xFFFFFF) + 1, (le32(p + 27) & 0xFFFFFF) + 1);
    if (art == "VP8 ") return std::pair<std::uint32_t, std::uint32_t>(le16(p + 26) & 0x3FFF, le16(p + 28) & 0x3FFF);
    if (art == "VP8L") {
      const std::uint32_t v = le32(p + 21);
      // Two 14-bit fields, each storing one less than the size: 639 and 479 mean 640 × 480.
      return std::pair((v & 0x3FFF) + 1, ((v >> 14) & 0x3FFF) + 1);
    }
  }
  return std::nullopt;
}

std::optional<double> bilde_dpi(std::string_view b) {
  if (er_png(b)) {
    std::size_t i = 8;
    const auto* p = reinterpret_cast<const u8*>(b.data());
    // A chunk is its data plus 12 bytes of length, type and checksum. The first has 13 data bytes,
    // so the next one starts at 8 + 12 + 13 = 33.
    while (i + 12 <= b.size()) {
      const std::size_t n = be32(p + i);
      const std::string_view type = b.substr(i + 4, 4);
      if (type == "IDAT" || type == "IEND" || i + 12 + n > b.size()) break;
      // Unit 1 means pixels per metre: 3780 × 0.0254 is about 96 dpi. Any other unit gives only a
      // pixel shape and no resolution.
      if (type == "pHYs" && n >= 9) return p[i + 16] == 1 ? std::optional(be32(p + i + 8) * 0.0254) : std::nullopt;
      i += 12 + n;
    }
    return std::nullopt;
  }
  if (er_jpeg(b)) {
    std::optional<double> jfif, exif;
    jpeg_segmenter(b, [&](u8 m, std::string_view d) {
      if (m == 0xE0 && d.size() >= 12 && d.substr(0, 5) == std::string_view("JFIF\0", 5)) {
        const auto* q = reinterpret_cast<const u8*>(d.data());
        const double x = be16(q + 8);
        // Unit 0 states just a ratio and leaves `jfif` unset, so an EXIF resolution can still
        // answer.
        if (q[7] == 1) jfif = x;
        else if (q[7] == 2) jfif = x * 2.54;
      } else if (m == 0xE1 && d.size() > 6 && d.substr(0, 6) == std::string_view("Exif\0\0", 6)) {
        exif = tiff_dpi(d.substr(6));
      }
      return true;
    });
    return jfif ? jfif : exif;
  }
  if (er_tiff(b)) return tiff_dpi(b);
  return std::nullopt;
}

Resultat<Dekodet> bilde_dekod(std::string_view bytes) {
  // Multiplied in 64 bits, since 65536 × 65536 would wrap to 0 in 32. A header that isn't
  // recognised passes here and is caught by the same limit after decoding.
  if (auto s = bilde_storrelse(bytes); s && std::uint64_t(s->first) * s->second > MAKS_PIKSLER)
    return Feil{"Bildet lar seg ikke åpne: bildet er for stort (" + std::to_string(s->first) + " × " +
                std::to_string(s->second) + " piksler)"};
  const Kodeker& kodek = kodeker();
  if (kodek.dekod == nullptr) return Feil{"Bildet lar seg ikke åpne: " + kodek.feil};
  cv::Mat m;
  try {
    // Wraps the caller's bytes as one row without copying them; the decoder only reads.
    const cv::Mat rå(1, static_cast<int>(bytes.size()), CV_8UC1, const_cast<char*>(bytes.data()));
    // JPEG: the EXIF turn is applied. Others keep their alpha.
    m = kodek.dekod(rå, er_jpeg(bytes) ? cv::IMREAD_COLOR : cv::IMREAD_UNCHANGED);
  } catch (const cv::Exception& e) {
    return Feil{std::string("Bildet lar seg ikke åpne: ") + e.what()};
  }
  if (m.empty() || m.cols <= 0 || m.rows <= 0)
    return Feil{"Bildet lar seg ikke åpne: formatet er ukjent eller filen er skadet"};
  if (std::uint64_t(m.cols) * m.rows > MAKS_PIKSLER)
    return Feil{"Bildet lar seg ikke åpne: bildet er for stort (" + std::to_string(m.cols) + " × " +
                std::to_string(m.rows) + " piksler)"};
  // 65535 / 257 = 255, so the full 16-bit range lands exactly on the 8-bit one.
  if (m.depth() == CV_16U) m.convertTo(m, CV_8U, 1.0 / 257);
  else if (m.depth() != CV_8U) m.convertTo(m, CV_8U);
  cv::Mat bgra;
  switch (m.channels()) {
    case 1: cv::cvtColor(m, bgra, cv::COLOR_GRAY2BGRA); break;
    case 3: cv::cvtColor(m, bgra, cv::COLOR_BGR2BGRA); break;
    // Multiplies each colour by alpha and leaves the channel order alone, so BGRA stays BGRA
    // despite the name: 200 at alpha 128 becomes about 100.
    case 4: cv::cvtColor(m, bgra, cv::COLOR_RGBA2mRGBA); break;
    default: return Feil{"Bildet lar seg ikke åpne: ukjent antall fargekanaler"};
  }
  return Dekodet{fra_mat(bgra), bilde_dpi(bytes)};
}

Bitmap bilde_skaler(const Bitmap& b, std::uint32_t bredde, std::uint32_t hoyde) {
  if (bredde == b.bredde && hoyde == b.hoyde) return b;
  cv::Mat ut;
  // Compares areas, not sides: 100 × 100 to 200 × 40 counts as shrinking, because 8000 is less
  // than 10000.
  const bool mindre = std::uint64_t(bredde) * hoyde < std::uint64_t(b.bredde) * b.hoyde;
  cv::resize(som_mat(b), ut, cv::Size(static_cast<int>(bredde), static_cast<int>(hoyde)), 0, 0,
             mindre ? cv::INTER_AREA : cv::INTER_CUBIC);
  return fra_mat(ut);
}

Resultat<std::string> bilde_png(const Bitmap& b) {
  if (b.bredde == 0 || b.hoyde == 0) return Feil{"Bildet er tomt."};
  const Kodeker& kodek = kodeker();
  if (kodek.kod == nullptr) return Feil{"PNG-kodingen feilet: " + kodek.feil};
  std::vector<u8> ut;
  cv::Mat bgr;
  try {
    // The colours are premultiplied already, so dropping alpha shows the picture as if laid on
    // black.
    cv::cvtColor(som_mat(b), bgr, cv::COLOR_BGRA2BGR);
    if (!kodek.kod(".png", bgr, ut, {cv::IMWRITE_PNG_COMPRESSION, 1})) return Feil{"PNG-kodingen feilet."};
  } catch (const cv::Exception& e) {
    return Feil{e.what()};
  }
  return std::string(ut.begin(), ut.end());
}

Resultat<std::string> bilde_utsnitt_png(std::string_view png, std::uint32_t x, std::uint32_t y, std::uint32_t bredde,
                                        std::uint32_t hoyde) {
  auto d = bilde_dekod(png);
  if (!d) return d.som_feil();
  const Bitmap& b = d->bilde;
  // The sums are 64-bit: in 32 bits, x = 4294967295 with width 1 would wrap to 0 and pass. The
  // check also keeps the casts to int below within range.
  if (bredde == 0 || hoyde == 0 || std::uint64_t(x) + bredde > b.bredde || std::uint64_t(y) + hoyde > b.hoyde)
    return Feil{"Utsnittet ligger utenfor bildet."};
  // Still a view into the decoded bitmap with that bitmap's row step; fra_mat packs the rows
  // before encoding.
  cv::Mat del = som_mat(b)(cv::Rect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(bredde), static_cast<int>(hoyde)));
  return bilde_png(fra_mat(del));
}

Bitmap bilde_fra_bgra(std::uint32_t bredde, std::uint32_t hoyde, std::vector<std::uint8_t> bgra) {
  // The bytes are taken over as they are; som_mat later relies on there being bredde × hoyde × 4
  // of them.
  return Bitmap{bredde, hoyde, std::move(bgra)};
}

}  // namespace vuzuv::plattform
