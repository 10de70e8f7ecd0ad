/*
 * Checks how the policy file is turned into a policy, an error text or neither, and how UTF-8 is
 * validated and repaired. The first test goes from a real file through last() to
 * retningslinjer_tolk. The second hands retningslinjer_tolk ready-made read results, so it needs
 * no file with a particular owner.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "hjelpere.hpp"
#include "grunn/utf8.hpp"
#include "plattform/filsystem.hpp"
#include "virksomhet/retningslinjer.hpp"

using namespace vuzuv::virksomhet;
using vuzuv::testhjelp::Tempmappe;

namespace {

// As root a test file is read as the program reads the real one. A user's own
// file is refused by that reader (only root's count), so it is read plainly
// and checked the same way.
Retningslinjetilstand last(const std::string& sti) {
  if (::geteuid() == 0) return retningslinjer_last(sti);
  using Utfall = vuzuv::plattform::Administratorfil::Utfall;
  vuzuv::plattform::Administratorfil lest;
  lest.feil = vuzuv::plattform::les_hel_fil(sti, lest.tekst);
  // ENOENT alone counts as a missing file. Every other error number becomes feil, which is how a
  // folder in the file's place ends up as a "kan ikke leses" message instead of passing for no
  // policy.
  lest.utfall = lest.feil == 0 ? Utfall::lest : lest.feil == ENOENT ? Utfall::mangler : Utfall::feil;
  return retningslinjer_tolk(sti, lest);
}

}  // namespace

TEST(Retningslinjefil, LoadGivesNoPolicyAPolicyOrTheWrappedError) {
  Tempmappe t;
  EXPECT_FALSE(last(t / "finnes-ikke.json").linjer);
  EXPECT_FALSE(last(t / "finnes-ikke.json").feil);

  const std::string fil = t / "retningslinjer.json";
  vuzuv::testhjelp::skriv(fil, R"({"versjon":1,"virksomhet":"Etaten","kommandolinje":false})");
  const auto god = last(fil);
  ASSERT_TRUE(god.linjer);
  EXPECT_FALSE(god.linjer->kommandolinje);
  EXPECT_EQ(retningslinjer_avsender(*god.linjer), "Etaten");

  // Two openings tell the failures apart: "brukes" when the content was read but refused, "leses"
  // when it could not be read as text. The byte \xff below gives the second, although the file
  // itself opens.
  const std::string brukes = "Virksomhetens retningslinjer for Vuzuv (" + fil + ") kan ikke brukes: ";
  const std::string leses = "Virksomhetens retningslinjer for Vuzuv (" + fil + ") kan ikke leses: ";
  vuzuv::testhjelp::skriv(fil, R"({"versjon":2})");
  EXPECT_EQ(last(fil).feil, brukes + "«versjon» er 2, men denne Vuzuv kjenner bare versjon 1.");
  vuzuv::testhjelp::skriv(fil, "{}");
  // rfind with position 0 tests for a prefix. A missing error becomes "", which gives npos and
  // fails the check.
  EXPECT_EQ(last(fil).feil.value_or("").rfind(brukes, 0), 0u);
  vuzuv::testhjelp::skriv(fil, "{\"versjon\":1,\"virksomhet\":\"\xff\"}");
  EXPECT_EQ(last(fil).feil.value_or("").rfind(leses, 0), 0u);
  const std::string mappe = t / "mappe";
  std::filesystem::create_directories(mappe);
  EXPECT_EQ(last(mappe).feil,
            "Virksomhetens retningslinjer for Vuzuv (" + mappe + ") kan ikke leses: Det er en mappe, ikke en fil.");
}

TEST(Retningslinjefil, AFileOthersMayChangeIsRefusedNeverTakenAsNoPolicy) {
  using vuzuv::plattform::Administratorfil;
  const std::string sti = "/etc/vuzuv/retningslinjer.json";
  const std::string forst = "Virksomhetens retningslinjer for Vuzuv (" + sti + ") ";
  const struct {
    Administratorfil lest;
    std::optional<std::string> feil;
  } tilfeller[] = {
      {{Administratorfil::Utfall::mangler, "", 0}, std::nullopt},
      {{Administratorfil::Utfall::usikker, "", 0},
       forst + "kan ikke brukes: fila eller mappa den ligger i kan endres av andre enn administratoren."},
      {{Administratorfil::Utfall::feil, "", EFBIG}, forst + "kan ikke leses: Filen er for stor."},
      {{Administratorfil::Utfall::lest, "{\"versjon\":1}", 0}, std::nullopt},
  };
  for (const auto& t : tilfeller) {
    const auto r = retningslinjer_tolk(sti, t.lest);
    EXPECT_EQ(r.feil, t.feil);
    // Both mangler and usikker leave linjer empty, so the error text is what separates a refused
    // file from an absent one.
    EXPECT_EQ(r.linjer.has_value(), t.lest.utfall == Administratorfil::Utfall::lest);
  }
}

TEST(Retningslinjefil, PathIsFixedUnderEtcWhateverTheEnvironmentSays) {
  ::setenv("ProgramData", "/tmp/egen", 1);
  // EXPECT, not ASSERT, lets the test go on after a mismatch, so the variable is still removed
  // before later tests in the same process.
  EXPECT_EQ(retningslinjer_sti(), "/etc/vuzuv/retningslinjer.json");
  ::unsetenv("ProgramData");
}

TEST(Utf8, ValidationAndReplacement) {
  for (const char* gyldig : {"", "abc", "Bærum", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"}) EXPECT_TRUE(vuzuv::gyldig_utf8(gyldig)) << gyldig;
  // In order: a byte UTF-8 never uses, a lead byte with nothing after it, an overlong form, a
  // surrogate, a code point above U+10FFFF and a stray continuation byte.
  for (const char* ugyldig : {"\xff", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80"})
    EXPECT_FALSE(vuzuv::gyldig_utf8(ugyldig)) << ugyldig;
  // Each of the two bad bytes becomes one U+FFFD, also the lead byte cut off by the end of the
  // text, while the valid ø between them stays.
  EXPECT_EQ(vuzuv::utf8_erstatt("a\xffø\xC3"), "a\xEF\xBF\xBDø\xEF\xBF\xBD");
}
