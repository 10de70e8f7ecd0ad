/*
 * Calls commands through a Kommandotabell and checks the answers and the exact error texts.
 * testtabell() registers small commands that between them read several argument types and use the
 * three modes, and ring() calls one by name and waits for the answer. A failure can arise at four
 * points, each covered here: finding the command, reading its arguments, running its body and
 * writing its answer.
 */
#include "lib/ipc.hpp"

#include <gtest/gtest.h>

#include "../felles/ipc_kall.hpp"

using namespace vuzuv::ipc;

namespace {

// Calls a command and waits for its one answer.
struct Utfall {
  // False when the table knew no such command. A command that ran and failed still has true here,
  // with the failure in svar.
  bool handled;
  Svar svar;
};

// No answer from kall_og_vent means the name was not found, and the reply for an unknown command
// is then built here. With bytes set, the call is made as one with a bytes payload instead of JSON
// arguments.
Utfall ring(const Kommandotabell& t, const std::string& navn, Json args, bool bytes = false) {
  auto svar = vuzuv::testhjelp::kall_og_vent(t, navn, std::move(args), bytes);
  if (!svar) return {false, Svar::feil(ukjent_kommando(navn))};
  return {true, *svar};
}

Kommandotabell testtabell() {
  Kommandotabell t;
  t.legg_til("list_ror", Modus::Synkron, [](Argumenter&) { return Svar::med(Json::array()); });
  // Answers with the length, so a text cut at a NUL byte would show as a smaller number.
  t.legg_til("ekko", Modus::Synkron, [](Argumenter& a) { return Svar::med(a.tekst("tekst").size()); });
  t.legg_til("avslutning_spor", Modus::Synkron, [](Argumenter& a) { return Svar::med(a.sannhet("venter")); });
  t.legg_til("meny_utvalg", Modus::Synkron, [](Argumenter& a) { return Svar::med(a.u64("antall")); });
  t.legg_til("engine_start", Modus::Blokkerende,
             [](Argumenter& a) { return Svar::med(a.valgfri_tekst("modelPath").value_or("ingen")); });
  // The arguments are read in this order, and the first bad one ends the call: with both wrong,
  // the error names forste.
  t.legg_til("to", Modus::Async, [](Argumenter& a) {
    auto x = a.tekst("forste");
    auto y = a.i32("andre");
    return Svar::med(x + std::to_string(y));
  });
  t.legg_til("feiler", Modus::Async, [](Argumenter&) { return Svar::feil("Innstillingene er for store."); });
  t.legg_til("rektangler", Modus::Synkron, [](Argumenter& a) { return Svar::med(a.rektangler("r").size()); });
  return t;
}

}  // namespace

TEST(Ipc, MatchingIsExactAndCaseSensitive) {
  auto t = testtabell();
  EXPECT_TRUE(ring(t, "list_ror", Json::object()).handled);
  // Wrong case, a trailing space, a missing last letter and an empty name. The last gives "Command
  // not found" with two spaces, since the name is put in unchanged.
  for (const char* navn : {"List_ror", "list_ror ", "list_ro", ""}) {
    auto u = ring(t, navn, Json::object());
    EXPECT_FALSE(u.handled) << navn;
    EXPECT_EQ(u.svar.feiltekst(), std::string("Command ") + navn + " not found");
  }
}

TEST(Ipc, ArgumentErrorsCarryTheShellTexts) {
  auto t = testtabell();
  struct Tilfelle {
    const char* kommando;
    Json args;
    bool bytes;
    std::string ventet;
  };
  // A wrong kind of value is an "invalid type", a right kind outside the range an "invalid value":
  // 3000000000 is an integer but above the i32 limit of 2147483647. 2.0 is refused for u64
  // although it is whole, because it was written as a floating point number. Texts with a NUL are
  // built with an explicit length (11 + 1 + 4 = 16 for the path), or the constructor would stop at
  // the NUL.
  const std::vector<Tilfelle> tilfeller = {
      {"avslutning_spor", Json::object(), false,
       "invalid args `venter` for command `avslutning_spor`: command avslutning_spor missing required key venter"},
      {"meny_utvalg", Json{{"antall", -1}}, false,
       "invalid args `antall` for command `meny_utvalg`: invalid value: integer `-1`, expected u64"},
      {"meny_utvalg", Json{{"antall", 1.5}}, false,
       "invalid args `antall` for command `meny_utvalg`: invalid type: floating point `1.5`, expected u64"},
      {"meny_utvalg", Json{{"antall", 2.0}}, false,
       "invalid args `antall` for command `meny_utvalg`: invalid type: floating point `2.0`, expected u64"},
      {"meny_utvalg", Json{{"antall", "3"}}, false,
       "invalid args `antall` for command `meny_utvalg`: invalid type: string \"3\", expected u64"},
      {"to", Json{{"forste", 1}, {"andre", "x"}}, false,
       "invalid args `forste` for command `to`: invalid type: integer `1`, expected a string"},
      {"to", Json{{"forste", "a"}, {"andre", 3000000000LL}}, false,
       "invalid args `andre` for command `to`: invalid value: integer `3000000000`, expected i32"},
      {"avslutning_spor", Json::object(), true,
       "invalid args `venter` for command `avslutning_spor`: command avslutning_spor expected a value for key venter "
       "but the IPC call used a bytes payload"},
      {"rektangler", Json{{"r", Json::array({Json::array({1, 2, 3})})}}, false,
       "invalid args `r` for command `rektangler`: invalid length 3, expected a tuple of size 4"},
      // A name cut at a NUL would be another name: refused, whatever follows it.
      {"to", Json{{"forste", std::string("/etc/passwd\0.txt", 16)}, {"andre", 1}}, false,
       "invalid args `forste` for command `to`: invalid value: a NUL byte"},
      {"engine_start", Json{{"modelPath", std::string("m\0", 2)}}, false,
       "invalid args `modelPath` for command `engine_start`: invalid value: a NUL byte"},
  };
  for (const auto& c : tilfeller) {
    auto u = ring(t, c.kommando, c.args, c.bytes);
    // A bad argument still counts as handled: the command was found, and its error must not be
    // mistaken for an unknown name.
    EXPECT_TRUE(u.handled);
    EXPECT_FALSE(u.svar.ok) << c.kommando;
    EXPECT_EQ(u.svar.feiltekst(), c.ventet);
  }
}

TEST(Ipc, ValuesOptionalsAndBodyErrors) {
  auto t = testtabell();
  EXPECT_EQ(ring(t, "meny_utvalg", Json{{"antall", 0}}).svar.verdi, 0);
  // The extra key x is ignored.
  EXPECT_EQ(ring(t, "avslutning_spor", Json{{"venter", true}, {"x", 1}}).svar.verdi, true);
  // A missing key and an explicit null both count as no value, so the command falls back to
  // "ingen".
  EXPECT_EQ(ring(t, "engine_start", Json::object()).svar.verdi, "ingen");
  EXPECT_EQ(ring(t, "engine_start", Json{{"modelPath", nullptr}}).svar.verdi, "ingen");
  EXPECT_EQ(ring(t, "engine_start", Json{{"modelPath", "m.gguf"}}).svar.verdi, "m.gguf");
  EXPECT_EQ(ring(t, "to", Json{{"forste", "a"}, {"andre", -7}}).svar.verdi, "a-7");
  // Content may hold a NUL byte.
  EXPECT_EQ(ring(t, "ekko", Json{{"tekst", std::string("a\0b", 3)}}).svar.verdi, 3);
  auto f = ring(t, "feiler", Json::object());
  EXPECT_FALSE(f.svar.ok);
  // An error from the command's own body arrives word for word, without the "invalid args"
  // opening.
  EXPECT_EQ(f.svar.feiltekst(), "Innstillingene er for store.");
  // A failed call leaves the table serving the next one.
  EXPECT_TRUE(ring(t, "list_ror", Json::object()).svar.ok);
}

TEST(Ipc, AnswersThatCannotBeWrittenFailWithTheWritersMessage) {
  Kommandotabell t;
  // The body succeeds; these bytes are not UTF-8, so the failure comes when the answer is written
  // as JSON. It must reach the caller as an ordinary error answer.
  t.legg_til("ugyldig", Modus::Synkron, [](Argumenter&) { return Svar::med(std::string("\xff\xfe")); });
  auto u = ring(t, "ugyldig", Json::object());
  EXPECT_FALSE(u.svar.ok);
  // Only a fragment is compared, since the rest of the wording belongs to the JSON writer.
  EXPECT_NE(u.svar.feiltekst().find("invalid UTF-8"), std::string::npos);
}
