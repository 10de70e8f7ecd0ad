#pragma once
// The named-entity runner: a Python program started on request, one JSON line
// per request on its standard input and one per answer on its output.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/mapper.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::engine {

struct Quorstatus {
  bool available = false;
  std::optional<std::string> label;
  std::string detalj;
};
struct Quorfunn {
  std::string type, text;
  std::optional<float> score;
};
std::string skriv_quorstatus(const Quorstatus& s);
std::string skriv_quorfunn(const std::vector<Quorfunn>& funn);

// How long the runner may take: its ready line, an answer, a line's size.
struct Quorfrister {
  std::chrono::milliseconds klar{120'000};
  std::chrono::milliseconds svar{300'000};
  std::size_t linjetak = std::size_t{64} << 20;
};

Quorstatus quor_status(const Motormapper& mapper);
Resultat<Quorstatus> quor_start(const Motormapper& mapper, const Quorfrister& frister = {});
Resultat<std::vector<Quorfunn>> quor_finn(const std::string& text, const Quorfrister& frister = {});
// The stop: the runner and its group end. Never fails.
void quor_avslutt();

// The runner's group id (0: none), for tests.
pid_t quor_gruppe();

}  // namespace vuzuv::engine
