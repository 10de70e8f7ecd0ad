#pragma once
// The folders the local language engines use. Every engine function takes
// them, so that a test or the e2e harness can point them elsewhere; the
// commands pass the process's own set.
#include <filesystem>

namespace vuzuv::engine {

struct Motormapper {
  std::filesystem::path ressurser;    // the program's resource folder: engine folders under it
  std::filesystem::path appdata;      // "runtime" with the server's log files
  std::filesystem::path kjoretid;     // private (0700): the server's socket
  std::filesystem::path quor;         // the runner's interpreter, script and weights
  std::filesystem::path quor_reserve; // second place of the script: "../scripts/quor-kjor.py" joined to it
  std::filesystem::path pelk;         // the Pelk track's large model files
};

// The fixed places: beside the program, and in the user's data and run-time folders.
Motormapper standardmapper();

// The set the commands use: the fixed places unless `bruk_motormapper` set others.
Motormapper motormapper();
void bruk_motormapper(const Motormapper& m);

}  // namespace vuzuv::engine
