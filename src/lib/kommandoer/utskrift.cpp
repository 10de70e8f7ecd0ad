#include <future>

#include "lib/kommandoer.hpp"
#include "lib/skall.hpp"
#include "utskrift/utskrift.hpp"

namespace vuzuv::kommandoer {

namespace {

// Runs f on the main loop and waits for its answer (the body is a task, the
// windows belong to the main thread).
template <class T>
T paa_hovedtraaden_vent(std::function<void(std::function<void(T)>)> f) {
  auto løfte = std::make_shared<std::promise<T>>();
  auto svar = løfte->get_future();
  skall::paa_hovedtraaden([f, løfte] { f([løfte](T v) { løfte->set_value(std::move(v)); }); });
  return svar.get();
}

Resultat<bool> utskrift_apne() {
  return paa_hovedtraaden_vent<Resultat<bool>>([](auto svar) { svar(skall::apne_utskriftsvindu()); });
}

}  // namespace

void registrer_utskrift(ipc::Kommandotabell& t) {
  using ipc::Modus;
  using ipc::Svar;

  t.legg_til("utskrift_apne", Modus::Async, ipc::kall(utskrift_apne));
  // Reads the calling window as well as its key, so it reads its own arguments.
  t.legg_til("utskrift_pdf", Modus::Async, [](ipc::Argumenter& a) {
    auto sider = a.rektangler("sider");
    if (a.vindu() != utskrift::vindusetikett) return Svar::feil(std::string(utskrift::bare_utskriftsvinduet));
    return paa_hovedtraaden_vent<Svar>([sider = std::move(sider)](auto svar) mutable {
      utskrift::lag_pdfer(skall::visning_for(utskrift::vindusetikett), std::move(sider),
                          [svar](Resultat<std::vector<std::string>> r) { svar(ipc::svar(r)); });
    });
  });
}

}  // namespace vuzuv::kommandoer
