/*
 * Tests the HTTP client that talks to the engine over a Unix socket, with Lytter as a server
 * inside the test process. A listener is given a function that returns raw bytes, engine_kall
 * sends one request per connection, and the parsed status and body or the failure text are
 * compared. The listener also keeps what it received, which lets the tests check the exact request
 * bytes and that a refused peer was sent none. The key and the recorded process id are shared by
 * the whole process, so a test that sets the id must set it back to 0.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/kanal.hpp"
#include "lytter.hpp"
#include "../felles/filer.hpp"
#include "../felles/tempmappe.hpp"

namespace {

using namespace vuzuv::engine;
using namespace std::chrono_literals;
using testhjelp::Lytter;

// An empty feil means the call shall succeed and status and kropp are compared. Otherwise just the
// failure text counts, and the last two fields keep their defaults.
struct Forventet {
  const char* navn;
  std::string svar;  // the server's bytes
  std::string feil;  // or the failure
  std::uint16_t status = 0;
  std::string kropp;
};

TEST(Kanal, AnswersAreReadAsTheTableSays) {
  // Longer than 65536 bytes, so a reader that stops after one 64 KiB buffer would return too
  // little.
  const std::string lang_kropp(70000, 'a');
  // Sizes are hexadecimal: 1a is 26 bytes, and the cut chunk promises A, that is 10, but has 4,
  // which are kept. 70000 is above 65535, the largest 16-bit status. A space before the colon
  // means the header is not recognised, so the body comes back with its chunk lines still in it.
  const std::vector<Forventet> tabell = {
      {"only a status line", "HTTP/1.1 200 OK\r\n\r\n", "", 200, ""},
      {"a plus before the code", "HTTP/1.1 +200 OK\r\n\r\nja", "", 200, "ja"},
      {"no code field", "HTTP/1.1\r\n\r\n", "Motoren svarte uten statuslinje."},
      {"a code above 16 bits", "HTTP/1.1 70000 OK\r\n\r\n", "Motoren svarte uten statuslinje."},
      {"letters in the code", "HTTP/1.1 2OO OK\r\n\r\n", "Motoren svarte uten statuslinje."},
      {"empty head", "\r\n\r\nkropp", "Motoren svarte uten statuslinje."},
      {"a status line and one CR LF", "HTTP/1.1 200 OK\r\n", "Motoren svarte uten hode."},
      {"nothing", "", "Motoren svarte uten hode."},
      {"gzip, Chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, Chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", "", 200,
       "abc"},
      {"lower case without a space", "HTTP/1.1 200 OK\r\ntransfer-encoding:chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", "", 200,
       "ok"},
      {"a space before the colon", "HTTP/1.1 200 OK\r\nTransfer-Encoding : chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", "", 200,
       "2\r\nok\r\n0\r\n\r\n"},
      {"a chunk extension", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1a;x=y\r\n" +
                                std::string(26, 'z') + "\r\n0\r\n\r\n",
       "", 200, std::string(26, 'z')},
      {"a cut last chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\nA\r\nhalv", "", 200,
       "abchalv"},
      {"a first size line that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n", "",
       200, ""},
      {"Content-Length is not obeyed", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n123456789", "", 200, "123456789"},
      {"a large plain body", "HTTP/1.1 503 Busy\r\n\r\n" + lang_kropp, "", 503, lang_kropp},
  };
  testhjelp::Tempmappe t;
  for (const auto& f : tabell) {
    SCOPED_TRACE(f.navn);
    Lytter l(t / "s.sock", [&](const std::string&) { return f.svar; });
    auto r = engine_kall(t / "s.sock", "/health", std::nullopt, 5s);
    if (f.feil.empty()) {
      ASSERT_TRUE(r) << r.feil();
      EXPECT_EQ(r->status, f.status);
      EXPECT_EQ(r->kropp, f.kropp);
    } else {
      EXPECT_EQ(r.feil(), f.feil);
    }
    // The next row binds the same path, and bind fails if the file exists. A closed listener
    // leaves its file behind, as the test of a closed socket below relies on.
    std::filesystem::remove(t / "s.sock");
  }
}

TEST(Kanal, TheRequestBytesAreExact) {
  testhjelp::Tempmappe t;
  Lytter l(t / "s.sock", [](const std::string&) { return "HTTP/1.1 200 OK\r\n\r\n"; });
  ASSERT_TRUE(engine_kall(t / "s.sock", "/health", std::nullopt, 5s));
  // The body has 9 characters but 10 bytes, since æ takes two in UTF-8, and Content-Length must
  // count bytes.
  ASSERT_TRUE(engine_kall(t / "s.sock", "/v1/chat/completions", std::string("{\"a\":\"æ\"}"), 5s));
  const auto f = l.foresporsler();
  ASSERT_EQ(f.size(), 2u);
  const std::string nokkel = engine_nokkel();
  // 64 hexadecimal digits in lower case hold 256 bits.
  EXPECT_EQ(nokkel.size(), 64u);
  EXPECT_EQ(nokkel.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(f[0], "GET /health HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nAccept: application/json\r\n"
                  "Authorization: Bearer " + nokkel + "\r\n\r\n");
  EXPECT_EQ(f[1], "POST /v1/chat/completions HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                  "Accept: application/json\r\nAuthorization: Bearer " + nokkel +
                      "\r\nContent-Type: application/json\r\nContent-Length: 10\r\n\r\n{\"a\":\"æ\"}");
}

// Run only as a child of the test below: writes this process's key.
TEST(Kanal, DISABLED_SkrivNokkelen) {
  std::ofstream(std::getenv("VUZUV_NOKKELFIL")) << engine_nokkel();
}

TEST(Kanal, AnotherProcessHasAnotherKey) {
  testhjelp::Tempmappe t;
  const std::string fil = (t / "nokkel").string();
  // The path names this process by number. With /proc/self/exe the shell that runs the command
  // could start itself instead of the test program.
  const std::string kommando = "VUZUV_NOKKELFIL=" + fil +
                               " /proc/" + std::to_string(::getpid()) +
                               "/exe --gtest_also_run_disabled_tests --gtest_filter=Kanal.DISABLED_SkrivNokkelen >/dev/null";
  ASSERT_EQ(std::system(kommando.c_str()), 0);
  const std::string annen = testhjelp::les_fil(fil);
  EXPECT_EQ(annen.size(), 64u);
  EXPECT_NE(annen, engine_nokkel());
}

TEST(Kanal, FailuresOfTheSocketNameTheSystemsText) {
  testhjelp::Tempmappe t;
  EXPECT_EQ(engine_kall(t / "borte.sock", "/health", std::nullopt, 1s).feil(),
            "Motoren svarer ikke: Filen eller mappen finnes ikke.");
  {
    // The listener is gone when the block ends, but its socket file stays. That gives a refused
    // connection rather than a missing file.
    Lytter l(t / "stengt.sock", [](const std::string&) { return ""; });
  }
  EXPECT_EQ(engine_kall(t / "stengt.sock", "/health", std::nullopt, 1s).feil(),
            "Motoren svarer ikke: Ingen tok imot tilkoblingen.");
  {
    // The listener waits 1500 ms before it answers and the call allows 200 ms, so the time runs
    // out after the connection was accepted.
    Lytter l(t / "stille.sock", [](const std::string&) { return "HTTP/1.1 200 OK\r\n\r\n"; }, 1500ms);
    EXPECT_EQ(engine_kall(t / "stille.sock", "/health", std::nullopt, 200ms).feil(),
              "Motoren svarte ikke ferdig: Det er ikke klart ennå. Prøv igjen.");
  }
  {
    // The listener reads the head and closes; the large body meets a closed socket, not SIGPIPE.
    Lytter l(t / "lukker.sock", [](const std::string&) { return ""; }, {}, true);
    // 4 << 20 is 4 MiB, more than the socket buffers normally take, so the writing is still going
    // on when the other end closes.
    auto r = engine_kall(t / "lukker.sock", "/v1/chat/completions", std::string(4 << 20, 'x'), 5s);
    EXPECT_TRUE(r.feil().starts_with("Fikk ikke sendt til motoren: ")) << r.feil();
  }
}

TEST(Kanal, AListenerThatIsNotTheRecordedChildGetsNothing) {
  testhjelp::Tempmappe t;
  Lytter l(t / "s.sock", [](const std::string&) { return "HTTP/1.1 200 OK\r\n\r\n"; });
  // The listener runs in this process, so its id cannot be 1, and the call must see a stranger.
  // With 0 no child is recorded and the same listener is accepted, as in the other tests.
  sett_motorpid(1);
  auto r = engine_kall(t / "s.sock", "/health", std::nullopt, 1s);
  sett_motorpid(0);
  EXPECT_EQ(r.feil(), "Motoren svarer ikke: en annen prosess svarer på sokkelen");
  EXPECT_TRUE(engine_helsesjekk(t / "s.sock"));
  // The refused connection carried no byte: only the health probe after it arrived.
  const auto f = l.foresporsler();
  // The refused connection is logged as an empty request, and the probe is the second one.
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0], "");
}

TEST(Kanal, ThePrivateFolderIsMadeAndChecked) {
  testhjelp::Tempmappe t;
  // The parent folder a does not exist either, so missing levels are made on the way.
  EXPECT_TRUE(privat_mappe(t / "a" / "kjoring"));
  EXPECT_EQ(std::filesystem::status(t / "a" / "kjoring").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  std::filesystem::create_directory(t / "apen");
  std::filesystem::permissions(t / "apen", std::filesystem::perms::all);
  EXPECT_FALSE(privat_mappe(t / "apen"));
  // The link points to the folder that was just approved, so the refusal is due to the link itself
  // and not to the permissions of its target.
  std::filesystem::create_directory_symlink(t / "a" / "kjoring", t / "lenke");
  EXPECT_FALSE(privat_mappe(t / "lenke"));
}

TEST(Kanal, ChunkedDecodingWalksTheBodyOnce) {
  // Whole chunks: what a quadratic walk would copy again and again.
  std::string kropp;
  // 400 is hexadecimal for 1024, and the letter changes with each chunk, so 4096 chunks give 4
  // MiB.
  for (int i = 0; i < 4096; ++i) kropp += "400\r\n" + std::string(1024, static_cast<char>('a' + i % 26)) + "\r\n";
  kropp += "0\r\n\r\n";
  const std::string ut = chunket_kropp(kropp);
  ASSERT_EQ(ut.size(), 4096u * 1024u);
  // Position 1024 * 27 is the first byte of chunk 27, and 27 % 26 = 1 gives b. A chunk lost or a
  // size line left in would move it.
  EXPECT_EQ(ut[1024 * 27], 'b');
  EXPECT_EQ(chunket_kropp("-1\r\nabc"), "");
  EXPECT_EQ(chunket_kropp("+3\r\nabc\r\n"), "abc");
  // This size is 2^64 - 512, so adding it to a position past 512 would wrap round. It has to be
  // held against the bytes that remain, here three. The last size has 17 digits and does not fit
  // in 64 bits, which ends the decoding with nothing.
  EXPECT_EQ(chunket_kropp("fffffffffffffe00\r\nabc"), "abc");
  EXPECT_EQ(chunket_kropp("ffffffffffffffff\r\nabc"), "");
  EXPECT_EQ(chunket_kropp("10000000000000000\r\nabc"), "");
}

}  // namespace
