/*
 * Hands out one process-wide set of folders behind a mutex. The first read fills it with the fixed
 * places unless an override came first, and callers get a copy that later overrides leave alone.
 */
#include "engine/mapper.hpp"

#include <mutex>
#include <optional>

#include "plattform/mapper.hpp"

namespace vuzuv::engine {

namespace {
std::mutex mapperlaas;
std::optional<Motormapper> valgte;
}  // namespace

Motormapper standardmapper() {
  const auto app = plattform::app_datamappe();
  return {plattform::programmappe(), app, plattform::kjoretidsmappe(), app / "quor", plattform::programmappe(),
          app / "pelk"};
}

Motormapper motormapper() {
  std::lock_guard l(mapperlaas);
  if (!valgte) valgte = standardmapper();
  return *valgte;
}

void bruk_motormapper(const Motormapper& m) {
  std::lock_guard l(mapperlaas);
  valgte = m;
}

}  // namespace vuzuv::engine
