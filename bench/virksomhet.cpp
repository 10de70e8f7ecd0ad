// The organisation's costly steps against one Argon2id of the passphrase
// (64 MiB, 3 passes), min and median of 5 each, and what they cost others:
// the IT step at a start that already holds the key, and the key status
// while two key packages are being made.
//   build/bench/bench_virksomhet
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "grunn/poster/nokkelkode.hpp"
#include "nokkelpakke/nokkelpakke.hpp"
#include "pseudonym/nokkellager.hpp"
#include "virksomhet/innmelding.hpp"
#include "virksomhet/organisasjon.hpp"

namespace fs = std::filesystem;
using namespace vuzuv;
using Klokke = std::chrono::steady_clock;

namespace {

double ms_siden(Klokke::time_point t) { return std::chrono::duration<double, std::milli>(Klokke::now() - t).count(); }

struct Tall {
  double min, median;
};

// `forbered` runs untimed before each of the five timed runs of `maal`.
Tall fem(const std::function<void()>& maal, const std::function<void()>& forbered = {}) {
  // Times are in milliseconds; after sorting, index 0 is the minimum and index 2 the median.
  std::vector<double> ms;
  for (int i = 0; i < 5; ++i) {
    if (forbered) forbered();
    const auto t = Klokke::now();
    maal();
    ms.push_back(ms_siden(t));
  }
  std::sort(ms.begin(), ms.end());
  return {ms[0], ms[2]};
}

// Ends the whole program on the first failed step, so no figure is printed for work that did not
// succeed. The steps are wrapped in it inside the timed runs as well.
void sjekk(bool ok, const char* hva) {
  if (!ok) {
    std::fprintf(stderr, "bench_virksomhet: %s feilet\n", hva);
    std::exit(1);
  }
}

// Prints a step as multiples of the baseline, minimum against minimum and median against median:
// 300 ms over a baseline of 100 ms shows as 3.00×. The limit is only printed for the reader and is
// not enforced.
void linje(const char* navn, Tall t, Tall grunn, double grense) {
  std::printf("%-28s min %7.1f ms  median %7.1f ms  %.2f× av min, %.2f× av median (grense %.1f×)\n", navn, t.min,
              t.median, t.min / grunn.min, t.median / grunn.median, grense);
}

}  // namespace

int main() {
  char mal[] = "/tmp/vuzuv-bench-XXXXXX";
  const fs::path rot = ::mkdtemp(mal);
  ::setenv("XDG_DATA_HOME", rot.c_str(), 1);
  // Two data folders play two machines: one holds the organisation and approves, the other asks to
  // join.
  const fs::path ansvarlig = rot / "ansvarlig", ny = rot / "ny";
  fs::create_directories(ansvarlig);
  fs::create_directories(ny);
  const std::string frase = "en passordfrase for benken";
  sjekk(pseudonym::pseudonymnokkel_installer(ansvarlig, krypto::tilfeldige(32), poster::Meta{}).ok(), "nøkkel");
  sjekk(virksomhet::virksomhet_opprett(ansvarlig, "Etaten", frase).ok(), "virksomhet");

  // The salt is drawn once outside the clock, so the baseline is the key derivation alone.
  const auto salt = krypto::tilfeldige(16);
  const Tall grunn = fem([&] { sjekk(virksomhet::passfrase_argon2(frase, salt).ok(), "argon2"); });
  std::printf("%-28s min %7.1f ms  median %7.1f ms\n", "én Argon2id", grunn.min, grunn.median);

  // Filled by each timed run; the package and code from the last one are used by the opening step
  // and the IT step below, so this measurement must come first.
  poster::Nokkelpakkesvar pakke;
  linje("nokkelpakke_lag", fem([&] {
          auto p = nokkelpakke::nokkelpakke_lag(ansvarlig, frase);
          sjekk(p.ok(), "nokkelpakke_lag");
          pakke = *p;
        }),
        grunn, 3.3);
  linje("nokkelpakke_apne",
        fem([&] { sjekk(nokkelpakke::nokkelpakke_apne(pakke.pakke, pakke.kode).ok(), "nokkelpakke_apne"); }), grunn, 1.2);

  // The request is shared between the untimed preparation and the timed run, so every approval
  // gets a fresh request with the control code that belongs to it.
  poster::Foresporselsvar foresporsel;
  std::string svar;
  linje("innmelding_godkjenn",
        fem(
            [&] {
              auto s = virksomhet::innmelding_godkjenn(ansvarlig, foresporsel.tekst, frase, foresporsel.kontrollkode);
              sjekk(s.ok(), "innmelding_godkjenn");
            },
            [&] { foresporsel = *virksomhet::innmelding_foresporsel(ny, "Kari"); }),
        grunn, 2.2);
  linje("innmelding_ta_i_bruk",
        fem([&] { sjekk(virksomhet::innmelding_ta_i_bruk(ny, svar).ok(), "innmelding_ta_i_bruk"); },
            [&] {
              // The folder is emptied first, since the previous run took its answer into use
              // there. Request and answer are then made anew as a pair, all outside the clock.
              fs::remove_all(ny);
              fs::create_directories(ny);
              foresporsel = *virksomhet::innmelding_foresporsel(ny, "Kari");
              svar = *virksomhet::innmelding_godkjenn(ansvarlig, foresporsel.tekst, frase, foresporsel.kontrollkode);
            }),
        grunn, 1.2);

  // A start whose machine already holds the IT package's key (the folder must be root's).
  if (::geteuid() == 0) {
    // The folder made here belongs to root because the process does. mkdtemp leaves it open to its
    // owner only, hence the wider mode set afterwards.
    char itmal[] = "/tmp/vuzuv-bench-it-XXXXXX";
    const std::string it = ::mkdtemp(itmal);
    ::chmod(it.c_str(), 0755);
    // The temporary stream closes at the end of the statement, so the package is fully written
    // before it is read.
    std::ofstream(it + "/" + nokkelpakke::IT_PAKKE) << pakke.pakke << "\n";
    const fs::path medlem = rot / "medlem";
    fs::create_directories(medlem);
    // The first call must return a value, as the member folder is still empty. The timed calls
    // after it must return none, which shows that they took the short way.
    sjekk(nokkelpakke::nokkelpakke_fra_it_med(pakke.kode, it, medlem).has_value(), "første start");
    const Tall start = fem([&] { sjekk(!nokkelpakke::nokkelpakke_fra_it_med(pakke.kode, it, medlem), "start"); });
    std::printf("%-28s min %7.2f ms  median %7.2f ms (grense 5 ms)\n", "IT-steget med nøkkelen", start.min, start.median);
    fs::remove_all(it);
  } else {
    std::printf("%-28s hoppet over: mappa må eies av root\n", "IT-steget med nøkkelen");
  }

  // The key status stays quick while two packages are made beside it.
  std::atomic<int> ferdige{0};
  // Both threads use the counter, the passphrase and the folder by reference, so they must be
  // joined before these go away.
  std::vector<std::thread> lagere;
  for (int i = 0; i < 2; ++i)
    lagere.emplace_back([&] {
      sjekk(nokkelpakke::nokkelpakke_lag(ansvarlig, frase).ok(), "nokkelpakke_lag ved siden av");
      ++ferdige;
    });
  double verst = 0;
  int kall = 0;
  // Polls until both packages are done and keeps the slowest call, as a single long wait is what a
  // user would notice. The pause between calls lies outside the measured time.
  while (ferdige < 2) {
    const auto t = Klokke::now();
    sjekk(virksomhet::nokkel_status(ansvarlig).ok(), "nokkel_status");
    verst = std::max(verst, ms_siden(t));
    ++kall;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Joined before the tree is removed, so no thread still works in the folder.
  for (auto& t : lagere) t.join();
  std::printf("%-28s verst %7.2f ms over %d kall (grense 50 ms)\n", "nokkel_status under to lag", verst, kall);
  fs::remove_all(rot);
  return 0;
}
