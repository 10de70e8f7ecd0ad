#pragma once
// Child processes that live in a group of their own and die with us: started
// from an argument list (no shell) with exactly the environment given, stopped
// with every process they started.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "grunn/resultat.hpp"

namespace vuzuv::plattform {

// Where one standard stream of the child goes.
struct Strom {
  enum Slag { Null, Fil, Ror } slag = Null;
  int fd = -1;  // Fil: the caller's descriptor, duplicated into the child
};

struct Barnevalg {
  std::filesystem::path program;
  std::vector<std::string> argumenter;                        // argv[1..]
  std::vector<std::pair<std::string, std::string>> miljo;     // the child's whole environment
  std::filesystem::path mappe;                                // working folder; empty: ours
  Strom inn, ut, feil;
};

// A started child. The pipe ends are ours to close (-1 when not a pipe).
struct Barn {
  pid_t pid = -1;
  int inn = -1;  // write end of its standard input
  int ut = -1;   // read end of its standard output
};

// Starts the child in a process group of its own (its pid), with
// PR_SET_PDEATHSIG SIGKILL (it dies when the starting thread ends, so start it
// from a thread that lives as long as the process) and PR_SET_CHILD_SUBREAPER
// (orphans of its helpers stay below it, where the stop finds them), SIGPIPE and
// the signal mask reset and every other descriptor closed. The failure is the
// system's text.
Resultat<Barn> start_barn(const Barnevalg& valg);

// How a child ended.
struct Utgang {
  bool signal = false;
  int kode = 0;  // exit code, or the signal number
};

// "exit code: 1", "signal: 9 (SIGKILL)".
std::string utgangstekst(const Utgang& u);

// Whether the child has ended, asked without waiting and without reaping it,
// so its pid and group id stay ours until the stop reaps it. The failure is
// the system's text.
Resultat<std::optional<Utgang>> barn_avsluttet(pid_t pid);

// Stops the child and its whole tree: freezes its group and every descendant
// of ours found through /proc's parent links, kills them all, and reaps the
// child. Another user's process is never touched, and nothing is found by name.
void stopp_tre(pid_t pid);

// True while a process of the group `pgid` runs (a zombie does not count).
bool gruppe_lever(pid_t pgid);

// The environment entries of ours named in `navn`, in that order, each only
// when it is set and its value is valid UTF-8.
std::vector<std::pair<std::string, std::string>> miljo_utvalg(const std::vector<std::string>& navn);

// One write to a pipe the child may have closed, without SIGPIPE; -1 with errno as write leaves it.
ssize_t skriv_uten_sigpipe(int fd, std::string_view data);

// Writes all of `data` to a pipe without SIGPIPE; 0 or the errno.
int skriv_ror(int fd, std::string_view data);

// Reads one line ("\n" not kept) from a pipe through `buffer`, waiting at most
// `frist` in all; more than `tak` bytes is a failure. Empty with `slutt` set
// when the other end closed before any byte. The failure is a text.
struct Linje {
  std::string tekst;
  bool slutt = false;
};
Resultat<Linje> les_linje(int fd, std::string& buffer, std::chrono::milliseconds frist, std::size_t tak);

}  // namespace vuzuv::plattform
