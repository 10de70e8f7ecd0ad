#pragma once
// Processes of this machine, as the source locks need them, and children
// that must not outlive us.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grunn/resultat.hpp"

namespace vuzuv::plattform {

// This process's id.
std::uint32_t egen_pid();

// True while a process with this id exists and has not ended. A process we
// may not signal still counts as running; a zombie counts as ended. Ids that
// are no single process (0, or beyond what the kernel hands out) are not running.
bool prosess_lever(std::uint32_t pid);

// The first executable file `navn` in the absolute folders of PATH, or empty.
// Relative entries are passed over, so the working folder never supplies a program.
std::string finn_i_path(const std::string& navn);

// Starts `program` (an absolute path) with `argumenter` as a child that ends
// with us: it gets SIGTERM when the calling thread ends (so call it from the
// main thread), sits in a process group of its own (a terminal's Ctrl+C
// reaches us, and we stop it), and has /dev/null as stdin, stdout and stderr.
// `arvet` (when >= 0) is the one other descriptor it keeps, as fd 3. The
// child's pid, or the reason it could not be started.
Resultat<int> start_underprosess(const std::string& program, const std::vector<std::string>& argumenter,
                                 int arvet = -1);

// Removes the folders «<prefiks><pid>-…» under `rot` whose process has ended
// (or that carry our own pid from an earlier process): what a run killed
// before it could clean up left behind.
void rydd_etterlatte_mapper(const std::string& rot, std::string_view prefiks);

// Registers `rydd` to run when the process ends through `avslutt_prosess`,
// the last registered first. For what must go with us: a private display, a
// folder of temporary files.
void ved_avslutning(void (*rydd)());

// Ends the process with `kode`: runs the registered clean-ups once, flushes
// stdout and stderr, and exits without running static destructors. Worker
// threads may still be inside libraries (an OCR reading, a face search) whose
// statics a normal exit would destroy under them, so the process would die by
// a signal after its work was done.
[[noreturn]] void avslutt_prosess(int kode);

// Catches SIGINT, SIGTERM and SIGHUP from the first instant of the process:
// the handler only writes the signal's number into a pipe, and a thread of its
// own calls `handling` with it, outside the handler, where it may write files
// and end the process. Whoever installs its own handlers for these signals
// later (the main loop's) takes them over.
void tidlig_signalvakt(void (*handling)(int signal));

}  // namespace vuzuv::plattform
