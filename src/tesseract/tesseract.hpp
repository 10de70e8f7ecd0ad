#pragma once
// The OCR program: found once, run on one PNG (a page or a region), its
// tab-separated answer turned into OCR lines, with misread at signs of e-mail
// addresses mended and words far apart on one row split into lines.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syn/analyse.hpp"

namespace vuzuv::tesseract {

struct Programsted {
  std::filesystem::path program;
  std::filesystem::path tessdata;
};

// Looks in engine/tesseract, bundled/engine/tesseract and
// resources/engine/tesseract beside the program, then the system's tesseract.
// A place counts when its program, tessdata/nor.traineddata and
// tessdata/configs/tsv are regular files. Fills the process's cell once.
std::optional<Programsted> tesseract_finn();
// The cell (found on first use when start-up has not looked yet).
const std::optional<Programsted>& tesseract_sted();

// No reading (nullopt) when the run failed; an empty list when it found no words.
std::optional<std::vector<syn::Tekstlinje>> tesseract_les(std::string_view png, double bredde, double hoyde,
                                                         std::optional<std::uint32_t> dpi, bool terskel,
                                                         std::uint8_t psm);

struct OcrOrd {
  std::string tekst;
  double venstre = 0, topp = 0, bredde = 0, hoyde = 0;
  float tillit = 0;
};

struct Linjegruppe {
  std::uint32_t blokk = 0, avsnitt = 0, linje = 0;
  std::vector<OcrOrd> ord;
};

std::vector<std::string> tesseract_argumenter(const std::string& fil, std::optional<std::uint32_t> dpi, bool terskel,
                                              std::uint8_t psm);
std::string fjern_phys(std::string_view bytes);
// No groups (nullopt) when the answer is not the program's TSV (no header row).
std::optional<std::vector<Linjegruppe>> tesseract_tsv_les(std::string_view tsv);
std::vector<OcrOrd> tesseract_epost_reparer(std::vector<OcrOrd> ord);
std::vector<std::vector<OcrOrd>> tesseract_del_linje(const std::vector<OcrOrd>& ord);
std::optional<syn::Tekstlinje> tesseract_linje(const std::vector<OcrOrd>& ord, double W, double H);
// The whole answer as lines, group after group, segment after segment.
std::vector<syn::Tekstlinje> tesseract_linjer(const std::vector<Linjegruppe>& grupper, double W, double H);

}  // namespace vuzuv::tesseract
