#pragma once
// Calls a command through the dispatcher and waits for its one answer, as the
// shell does. Answers nothing and returns none when the name is unknown.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "lib/ipc.hpp"

namespace vuzuv::testhjelp {

inline std::optional<ipc::Svar> kall_og_vent(const ipc::Kommandotabell& tabell, const std::string& navn,
                                             ipc::Json args, bool bytes = false) {
  std::mutex m;
  std::condition_variable cv;
  std::optional<ipc::Svar> fikk;
  ipc::Kall k{navn, std::move(args), bytes, "main", [&](const ipc::Svar& s) {
                std::lock_guard l(m);
                fikk = s;
                cv.notify_all();
              }};
  if (!ipc::ipc_fordeler(tabell, std::move(k))) return std::nullopt;
  std::unique_lock l(m);
  cv.wait(l, [&] { return fikk.has_value(); });
  return fikk;
}

// A command of the app's own table, as the front end calls it; an unknown
// name answers the dispatcher's failure.
inline ipc::Svar kall_appen(const std::string& navn, ipc::Json args) {
  auto svar = kall_og_vent(ipc::app_kommandoer(), navn, std::move(args));
  return svar.value_or(ipc::Svar::feil(ipc::ukjent_kommando(navn)));
}

}  // namespace vuzuv::testhjelp
