/*
 * Turns rectangles of a page into Base64 PDFs, one job at a time, from a queue whose front is the
 * job at work. lag_pdfer adds a job, start_neste gives it a temporary folder, and skriv_side
 * prints one rectangle and goes on to the next from its own callback. A queued job ends in
 * avslutt, which removes the folder, answers the caller and starts the next job.
 */
#include "utskrift/utskrift.hpp"
#include "grunn/systemtekst.hpp"

#include <gtk/gtk.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>

#include "grunn/base64.hpp"
#include "plattform/filsystem.hpp"
#include "plattform/sidepdf.hpp"

namespace vuzuv::utskrift {

namespace {

struct Jobb {
  GtkWidget* visning;  // a reference is held while the job waits or runs
  std::vector<std::array<double, 4>> sider;
  std::function<void(Resultat<std::vector<std::string>>)> ferdig;
  std::string mappe;
  std::vector<std::string> pdfer;
};

// Allocated once and never freed, so no destructor runs on waiting jobs when the program exits.
std::deque<std::unique_ptr<Jobb>>& ko() {
  static auto* k = new std::deque<std::unique_ptr<Jobb>>();
  return *k;
}

void start_neste();

// The answer is taken by value, so the PDFs have left the job before it is destroyed. An empty
// mappe means that mkdtemp failed and there is no folder to remove.
void avslutt(Resultat<std::vector<std::string>> r) {
  std::unique_ptr<Jobb> j = std::move(ko().front());
  ko().pop_front();
  if (!j->mappe.empty()) plattform::fjern_mappe_uten_lenker(j->mappe);
  g_object_unref(j->visning);
  j->ferdig(std::move(r));
  start_neste();
}

void skriv_side(std::size_t i) {
  Jobb& j = *ko().front();
  if (i == j.sider.size()) return avslutt(std::move(j.pdfer));
  const std::string fil = j.mappe + "/side-" + std::to_string(i + 1) + ".pdf";
  plattform::side_til_pdf(j.visning, j.sider[i], fil, [i, fil](Resultat<Ferdig> r) {
    if (!r) return avslutt(r.som_feil());
    std::string innhold;
    // An empty file is a failure even when the print call reported none; e is then 0 and the
    // message ends in a full stop.
    if (int e = plattform::les_hel_fil(fil, innhold); e != 0 || innhold.empty())
      return avslutt(Feil{"PDF-en av side " + std::to_string(i + 1) + " ble ikke skrevet" +
                          (e != 0 ? std::string(": ") + vuzuv::systemtekst(e) : std::string(".")) });
    const auto* b = reinterpret_cast<const std::uint8_t*>(innhold.data());
    ko().front()->pdfer.push_back(base64::skriv({b, innhold.size()}));
    skriv_side(i + 1);
  });
}

void start_neste() {
  if (ko().empty()) return;
  Jobb& j = *ko().front();
  std::string mal = std::string(g_get_tmp_dir()) + "/vuzuv-utskrift-XXXXXX";
  // mkdtemp makes the folder 0700 and fails rather than reuse one.
  if (mkdtemp(mal.data()) == nullptr)
    return avslutt(Feil{std::string("Fant ingen plass til utskriften: ") + vuzuv::systemtekst(errno)});
  j.mappe = mal;
  skriv_side(0);
}

}  // namespace

void lag_pdfer(GtkWidget* webvisning, std::vector<std::array<double, 4>> sider,
               std::function<void(Resultat<std::vector<std::string>>)> ferdig) {
  if (webvisning == nullptr) return ferdig(Feil{"Utskriftsvinduet finnes ikke."});
  auto j = std::make_unique<Jobb>();
  j->visning = GTK_WIDGET(g_object_ref(webvisning));
  j->sider = std::move(sider);
  j->ferdig = std::move(ferdig);
  ko().push_back(std::move(j));
  // When an earlier job is still in the queue, avslutt starts this one in its turn.
  if (ko().size() == 1) start_neste();
}

}  // namespace vuzuv::utskrift
