// Fuzz target over the record readers: no input may crash a reader, and a
// record that reads must write to a text that reads back to the same record.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string_view>

#include "grunn/poster/jobb.hpp"
#include "grunn/poster/mappemerker.hpp"
#include "grunn/poster/nokkelkode.hpp"
#include "grunn/poster/nokkelfil.hpp"
#include "grunn/poster/plass.hpp"
#include "grunn/poster/sikkerhetskopi.hpp"
#include "grunn/poster/virksomhet.hpp"
#include "grunn/poster/retningslinjer.hpp"

using namespace vuzuv::poster;

namespace {

// Runs one reader and writer pair. The two written texts are compared, not the records, so a
// record type needs no equality operator. The input itself may differ from the first writing, in
// spacing for instance; only the second writing must match the first.
template <class T, class Les, class Skriv>
void rundtur(std::string_view inn, Les les, Skriv skriv) {
  auto r = les(inn);
  if (!r) {
    // Input that is turned down is a normal outcome, so it ends the check here without a crash.
    if (r.feiltekst().empty()) std::abort();  // a failure always says why
    return;
  }
  const std::string ut = skriv(*r);
  // The reader must accept whatever its own writer produced, so an error here counts as a broken
  // round trip just as a differing text does.
  auto igjen = les(ut);
  if (!igjen || skriv(*igjen) != ut) {
    std::fprintf(stderr, "rundtur brøt: %s\n", ut.c_str());
    std::abort();
  }
}

// For readers whose result is not written back. T is deduced from the function pointer, so the
// calls need not name it.
template <class T>
void uten_sammenligning(std::string_view inn, Lest<T> (*les)(std::string_view)) {
  auto r = les(inn);
  if (!r && r.feiltekst().empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  // The view covers exactly n bytes with no terminating zero, so a reader must go by the length.
  const std::string_view inn(reinterpret_cast<const char*>(data), n);
  rundtur<Jobb>(inn, jobb_fra_json, jobb_skriv_json);
  rundtur<Laaseier>(inn, laaseier_fra_json, laaseier_skriv_json);
  rundtur<Kopimerke>(inn, kopimerke_fra_json, kopimerke_skriv_json);
  rundtur<Filhode>(inn, filhode_fra_json, filhode_skriv_json);
  rundtur<Kdf>(inn, kdf_fra_json, kdf_skriv_json);
  rundtur<Meta>(inn, meta_fra_json, meta_skriv_json);
  rundtur<Nokkelfilinnhold>(inn, nokkelfilinnhold_fra_json, nokkelfilinnhold_skriv_json);
  rundtur<Retningslinjer>(inn, retningslinjer_fra_json,
                          [](const Retningslinjer& r) { return skriv_json(r); });
  rundtur<Foresporsel>(inn, foresporsel_fra_json, foresporsel_skriv_json);
  rundtur<Innmelding>(inn, innmelding_fra_json, innmelding_skriv_json);
  rundtur<Innmeldingsinnhold>(inn, innmeldingsinnhold_fra_json, innmeldingsinnhold_skriv_json);
  rundtur<Hode>(inn, pakkehode_fra_json, pakkehode_skriv_json);
  rundtur<Sikkerhetskopi>(inn, sikkerhetskopi_fra_json, sikkerhetskopi_info_json);
  rundtur<Skjult>(inn, skjult_fra_json, skjult_skriv_json);
  rundtur<Plass>(inn, plass_fra_json, plass_skriv_json);
  uten_sammenligning(inn, retningslinjer_sjekk);
  // The readers of parsed IPC values: any JSON the page could send.
  const Json verdi = Json::parse(inn, nullptr, false);
  // Parsing with exceptions off marks malformed text as discarded instead of throwing, and such a
  // value is not passed on.
  if (!verdi.is_discarded()) {
    if (auto m = meta_les_json(verdi); !m && m.feiltekst().empty()) std::abort();
    if (auto s = som_les_json(verdi); !s && s.feiltekst().empty()) std::abort();
  }
  uten_sammenligning(inn, nokkelkode_tolk);
  return 0;
}
