#pragma once
// The C library's allocator in this process and in every process it starts
// (the web process above all).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vuzuv::plattform {

// From 128 KiB an allocation gets pages of its own, which go back to the
// system when it is freed. Left to itself glibc raises that bound to the
// largest block freed (up to 32 MiB), after which such blocks come from the
// heap, which it hands back only from the top: over a long run the web
// process's heap grew with every file cleaned and kept what it once held.
inline constexpr std::size_t mmap_grense = 128 * 1024;

// GLIBC_TUNABLES with our bound added, from what the environment holds
// (`naa`, null when unset); nothing when the user has set a bound there
// already, or by the older MALLOC_MMAP_THRESHOLD_ (`eldre_satt`).
std::optional<std::string> tunables_med_mmapgrense(const char* naa, bool eldre_satt);

// Sets the bound in this process and, through the environment, in the
// processes it starts after this; a bound the user set stays. Call it first in
// main, before any thread or library that reads the environment.
void sett_mmapgrense();

}  // namespace vuzuv::plattform
