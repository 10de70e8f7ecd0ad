// A key file, sealed texts and excerpts made by the host are opened by an
// independent reader (Python, Debian's python3-cryptography and
// python3-argon2) written from the formats alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../felles/nokler.hpp"
#include "grunn/base64.hpp"
#include "pseudonym/nokkellager.hpp"

using namespace vuzuv;
using ipc::Json;
using testhjelp::ring;
namespace fs = std::filesystem;

// The host's output is gathered in one JSON task, handed to the Python reader on standard input,
// and the reader's answer is compared with what went in. A mistake that the host makes alike when
// sealing and opening would pass a round trip in the host, but not here.
TEST(UavhengigLeser, OpensWhatTheHostMakes) {
  testhjelp::Datamappe d;
  // The key is new in each run, so the expected values come from the host's own answers and not
  // from fixed constants.
  const auto nokkel = krypto::tilfeldige(32);
  const std::string nokkel_b64 = base64::skriv(nokkel);
  ASSERT_TRUE(ring("pseudonym_installer", {{"nokkel", nokkel_b64}}).ok);
  // A Meta other than the default travels in the key file.
  pseudonym::Meta m;
  // The name holds a letter outside ASCII, so its UTF-8 form is tested too. The role is left at
  // its default, which the last check expects as "eier".
  m.virksomhet = "Bærum kommune";
  ASSERT_TRUE(pseudonym::pseudonymnokkel_bytt_meta(*pseudonym::pseudonym_mappe(), m));

  const std::string id = ring("kodenokkel_id").verdi.get<std::string>();
  const std::string passfrase = "blåbærsyltetøy på skiva";
  auto fil = ring("pseudonym_eksporter",
                  {{"passfrase", passfrase}, {"nokkelId", id}, {"laget", "2026-12-15"}, {"sti", (d.rot() / "n").string()}});
  ASSERT_TRUE(fil.ok) << fil.feiltekst();
  // The file is opened by the path the command answers with, not by the one asked for in `sti`.
  std::ifstream inn(fil.verdi.get<std::string>(), std::ios::binary);
  const std::string nokkelfil((std::istreambuf_iterator<char>(inn)), {});

  const Json koder = Json::array({Json::array({"person", "person:ola nordmann", 10}),
                                  Json::array({"fnr", "fnr:01010112345", 32}), Json::array({"email", "email:a@b.no", 4})});
  // The texts cover an empty one, one with characters of several bytes, and one of exactly 16
  // bytes.
  const Json tekster = Json::array({Json::array({"PERSON", "K1", "Ola Nordmann"}), Json::array({"PERSON", "K2", ""}),
                                    Json::array({"ADRESSE", "K3", "Storgata 1, 0155 Oslo – ved «Torget»"}),
                                    Json::array({"X", "K4", "seksten tegn!!!!"})});
  auto kodesvar = ring("kodenokkel_koder", {{"sporsmal", koder}});
  auto forseglet = ring("kodenokkel_krypter", {{"sporsmal", tekster}});
  // An empty excerpt, a short one and one of 1000 bytes; all must come back as the same base64.
  const Json utsnitt_inn = Json::array({"", base64::skriv(krypto::som_bytes("et lite bilde")),
                                        base64::skriv(krypto::Bytes(1000, 0xab))});
  auto utsnitt = ring("kodenokkel_lukk", {{"data", utsnitt_inn}});
  ASSERT_TRUE(kodesvar.ok && forseglet.ok && utsnitt.ok);

  Json oppgave = {{"nokkel", nokkel_b64}, {"nokkelfil", nokkelfil}, {"passfrase", passfrase}, {"koder", koder},
                  {"utsnitt", utsnitt.verdi}};
  // Each sealed text travels with its first two fields but without its plaintext, so the reader
  // can only answer with the text by opening the seal.
  Json par = Json::array();
  for (std::size_t i = 0; i < tekster.size(); ++i)
    par.push_back(Json::array({tekster[i][0], tekster[i][1], forseglet.verdi[i]}));
  oppgave["forseglet"] = par;
  const fs::path oppgavefil = d.rot() / "oppgave.json";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the shell reads it.
  std::ofstream(oppgavefil) << oppgave.dump();

  // The quotes keep a path with spaces in one piece. Error output joins the normal output, so a
  // Python traceback appears in the failure message; by the same token, a script that succeeds
  // must print nothing but its JSON.
  const std::string kommando = std::string("/usr/bin/python3 ") + TEST_DATA + "/pseudonym/uavhengig_leser.py < '" +
                               oppgavefil.string() + "' 2>&1";
  FILE* p = ::popen(kommando.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string ut;
  char buf[4096];
  // The pipe is read to its end before pclose, as a child with more output than the pipe holds
  // would otherwise not get to finish.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) ut.append(buf, n);
  // A script that fails ends with a nonzero status, and the test stops here before trying to parse
  // its error text as JSON.
  ASSERT_EQ(::pclose(p), 0) << ut;
  const Json svar = Json::parse(ut);

  EXPECT_EQ(svar["id"], id);
  EXPECT_EQ(svar["nummerbok"], ring("kodenokkel_nummerbok").verdi["nokkel"]);
  EXPECT_EQ(svar["koder"], kodesvar.verdi);
  Json klartekster = Json::array();
  // The third field of each text is the plaintext that was kept out of the task.
  for (const auto& t : tekster) klartekster.push_back(t[2]);
  EXPECT_EQ(svar["forseglet"], klartekster);
  EXPECT_EQ(svar["utsnitt"], utsnitt_inn);
  EXPECT_EQ(svar["nokkelfil"]["hode"]["nokkelId"], id);
  EXPECT_EQ(svar["nokkelfil"]["innhold"],
            Json({{"versjon", 1}, {"nokkel", nokkel_b64}, {"meta", {{"rolle", "eier"}, {"virksomhet", "Bærum kommune"}}}}));
}
