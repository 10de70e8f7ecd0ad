#pragma once
// The language-model server's life: started on request as a child of ours,
// waited for until it answers, reused for the same model, and stopped with its
// whole tree on request, at start-up and at exit.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/mapper.hpp"

namespace vuzuv::engine {

// The health wait: attempts and the pause between them.
struct Ventevalg {
  int forsok = 1200;
  std::chrono::milliseconds pause{250};
};

// The start; its outcome travels only as "engine" events.
void engine_oppstart(const std::optional<std::string>& modelPath, const Motormapper& mapper, Ventevalg vent = {});
// The stop: the server's tree ends, the socket file goes. Never fails.
void engine_avslutt(const Motormapper& mapper);

// The recorded server child (0: none), for the stop's callers and tests.
pid_t engine_barn();

}  // namespace vuzuv::engine
