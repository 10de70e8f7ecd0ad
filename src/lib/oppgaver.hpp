#pragma once
// The async run time: a pool of task workers and a separate blocking pool for
// heavy work (model inference, image reading, key derivation, backups…).
#include <functional>

namespace vuzuv::oppgaver {

// Runs f on a task worker.
void oppgave(std::function<void()> f);
// Runs f on the blocking pool.
void blokkerende(std::function<void()> f);

}  // namespace vuzuv::oppgaver
