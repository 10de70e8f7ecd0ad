#pragma once
// PDF pages for the review screen: the size of every page, and one page as a
// PNG with every character's box, origin, size and angle. The work runs on the
// blocking pool; nothing is kept between requests and nothing is written.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "grunn/resultat.hpp"
#include "plattform/pdfmotor.hpp"

namespace vuzuv::pdfvisning {

struct Pdfinfo {
  std::vector<plattform::pdfmotor::Sidestorrelse> sider;
};

struct Pdfside {
  float bredde;
  float hoyde;
  int px_bredde;
  int px_hoyde;
  std::string bilde;  // "data:image/png;base64,…"
  std::vector<plattform::pdfmotor::Tegn> tegn;
};

Resultat<Pdfinfo> pdf_info_arbeid(const std::string& sti);
Resultat<Pdfside> pdf_side_arbeid(const std::string& sti, std::uint64_t side, double skala, bool merknader);

// The image size for a page: the scale capped at about 40 million pixels,
// each side rounded and at least one pixel.
std::pair<int, int> bildestorrelse(float bredde, float hoyde, double skala);

nlohmann::ordered_json pdf_info_skriv_json(const Pdfinfo& info);
nlohmann::ordered_json pdf_side_skriv_json(const Pdfside& side);

}  // namespace vuzuv::pdfvisning
