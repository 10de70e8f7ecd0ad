#pragma once
// One chat completion on the running server: the prompt in, the text of the
// first choice out, forced into the finding or the label-correction schema.
#include <filesystem>
#include <optional>
#include <string>

#include "grunn/resultat.hpp"

namespace vuzuv::engine {

// The request body: compact, keys in ascending order, temperature 0.0.
std::string chat_kropp(const std::string& prompt, bool pelk, const std::optional<std::string>& form);

Resultat<std::string> engine_generer(const std::filesystem::path& sokkel, const std::string& prompt,
                                     const std::optional<std::string>& form, bool pelk);

}  // namespace vuzuv::engine
