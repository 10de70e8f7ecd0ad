/*
 * Turns the program's arguments into a job, a text to print or a window start, and sets the run
 * going. kommandolinje_tolk finds the command word, fills a Jobb from options or a JSON file and
 * lets valider check it; the helpers throw the local Feil, which ends there as a usage error.
 * kommandolinje_start_med then prints and exits, or stores the job, checks the policy, starts a
 * private display and last the deadline thread. The job is stored before the steps that can abort,
 * and the environment changes before that thread exists.
 */
#include "lib/kommandolinje.hpp"
#include "grunn/systemtekst.hpp"

#include "grunn/sluttkode.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "integrasjon/integrasjon.hpp"
#include "grunn/utf8.hpp"
#include "plattform/filsystem.hpp"
#include "plattform/prosess.hpp"
#include "plattform/skjerm.hpp"

namespace vuzuv::kommandolinje {

namespace fs = std::filesystem;

// Built at the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::string& brukstekst() {
  static const std::string tekst = [] {
    static const char* const linjer[] = {
        "Vuzuv fra kommandolinjen. Samme motor som appen, uten vindu. Ingenting går på nett.",
        "",
        "Bruk:",
        "  vuzuv rens  <kilde> [valg]       Lag rensede kopier av en mappe eller ett dokument",
        "  vuzuv skann <kilde>              Skann på forhånd: rens, og appen, åpner den uten å vente",
        "  vuzuv vakt  <innboks> --ut <utboks>",
        "                                   Vaktmappe: hver mappe eller fil som legges i innboksen,",
        "                                   renses til utboksen. Kommer det mer i den, leveres det nye.",
        "  vuzuv tilbake <kopi>             Tilbakefør kopier Vuzuv har laget: kodene byttes tilbake til",
        "                                   det som sto der, med nøkkelen på maskinen. En mappe gir en ny",
        "                                   «<navn>-tilbake» ved siden av; kopien røres ikke.",
        "  vuzuv glem  <kilde>              Glem alt Vuzuv husker om kilden (alle prosjektene; med --navn ett)",
        "  vuzuv tekst rens|tilbake         Rens tekst fra stdin, eller",
        "                                   bytt merkelappene i et svar tilbake. Samme merkelapper som",
        "                                   «Rens tekst» i appen. Med --ren: bare teksten på stdout.",
        "  vuzuv grupper                    Vis gruppene «--grupper» tar",
        "  vuzuv jobb  <jobb.json>          Det samme, med valgene i en JSON-fil",
        "  vuzuv hjelp | versjon",
        "",
        "Valg:",
        "  --ut <mappe>          Legg kopimappen her (en ny «<navn>-klar», aldri over noe som finnes).",
        "                        Uten: ved siden av kilden, som i appen.",
        "  --uten-prosjekt       Ikke husk noe. Ellers bruker Vuzuv det samme prosjektet som appen:",
        "                        filer som ikke er endret, leses ikke på nytt, og det brukeren har",
        "                        bestemt i gjennomgangen i appen, gjelder også her.",
        "  --navn <navn>         Hvilket av kildens prosjekter (en mappe kan ha flere, for eksempel",
        "                        «Innsyn parten» og «Presse»). Finnes det ikke, lages det.",
        "                        Uten: det som sist ble brukt.",
        "  --prosjekt <mappe>    Legg prosjektene her i stedet for i Vuzuvs datamappe (kryptert med",
        "                        nøkkelen på denne maskinen).",
        "  --kodeform <form>     lapp (standard): [Person 1]   kort: med kodeliste   full: hele koden",
        "  --hjemmel <hjemmel>   Med svart sladd: hjemmelen står på hvert felt, og «Hjemler for",
        "                        sladdingen.txt» legges i kopimappen. «standard» gir offl. § 13",
        "                        (fødselsnummer: offl. § 26 femte ledd), eller skriv din egen.",
        "  --grupper <a,b,…>     Gruppene som byttes ut. Standard: de samme som i appen.",
        "  --uten-ansikter       Ikke pikseler ansikter i bilder.",
        "  --bare-endrede        Lag bare kopier av filene som er nye eller endret siden forrige",
        "                        levering i prosjektet. Hele mappen leses likevel, så samme person",
        "                        får samme merkelapp i alle filene.",
        "  --prove               Gjør alt, også kontrollen, men skriv ingenting.",
        "  --resultat <fil>      Skriv svaret (JSON) også hit.",
        "  --godta-vilkar        Godta vilkårene i Vuzuv (som skjermen i appen). Trengs første gang.",
        "  --stille              Ingen fremdrift på stderr.",
        "  --finder              Si fra med en varsling når jobben begynner og er ferdig, og vis kopiene",
        "                        i filbehandleren (det «Rens med Vuzuv» i filbehandleren bruker).",
        "  --frist <sekunder>    Gi opp etter så lang tid.",
        "  --ren                 «tekst»: bare teksten på stdout, ikke JSON. Ved feil: ingenting, og",
        "                        koden er ikke 0.",
        "",
        "Vaktmappe:",
        "  --ro <sekunder>       Så lenge noe må stå urørt før det renses (standard 10).",
        "  --intervall <sek>     Så ofte innboksen sjekkes (standard 5).",
        "  --en-gang             Gå gjennom innboksen én gang og avslutt.",
        "",
        "Svaret er én JSON-linje på stdout («format»: 1); vaktmappen gir én linje per jobb.",
        "Fremdriften går til stderr.",
        "Avslutningskoder: 0 alt levert, 1 feil, 2 noe står igjen i en kopi eller ble ikke levert, 3 vilkårene er "
        "ikke godtatt,",
        "4 kilden er i bruk (i appen eller en annen jobb), 5 virksomhetens retningslinjer tillater det ikke,",
        "64 feil i kommandoen.",
        "",
        "English: clean, scan, watch, forget, groups, job, help, version; --out, --project, --codes, --groups,",
        "--no-faces, --no-project, --changed-only, --dry-run, --result, --accept-terms, --quiet, --timeout, "
        "--settle, --interval, --once.",
    };
    std::string ut;
    // Every line gets a newline, the last one too, so the text can be written as it is.
    for (const char* l : linjer) (ut += l) += '\n';
    return ut;
  }();
  return tekst;
}

// Maps a word to the one name the rest of the code compares with: "clean" and "rens" both give
// "rens". The match is exact, so "Rens" is unknown. No match is not an error here;
// kommandolinje_tolk then leaves the start to the window.
std::optional<std::string> kommando_navn(std::string_view ord) {
  struct Navn {
    std::string_view ord, kanonisk;
  };
  // A new alias needs only a row here. A new command also needs handling in kommandolinje_tolk and
  // valider.
  static constexpr Navn tabell[] = {
      {"rens", "rens"},       {"clean", "rens"},         {"skann", "skann"},        {"scan", "skann"},
      {"vakt", "vakt"},       {"watch", "vakt"},         {"tilbake", "tilbake"},    {"restore", "tilbake"},
      {"tilbakefør", "tilbake"}, {"glem", "glem"},       {"forget", "glem"},        {"tekst", "tekst"},
      {"text", "tekst"},      {"grupper", "grupper"},    {"groups", "grupper"},     {"jobb", "jobb"},
      {"job", "jobb"},        {"hjelp", "hjelp"},        {"help", "hjelp"},         {"-h", "hjelp"},
      {"--help", "hjelp"},    {"versjon", "versjon"},    {"version", "versjon"},    {"-V", "versjon"},
      {"--version", "versjon"},
  };
  for (const auto& n : tabell)
    if (n.ord == ord) return std::string(n.kanonisk);
  return std::nullopt;
}

// Shapes each usage error alike: the message, a pointer to the help, and the exit code
// Sluttkode::bruk. That code is not zero, so kommandolinje_start_med writes it to stderr.
Tolkning bruksfeil(const std::string& melding) {
  return Tolkning{Utskrift{"Vuzuv: " + melding + "\nSe «vuzuv hjelp».\n", som_tall(Sluttkode::bruk)}, std::nullopt};
}

// Joins a relative path to the working directory without tidying it: "../b" from /srv/a gives
// "/srv/a/../b". Links and ".." are followed later, in lost_sti, where it matters.
std::string absolutt_sti(const std::string& sti) {
  if (!sti.empty() && sti[0] == '/') return sti;
  std::error_code ec;
  const fs::path arbeid = fs::current_path(ec);
  // With no readable working directory the path is returned as given, still relative.
  if (ec) return sti;
  return (arbeid / sti).string();
}

namespace {

// ASCII white space only, whatever the locale; a non-breaking space in UTF-8 is not trimmed.
bool er_blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view trim(std::string_view s) {
  while (!s.empty() && er_blank(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && er_blank(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

// Splits on commas, trims each piece and drops empty ones: "a, b,,c" gives a, b and c, and " , "
// gives an empty list.
std::vector<std::string> kommandolinje_del_liste(std::string_view verdi) {
  std::vector<std::string> ut;
  std::size_t start = 0;
  // The test is <= so that a list ending at a comma still ends properly. For "a," (size 2) start
  // becomes 2, substr(2) is a legal empty piece, and start then becomes 3 and ends the loop.
  while (start <= verdi.size()) {
    std::size_t komma = verdi.find(',', start);
    if (komma == std::string_view::npos) komma = verdi.size();
    const auto stykke = trim(verdi.substr(start, komma - start));
    if (!stykke.empty()) ut.emplace_back(stykke);
    start = komma + 1;
  }
  return ut;
}

namespace {

// A usage error found while parsing; becomes `bruksfeil`.
struct Feil {
  // Shown to the user after "Vuzuv: ", so it is written as a sentence. Thrown by the helpers below
  // and caught in kommandolinje_tolk.
  std::string melding;
};

// Unsigned decimal seconds: an optional "+", then digits, within 64 bits.
std::optional<std::uint64_t> sekunder(std::string_view s) {
  // std::from_chars does not accept a plus sign, so one is removed first. A lone "+" is then empty
  // and refused, and "++5" fails the digit test.
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  std::uint64_t v = 0;
  auto [slutt, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // A number too large for 64 bits, such as 18446744073709551616, gives an error here instead of
  // wrapping round.
  if (ec != std::errc() || slutt != s.data() + s.size()) return std::nullopt;
  return v;
}

// Folder components, without empty and "." steps (a trailing slash or "./"
// does not make a path another one); nothing else is normalised.
std::vector<std::string> deler(const std::string& sti) {
  // "/a/./b/" gives "/", "a" and "b": the root is a component of its own, and the trailing slash
  // shows up as an empty step that is skipped.
  std::vector<std::string> ut;
  for (const auto& d : fs::path(sti)) {
    const std::string s = d.string();
    if (s.empty() || s == ".") continue;
    ut.push_back(s);
  }
  return ut;
}

// The path as the file system resolves it: links and ".." of the existing
// part followed, the rest taken as written.
std::string lost_sti(const std::string& sti) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(sti, ec);
  // If the file system cannot resolve the path, ".." is removed by text alone, so the caller still
  // gets something to compare.
  return ec ? fs::path(sti).lexically_normal().string() : p.string();
}

// True when `indre` is `ytre` or lies below it, compared by the components of
// the resolved paths: "annen/../kilde" and a link into the source both count.
bool ligger_i(const std::string& indre, const std::string& ytre) {
  // Comparing whole components keeps "/data/kilde2" outside "/data/kilde", where a comparison of
  // string prefixes would count it as inside.
  const auto i = deler(lost_sti(indre)), y = deler(lost_sti(ytre));
  // A longer path cannot contain a shorter one, and the loop below relies on this to stay within
  // i.
  if (y.size() > i.size()) return false;
  for (std::size_t k = 0; k < y.size(); ++k)
    if (i[k] != y[k]) return false;
  return true;
}

// The error-code form does not throw: a path that is missing or cannot be examined counts as no
// folder. Links are followed.
bool er_mappe(const std::string& sti) {
  std::error_code ec;
  return fs::is_directory(sti, ec);
}

// Also false when the path cannot be examined, not just when nothing is there.
bool finnes(const std::string& sti) {
  std::error_code ec;
  return fs::exists(sti, ec);
}

std::string systemfeil(int feilnr) { return vuzuv::systemtekst(feilnr); }

// The options: each name with its aliases, and how it fills the job.
enum class Valg {
  Ut, UtenProsjekt, Navn, Prosjekt, Kodeform, Hjemmel, Grupper, UtenAnsikter, BareEndrede, Prove, Resultat,
  GodtaVilkar, Stille, Finder, Frist, Ren, Tjeneste, Ro, Intervall, EnGang,
};

// verdi tells whether the option takes the next argument as its value; the parser decides from
// this field alone.
struct Valgnavn {
  std::string_view ord;
  Valg valg;
  bool verdi;
};

// Several names may lead to the same Valg, and they must then agree on the third field. An option
// added here also needs a case in bruk_valg.
constexpr Valgnavn valgtabell[] = {
    {"--ut", Valg::Ut, true},
    {"--out", Valg::Ut, true},
    {"--uten-prosjekt", Valg::UtenProsjekt, false},
    {"--no-project", Valg::UtenProsjekt, false},
    {"--navn", Valg::Navn, true},
    {"--name", Valg::Navn, true},
    {"--prosjekt", Valg::Prosjekt, true},
    {"--project", Valg::Prosjekt, true},
    {"--kodeform", Valg::Kodeform, true},
    {"--codes", Valg::Kodeform, true},
    {"--hjemmel", Valg::Hjemmel, true},
    {"--legal-basis", Valg::Hjemmel, true},
    {"--grupper", Valg::Grupper, true},
    {"--groups", Valg::Grupper, true},
    {"--uten-ansikter", Valg::UtenAnsikter, false},
    {"--no-faces", Valg::UtenAnsikter, false},
    {"--bare-endrede", Valg::BareEndrede, false},
    {"--changed-only", Valg::BareEndrede, false},
    {"--prove", Valg::Prove, false},
    {"--prøve", Valg::Prove, false},
    {"--dry-run", Valg::Prove, false},
    {"--resultat", Valg::Resultat, true},
    {"--result", Valg::Resultat, true},
    {"--godta-vilkar", Valg::GodtaVilkar, false},
    {"--godta-vilkår", Valg::GodtaVilkar, false},
    {"--accept-terms", Valg::GodtaVilkar, false},
    {"--stille", Valg::Stille, false},
    {"--quiet", Valg::Stille, false},
    {"--finder", Valg::Finder, false},
    {"--frist", Valg::Frist, true},
    {"--timeout", Valg::Frist, true},
    {"--ren", Valg::Ren, false},
    {"--plain", Valg::Ren, false},
    {"--tjeneste", Valg::Tjeneste, false},
    {"--service", Valg::Tjeneste, false},
    {"--ro", Valg::Ro, true},
    {"--settle", Valg::Ro, true},
    {"--intervall", Valg::Intervall, true},
    {"--interval", Valg::Intervall, true},
    {"--en-gang", Valg::EnGang, false},
    {"--once", Valg::EnGang, false},
};

// Matches the whole argument, so "--ut=mappe" is not found and ends as an unknown option. The
// pointer leads into the constant table and stays valid.
const Valgnavn* finn_valg(std::string_view ord) {
  for (const auto& v : valgtabell)
    if (v.ord == ord) return &v;
  return nullptr;
}

// Consumes the argument after option `i` as its value.
const std::string& valgverdi(const std::vector<std::string>& arg, std::size_t& i) {
  // The message uses the option as the user wrote it, alias or not.
  if (i + 1 >= arg.size()) throw Feil{arg[i] + " mangler en verdi."};
  // Moves the caller's index on, so the main loop does not read the value as an argument of its
  // own. The value is taken whatever it looks like, even when it begins with "--".
  return arg[++i];
}

std::uint64_t sekundverdi(const std::string& valg, const std::string& verdi, bool over_null) {
  const auto s = sekunder(verdi);
  // With over_null, zero and unreadable text share one message. The test for a missing number
  // comes first, so *s is read only when there is one.
  if (over_null && (!s || *s == 0)) throw Feil{valg + " tar et antall sekunder over null, ikke «" + verdi + "»."};
  if (!s) throw Feil{valg + " tar et antall sekunder, ikke «" + verdi + "»."};
  return *s;
}

// Records one option in the job. Most are stored unchecked, since valider looks at the job as a
// whole afterwards. An option given twice keeps the last value.
void bruk_valg(Jobb& j, const Valgnavn& v, const std::string& ord, const std::string& verdi) {
  switch (v.valg) {
    case Valg::Ut: j.ut = verdi; break;
    case Valg::UtenProsjekt: j.utenProsjekt = true; break;
    case Valg::Navn: j.navn = verdi; break;
    case Valg::Prosjekt: j.prosjekt = verdi; break;
    case Valg::Kodeform: j.kodeform = verdi; break;
    case Valg::Hjemmel: j.hjemmel = verdi; break;
    // Replaces an earlier list; a second --grupper does not add to the first.
    case Valg::Grupper: j.grupper = kommandolinje_del_liste(verdi); break;
    // The job stores whether faces are to be handled, so the option turns the field off.
    case Valg::UtenAnsikter: j.ansikter = false; break;
    case Valg::BareEndrede: j.bareEndrede = true; break;
    case Valg::Prove: j.prove = true; break;
    case Valg::Resultat: j.resultat = verdi; break;
    case Valg::GodtaVilkar: j.godtaVilkar = true; break;
    case Valg::Stille: j.stille = true; break;
    case Valg::Finder: j.finder = true; break;
    // ord is the name as typed, so an error about --timeout does not speak of --frist.
    case Valg::Frist: j.frist = sekundverdi(ord, verdi, false); break;
    case Valg::Ren: j.ren = true; break;
    // Implies --ren as well, so the order of the two options makes no difference.
    case Valg::Tjeneste: j.ren = j.tjeneste = true; break;
    case Valg::Ro: j.ro = sekundverdi(ord, verdi, false); break;
    // Zero is refused for the interval, while --frist and --ro accept it.
    case Valg::Intervall: j.intervall = sekundverdi(ord, verdi, true); break;
    case Valg::EnGang: j.enGang = true; break;
  }
}

// A fresh private folder for the single copy of a file-manager run.
std::string lag_finder_mappe() {
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  // The lookup fails, for example, when TMPDIR names something that is not a folder. ec is set
  // anew by create_directories below, so this failure does not count there.
  if (ec) tmp = "/tmp";
  fs::create_directories(tmp, ec);
  if (ec) throw Feil{"kunne ikke lage en midlertidig mappe: " + vuzuv::systemtekst(ec.value())};
  // mkdtemp needs the six X's at the end and replaces them in this buffer, so mal holds the real
  // name afterwards. The folder is created open to its owner only.
  std::string mal = (tmp / ("vuzuv-finder-" + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (::mkdtemp(mal.data()) == nullptr) throw Feil{"kunne ikke lage en midlertidig mappe: " + systemfeil(errno)};
  return mal;
}

// The checks of a job from the command line or a job file, in order.
void valider(Jobb& j, std::optional<std::string>& finder_mappe) {
  // These two work without a source, so none of the checks below concern them.
  if (j.kommando == "tekst" || j.kommando == "grupper") return;
  // The command line has already required a source; this catches a job file without one.
  if (!j.kilde) throw Feil{"jobben mangler «kilde»."};
  // Made absolute before it is stored, so the job does not depend on the working directory later
  // on.
  j.kilde = absolutt_sti(*j.kilde);
  const std::string& kilde = *j.kilde;
  // Leaves before the test that the source exists, so a source that has since been deleted can
  // still be forgotten.
  if (j.kommando == "glem") {
    if (j.utenProsjekt) throw Feil{"«glem» uten prosjekt har ingenting å glemme."};
    if (j.prosjekt) j.prosjekt = absolutt_sti(*j.prosjekt);
    return;
  }
  if (!finnes(kilde)) throw Feil{"kilden finnes ikke: " + kilde};
  const bool kilde_mappe = er_mappe(kilde);
  // A single document cleaned from the file manager without --ut gets a private folder of its own
  // as output, and vedSiden marks the job as such a run. The folder's name is also handed back
  // through finder_mappe, so the start can register it.
  if (j.finder && j.kommando == "rens" && !kilde_mappe && !j.ut) {
    finder_mappe = lag_finder_mappe();
    j.ut = *finder_mappe;
    j.vedSiden = true;
  }
  if (j.ut) {
    j.ut = absolutt_sti(*j.ut);
    // The output folder must exist already and is never created, unlike the project folder below.
    if (!er_mappe(*j.ut)) throw Feil{"--ut må være en mappe som finnes: " + *j.ut};
    // Found now, not after the whole scan.
    if (::access(j.ut->c_str(), W_OK | X_OK) != 0)
      throw Feil{"--ut kan ikke skrives i: " + *j.ut + " (" + systemfeil(errno) + ")."};
    // Applies to folders only. A single document may well have its copy placed in the folder it
    // lies in.
    if (kilde_mappe && ligger_i(*j.ut, kilde))
      throw Feil{"--ut kan ikke ligge inne i kilden: kopiene ville blitt lest neste gang."};
  }
  if (j.prosjekt) {
    j.prosjekt = absolutt_sti(*j.prosjekt);
    // Tested before the folder is created, so a refused path leaves nothing behind inside the
    // source.
    if (kilde_mappe && ligger_i(*j.prosjekt, kilde)) throw Feil{"--prosjekt kan ikke ligge inne i kilden."};
    std::error_code ec;
    // A folder that exists already is not an error.
    fs::create_directories(*j.prosjekt, ec);
    if (ec) throw Feil{"kunne ikke lage prosjektmappen " + *j.prosjekt + ": " + vuzuv::systemtekst(ec.value())};
  }
  // Made absolute but not tested here, so a result path that cannot be written is not found at
  // this point.
  if (j.resultat) j.resultat = absolutt_sti(*j.resultat);
  if (j.kodeform && *j.kodeform != "lapp" && *j.kodeform != "kort" && *j.kodeform != "full" && *j.kodeform != "svart")
    throw Feil{"--kodeform er lapp, kort, full eller svart, ikke «" + *j.kodeform + "»."};
  if (j.hjemmel) {
    if (trim(*j.hjemmel).empty()) throw Feil{"--hjemmel trenger en hjemmel, eller «standard»."};
    // An unset kodeform also differs from "svart", so --hjemmel without any --kodeform is refused
    // too.
    if (j.kodeform != "svart") throw Feil{"--hjemmel gjelder bare --kodeform svart."};
  }
  if (j.utenProsjekt && j.navn) throw Feil{"--uten-prosjekt og --navn går ikke sammen."};
  // trim is used for the test alone; the name is stored with the spaces it was given.
  if (j.navn && trim(*j.navn).empty()) throw Feil{"--navn trenger et navn."};
  if (j.utenProsjekt && j.prosjekt) throw Feil{"--uten-prosjekt og --prosjekt går ikke sammen."};
  if (j.kommando == "vakt") {
    if (!kilde_mappe) throw Feil{"innboksen må være en mappe: " + kilde};
    if (!j.ut) throw Feil{"«vakt» trenger --ut: utboksen kopiene legges i."};
    // The check above covers an outbox inside the inbox; this one also covers the other direction,
    // such as inbox /ut/inn with outbox /ut. Two equal paths count as inside each other.
    if (ligger_i(*j.ut, kilde) || ligger_i(kilde, *j.ut)) throw Feil{"innboksen og utboksen kan ikke ligge i hverandre."};
    if (j.utenProsjekt) throw Feil{"vaktmappen trenger prosjektene: det er der den ser hva som er levert."};
    // Zero stands for no choice in a watch job and becomes 10 seconds here, and 5 for the interval
    // below. A zero in a job file is therefore replaced as well.
    if (j.ro == 0) j.ro = 10;
    if (j.intervall == 0) j.intervall = 5;
  }
  if (j.kommando == "skann" && j.utenProsjekt)
    throw Feil{"«skann» uten prosjekt har ingen steder å legge skanningen."};
  // With no project there is no earlier delivery to compare with, so nothing could be called
  // changed.
  if (j.bareEndrede && j.utenProsjekt) throw Feil{"--bare-endrede trenger prosjektet: det er der forrige levering står."};
}

// The job of `jobb <fil>`: the file's job with three options on top.
Jobb jobb_fra_fil(const std::string& fil, const Jobb& valg) {
  std::string tekst;
  // les_hel_fil returns zero on success and otherwise an error number, which systemfeil turns into
  // words.
  if (const int feil = plattform::les_hel_fil(fil, tekst); feil != 0)
    throw Feil{"kunne ikke lese " + fil + ": " + systemfeil(feil)};
  if (!gyldig_utf8(tekst)) throw Feil{"kunne ikke lese " + fil + ": filen er ikke UTF-8"};
  auto lest = poster::jobb_fra_json(tekst);
  if (!lest) throw Feil{fil + " er ikke en gyldig jobb: " + lest.feil()};
  Jobb j = std::move(*lest);
  // The system reads a path up to its first NUL: «svar.json\u0000.x» would write svar.json.
  for (const auto& [navn, sti] : {std::pair{"kilde", &j.kilde}, {"ut", &j.ut}, {"prosjekt", &j.prosjekt}, {"resultat", &j.resultat}})
    if (*sti && sti->value().find('\0') != std::string::npos)
      throw Feil{fil + ": «" + navn + "» har et NUL-tegn, og det kan ikke stå i en sti."};
  // The file may use the same aliases as the command line: "clean" is accepted and stored as
  // "rens". Text jobs, help and version are refused, and so is "jobb", so one job file cannot lead
  // to another.
  const auto k = kommando_navn(j.kommando);
  if (!k || *k == "tekst" || *k == "jobb" || *k == "hjelp" || *k == "versjon")
    throw Feil{fil + ": «kommando» må være rens, skann, tilbake, vakt, glem eller grupper."};
  j.kommando = *k;
  // The two switches can be turned on from the command line but not off: a file that asks for
  // silence keeps it.
  if (valg.stille) j.stille = true;
  // A result path on the command line replaces the one in the file.
  if (valg.resultat) j.resultat = valg.resultat;
  if (valg.godtaVilkar) j.godtaVilkar = true;
  // Returned unchecked; kommandolinje_tolk runs valider on it as on a job from the command line.
  return j;
}

}  // namespace

// Gives one of three outcomes: an empty Tolkning, which means a window start; a text with an exit
// code; or a checked job. It does not print or end the process, but valider may create folders on
// the way.
Tolkning kommandolinje_tolk(const std::vector<std::string>& arg) {
  if (arg.empty()) return {};
  const auto kommando = kommando_navn(arg[0]);
  // An unknown first word is not a usage error, so any other argument leads to the window as well.
  if (!kommando) return {};
  // Help and version answer at once; arguments after them are not looked at.
  if (*kommando == "hjelp") return Tolkning{Utskrift{brukstekst(), som_tall(Sluttkode::ok)}, std::nullopt};
  if (*kommando == "versjon") return Tolkning{Utskrift{std::string(versjonslinje), som_tall(Sluttkode::ok)}, std::nullopt};

  std::optional<std::string> finder_mappe;
  try {
    Jobb j;
    j.kommando = *kommando;
    std::vector<std::string> posisjonelle;
    for (std::size_t i = 1; i < arg.size(); ++i) {
      // Refers to the element and not to the index, so it still names the option after valgverdi
      // has moved i on.
      const std::string& a = arg[i];
      if (const Valgnavn* v = finn_valg(a)) {
        const std::string verdi = v->verdi ? valgverdi(arg, i) : std::string();
        bruk_valg(j, *v, a, verdi);
      } else if (a.rfind("--", 0) == 0) {
        // Only two dashes make an argument an option. Something like "-x" is taken as a positional
        // argument and may be a file name.
        throw Feil{"ukjent valg «" + a + "»."};
      } else {
        posisjonelle.push_back(a);
      }
    }
    if (j.kommando == "jobb") {
      if (posisjonelle.size() != 1) throw Feil{"«jobb» tar én JSON-fil."};
      // The options read so far are passed in, and the job from the file then takes their place,
      // apart from those jobb_fra_fil carries over.
      j = jobb_fra_fil(posisjonelle[0], j);
    } else if (j.kommando == "tekst") {
      // No word, or more than one, becomes an empty string, so both end in the same message.
      const std::string ord = posisjonelle.size() == 1 ? posisjonelle[0] : std::string();
      if (ord == "rens" || ord == "clean")
        j.retning = "rens";
      else if (ord == "tilbake" || ord == "restore")
        j.retning = "tilbake";
      else
        throw Feil{"«tekst» tar «rens» eller «tilbake», og teksten på stdin."};
    } else if (j.kommando == "grupper") {
      if (!posisjonelle.empty()) throw Feil{"«grupper» tar ingen argumenter."};
    } else {
      // Reached by rens, skann, vakt, tilbake and glem, which take exactly one source.
      if (posisjonelle.empty()) throw Feil{"«" + j.kommando + "» trenger en kilde: mappen eller dokumentet."};
      if (posisjonelle.size() > 1)
        throw Feil{"«" + j.kommando + "» tar én kilde; fikk " + std::to_string(posisjonelle.size()) + "."};
      j.kilde = posisjonelle[0];
    }
    // Runs for jobs from both origins, so a file cannot get round the rules for the options.
    valider(j, finder_mappe);
    return Tolkning{std::move(j), finder_mappe};
  } catch (const Feil& f) {
    return bruksfeil(f.melding);
  }
}

namespace {

// All of stdin, or nothing when it cannot be read.
std::optional<std::string> les_stdin() {
  std::string ut;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(0, buf, sizeof buf);
    // A signal may interrupt the read before any data arrives; it is then tried again and not
    // taken as a failure.
    if (n < 0 && errno == EINTR) continue;
    // What was read before the error is dropped, so half a text is not cleaned as if it were
    // whole.
    if (n < 0) return std::nullopt;
    // Zero bytes means the end of the input; an empty stdin gives an empty text, not a failure.
    if (n == 0) return ut;
    ut.append(buf, static_cast<std::size_t>(n));
  }
}

}  // namespace

// Acts on the parsed command line. False means the caller should open the window; true means a job
// is stored and its deadline watch is running. The policy source and the private display are
// parameters, so a caller can replace the one and leave out the other.
bool kommandolinje_start_med(const Tolkning& tolkning,
                             const virksomhet::Retningslinjetilstand& (*retningslinjer)(),
                             bool egen_skjerm) {
  if (tolkning.vindusstart()) return false;
  if (const Utskrift* u = tolkning.utskrift()) {
    // Text that was asked for goes to stdout and usage errors to stderr, so a script reading
    // stdout gets no error text mixed in.
    std::FILE* ut = u->kode == 0 ? stdout : stderr;
    std::fwrite(u->tekst.data(), 1, u->tekst.size(), ut);
    // Flushed here, so the text does not depend on how avslutt_prosess ends the process.
    std::fflush(ut);
    // The code below relies on this call not returning, since there is no job to read in that
    // case.
    plattform::avslutt_prosess(u->kode);
  }
  Jobb jobb = *tolkning.jobb();
  if (tolkning.finder_mappe) integrasjon::finder_mappe_sett(*tolkning.finder_mappe);
  // A job that already has its text leaves stdin unread.
  if (jobb.kommando == "tekst" && !jobb.tekst) {
    auto inn = les_stdin();
    // Covers both a failed read and invalid UTF-8. The job is stored before the abort, in the same
    // order as for the aborts further down.
    if (!inn || !gyldig_utf8(*inn)) {
      integrasjon::jobbcelle_sett(std::move(jobb));
      integrasjon::integrasjon_avbryt(64, "Teksten på stdin er ikke UTF-8.");
    }
    jobb.tekst = std::move(*inn);
  }
  // Copied first, because the job is moved away on the next line.
  const std::uint64_t frist = jobb.frist;
  integrasjon::jobbcelle_sett(std::move(jobb));

  const auto& r = retningslinjer();
  // A policy that cannot be read stops the run; it is not treated as if there were none.
  if (r.feil) integrasjon::integrasjon_avbryt(5, *r.feil);
  // No policy means that the command line is allowed; only one that turns it off stops the run,
  // and the message names its sender.
  if (r.linjer && !r.linjer->kommandolinje)
    integrasjon::integrasjon_avbryt(5, virksomhet::retningslinjer_avsender(*r.linjer) +
                                           " tillater ikke at Vuzuv kjøres fra kommandolinjen på denne maskinen.");
  // The environment changes here, before any other thread runs but the
  // signal watcher, which only waits on its pipe until it ends the process.
  if (egen_skjerm)
    if (auto s = plattform::privat_skjerm_start(); !s)
      integrasjon::integrasjon_avbryt(som_tall(Sluttkode::feil), "Klarte ikke å starte Vuzuv: " + s.feil());
  try {
    // Detached, so nobody waits for it. Creating a thread can throw when the system has no more to
    // give, and the run then ends with Sluttkode::oppstart instead of going on without its
    // deadline.
    std::thread(integrasjon::integrasjon_fristvakt, frist).detach();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Klarte ikke å starte Vuzuv: %s\n", e.what());
    plattform::avslutt_prosess(som_tall(Sluttkode::oppstart));
  }
  return true;
}

// The ordinary start: the machine's own policy and a private display.
bool kommandolinje_start(const Tolkning& tolkning) {
  return kommandolinje_start_med(tolkning, virksomhet::retningslinjer_hent, true);
}

}  // namespace vuzuv::kommandolinje
