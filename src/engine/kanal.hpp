#pragma once
// The HTTP channel to the language-model server: one request per connection
// on an AF_UNIX socket in our private run-time folder, with a bearer key.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "grunn/resultat.hpp"

namespace vuzuv::engine {

struct Motorsvar {
  std::uint16_t status = 0;
  std::string kropp;
};

// "<kjoretid>/vuzuv-<pid>.sock".
std::filesystem::path engine_sokkelsti(const std::filesystem::path& kjoretid);

// The run-time folder made (0700) when missing and checked: a folder, not a
// link, ours, open to no one else. Another user could otherwise bind our socket
// name first and receive every prompt and the key.
Resultat<Ferdig> privat_mappe(const std::filesystem::path& mappe);

// This process's key: 32 random bytes as 64 lowercase hex digits, made once.
const std::string& engine_nokkel();

// The pid of the server child we started (0: none). A connection whose peer
// is another process fails, since the server answers /health without a key.
void sett_motorpid(pid_t pid);
pid_t motorpid();

// One exchange: GET without a body, POST with one. Any status is a success.
Resultat<Motorsvar> engine_kall(const std::filesystem::path& sokkel, std::string_view sti,
                                const std::optional<std::string>& kropp, std::chrono::nanoseconds lesegrense);

// GET /health with 0.8 s: true only on status 200.
bool engine_helsesjekk(const std::filesystem::path& sokkel);

// The answer's bytes as status and body.
Resultat<Motorsvar> tolk_svar(std::string_view svar);
// A chunked body decoded as far as it can be read.
std::string chunket_kropp(std::string_view rest);

}  // namespace vuzuv::engine
