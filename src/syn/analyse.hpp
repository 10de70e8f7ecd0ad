#pragma once
// What every reader of an image gives: OCR lines with their words, boxes as
// fractions of the image (origin bottom-left), and the analysis the host
// answers. Also the pure steps that improve a reading: which regions are read
// again, how their lines are merged back, and the extra read of a large page.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuzuv::syn {

struct Boks {
  double x = 0, y = 0, bredde = 0, hoyde = 0;
};

struct Ordspenn {
  Boks boks;
  std::uint64_t start = 0, end = 0;  // UTF-16 code units in the line's text
};

struct Tekstlinje {
  std::string tekst;
  std::vector<Ordspenn> ord;
  Boks boks;
  double vinkel = 0;
  float tillit = 1.0f;
};

struct Bildeanalyse {
  std::vector<Tekstlinje> tekst;
  std::vector<Boks> ansikter;
  bool stottet = true;
  std::optional<std::string> sprak;
};

// Pixels of the full bitmap, origin top-left; `sifre` is the digit count of
// the line a number region came from.
struct Pikselomrade {
  std::uint32_t x = 0, y = 0, bredde = 0, hoyde = 0;
  std::uint64_t sifre = 0;
};

// Packed blue, green, red bytes, rows without gaps.
struct BgrBilde {
  std::vector<std::uint8_t> data;
  std::uint32_t bredde = 0, hoyde = 0;
};

// A pixel box (top-left origin) of a W × H image as fractions.
Boks boks_fra_piksler(double venstre, double topp, double b, double h, double W, double H);

// Letters or digits of any script, counted in Unicode scalar values.
std::size_t alfanumeriske(std::string_view tekst);
// ASCII digits.
std::size_t sifre(std::string_view tekst);
// UTF-16 length of UTF-8 text.
std::uint64_t utf16_lengde(std::string_view tekst);
// Truncating, saturating conversion to a pixel field.
std::uint32_t til_u32(double v);

std::string syn_svar_skriv_json(const Bildeanalyse& a);

std::vector<Pikselomrade> syn_linjeomrader(const std::vector<Tekstlinje>& linjer, double W, double H);
std::vector<Pikselomrade> syn_tallomrader(const std::vector<Tekstlinje>& linjer, double W, double H);
std::vector<Tekstlinje> syn_flett_inn(std::vector<Tekstlinje> liste, std::vector<Tekstlinje> nye, const Pikselomrade& omrade,
                                      double W, double H);
std::optional<Pikselomrade> syn_tekstomrade(const std::vector<Tekstlinje>& linjer, double W, double H);
std::vector<Tekstlinje> syn_tallbelte(const std::vector<Tekstlinje>& linjer);

}  // namespace vuzuv::syn
