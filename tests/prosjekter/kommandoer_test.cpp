// The project and copy-folder commands as the front end reaches them.
#include <gtest/gtest.h>

#include "../felles/ipc_kall.hpp"
#include "hjelp.hpp"
#include "lib/ipc.hpp"
#include "prosjekter/kopimapper.hpp"
#include "prosjekter/prosjekter.hpp"

using namespace vuzuv;
using ipc::Json;
namespace fs = std::filesystem;

namespace {

const auto ring = testhjelp::kall_appen;

}  // namespace

// Takes one project and one copy folder through their whole life by command name and JSON
// arguments. The order matters: each step uses what the earlier ones left behind.
TEST(Prosjektkommandoer, LeveringGjennomKommandoene) {
  prosjekttest::Tempmappe tmp;
  // Must come before the first project command, so that projects land in the temporary folder.
  prosjekter::prosjekter_rot_sett(tmp / "prosjekter");
  const std::string kilde = tmp / "Kilde";
  fs::create_directories(kilde);
  const std::string id = "prosjekt-ipc-1";

  // Null means the lock was taken; a source held by another process would give a message text
  // instead.
  EXPECT_TRUE(ring("prosjekt_laas", {{"id", id}, {"hvem", "appen"}}).verdi.is_null());
  EXPECT_TRUE(ring("prosjekt_skriv", {{"id", id}, {"navn", "meta"}, {"tekst", "{}"}}).ok);
  EXPECT_EQ(ring("prosjekt_les", {{"id", id}, {"navn", "meta"}}).verdi, "{}");
  // The value is the number of files removed. Nothing is to be kept, yet "meta" is not a scan book
  // (s-*.bok), so the count is 0.
  EXPECT_EQ(ring("prosjekt_rydd", {{"id", id}, {"behold", Json::array()}}).verdi, 0);
  EXPECT_EQ(ring("prosjekt_liste", Json::object()).verdi, Json({id}));

  const auto mappe = ring("lag_eksportmappe", {{"root", kilde}, {"suffix", nullptr}});
  ASSERT_TRUE(mappe.ok);
  const std::string m = mappe.verdi;
  EXPECT_TRUE(ring("write_file_b64", {{"path", m + "/a.bin"}, {"data", "aGk="}}).ok);
  EXPECT_TRUE(ring("write_text_file", {{"path", m + "/rapport.txt"}, {"text", "r"}}).ok);
  EXPECT_TRUE(ring("merk_kopimappe", {{"sti", m}, {"prosjekt", id}}).ok);
  // Reuse gives the same path back because the marker names this project and the folder lies
  // beside the source.
  EXPECT_EQ(ring("gjenbruk_eksportmappe", {{"sti", m}, {"kilde", kilde}, {"prosjekt", id}}).verdi, m);
  // The marker lists a.bin and rapport.txt, although both were written before the folder was
  // marked.
  EXPECT_EQ(kopimapper::kopimerke_les(prosjekttest::les(fs::path(m) / ".vuzuv"))->filer.size(), 2u);

  const auto arbeid = ring("lag_arbeidsmappe", Json::object());
  ASSERT_TRUE(arbeid.ok);
  EXPECT_TRUE(ring("slipp_arbeidsmappe", {{"sti", arbeid.verdi}}).ok);
  EXPECT_TRUE(ring("prosjekt_slipp", {{"id", id}}).ok);
  EXPECT_TRUE(ring("prosjekt_slett", {{"id", id}}).ok);

  // Arguments are checked before any work: nothing is written.
  EXPECT_EQ(ring("write_text_file", {{"path", m + "/b.txt"}}).feiltekst(),
            "invalid args `text` for command `write_text_file`: command write_text_file missing required key text");
  EXPECT_FALSE(fs::exists(fs::path(m) / "b.txt"));
  // The original is a number where a path is expected, so the call is refused.
  EXPECT_FALSE(ring("legg_ved_siden", {{"kopi", m + "/a.bin"}, {"original", 5}}).ok);
}
