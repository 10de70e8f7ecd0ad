#pragma once
// Running a helper program: started with posix_spawn from an argument list
// (no shell), with only its three standard descriptors, its output captured,
// killed when it stops working or runs far past its time.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>
#include <sys/types.h>
#include <string>
#include <utility>
#include <vector>

namespace vuzuv::plattform {

struct Programsvar {
  int kode = -1;  // exit code; -1 when it was killed or died by a signal
  std::string utdata;
  std::string feilutdata;
};

// Runs `program` with `argumenter` (argv[1..]) and this process's environment
// with `miljo` set over it. No answer when it cannot be started, when it used no
// processor time for `frist`, or when it ran ten times `frist` in all.
std::optional<Programsvar> kjor_program(const std::filesystem::path& program, const std::vector<std::string>& argumenter,
                                        const std::vector<std::pair<std::string, std::string>>& miljo,
                                        std::chrono::milliseconds frist);

// A helper program started before its input is ready, so that it can load what
// it needs meanwhile; its standard input is a pipe of ours.
struct Startetprogram {
  pid_t pid = -1;
  int inn = -1, ut = -1, feil = -1;
};
std::optional<Startetprogram> start_program(const std::filesystem::path& program,
                                            const std::vector<std::string>& argumenter,
                                            const std::vector<std::pair<std::string, std::string>>& miljo);
// Hands the started program `inndata` as its whole standard input and waits for
// it as `kjor_program` does; the limit counts from here.
std::optional<Programsvar> kjor_startet(const Startetprogram& p, std::string_view inndata,
                                        std::chrono::milliseconds frist);
// Ends a started program that is not to be used.
void forkast_startet(const Startetprogram& p);

// A folder of this process alone (mode 0700, made by mkdtemp under the
// run-time folder on first use, removed with its files at exit). Empty when
// it cannot be made.
std::filesystem::path privat_tempmappe();

// Creates `sti` new (O_EXCL, no link followed, mode 0600) with the bytes.
// Answers 0 or the errno.
int skriv_ny_fil(const std::filesystem::path& sti, std::string_view bytes);

}  // namespace vuzuv::plattform
