/*
 * Checks how a bound on malloc's mmap threshold is worked into glibc's tunables without overriding
 * one the user has chosen. The first test feeds a table of inputs to tunables_med_mmapgrense,
 * which only computes a text; the second lets sett_mmapgrense act on the real environment. That
 * environment is shared by the whole test process, so the second test saves both variables first
 * and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "plattform/minne.hpp"

namespace {

using vuzuv::plattform::tunables_med_mmapgrense;

TEST(Mmapgrense, LeggesTilUtenAaRoreBrukerensVerdier) {
  struct Tilfelle {
    const char* naa;
    bool eldre_satt;
    // nullopt means that the environment is to be left as it is.
    std::optional<std::string> ventet;
  };
  const std::string var = "glibc.malloc.mmap_threshold=131072";
  // Tunables are joined by colons with the user's part first, so "glibc.malloc.arena_max=2" comes
  // out as that text, a colon and var. The last row has no tunables at all: the older setting
  // alone is enough to get nullopt.
  const Tilfelle tilfeller[] = {
      {nullptr, false, var},
      {"", false, var},
      {"glibc.malloc.arena_max=2", false, "glibc.malloc.arena_max=2:" + var},
      {"glibc.malloc.mmap_threshold=65536", false, std::nullopt},
      {"glibc.malloc.arena_max=2:glibc.malloc.mmap_threshold=1048576", false, std::nullopt},
      // A key that only begins like ours is another key.
      {"glibc.malloc.mmap_threshold_x=1", false, "glibc.malloc.mmap_threshold_x=1:" + var},
      {nullptr, true, std::nullopt},
  };
  for (const auto& t : tilfeller)
    EXPECT_EQ(tunables_med_mmapgrense(t.naa, t.eldre_satt), t.ventet) << (t.naa != nullptr ? t.naa : "(ikke satt)");
}

// The processes started after it (the web process) get the bound through the
// environment; a bound the user set is left as it is.
TEST(Mmapgrense, MiljoetForBarnaFaarGrensenMenBeholderBrukerens) {
  // Copies the value, since the pointer from getenv may not outlive a later setenv, and keeps an
  // unset variable apart from an empty one.
  const auto les = [](const char* navn) {
    const char* v = std::getenv(navn);
    return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto sett_tilbake = [](const char* navn, const std::optional<std::string>& v) {
    if (v)
      ::setenv(navn, v->c_str(), 1);
    else
      ::unsetenv(navn);
  };
  const auto tunables = les("GLIBC_TUNABLES");
  const auto eldre = les("MALLOC_MMAP_THRESHOLD_");
  ::unsetenv("MALLOC_MMAP_THRESHOLD_");

  ::unsetenv("GLIBC_TUNABLES");
  vuzuv::plattform::sett_mmapgrense();
  ASSERT_NE(std::getenv("GLIBC_TUNABLES"), nullptr);
  EXPECT_STREQ(std::getenv("GLIBC_TUNABLES"), "glibc.malloc.mmap_threshold=131072");

  ::setenv("GLIBC_TUNABLES", "glibc.malloc.mmap_threshold=4194304", 1);
  vuzuv::plattform::sett_mmapgrense();
  EXPECT_STREQ(std::getenv("GLIBC_TUNABLES"), "glibc.malloc.mmap_threshold=4194304");

  sett_tilbake("GLIBC_TUNABLES", tunables);
  sett_tilbake("MALLOC_MMAP_THRESHOLD_", eldre);
}

}  // namespace
