/*
 * Connects with koble_til to Unix sockets that the test opens in a temporary folder. One test
 * holds a whole exchange with a server thread; the other provokes failures and compares their
 * user-facing texts.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "../felles/tempmappe.hpp"
#include "plattform/unixsokkel.hpp"

namespace {

using namespace vuzuv::plattform;
using namespace std::chrono_literals;

int lytt(const std::filesystem::path& sti) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strcpy(a.sun_path, sti.c_str());
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  EXPECT_EQ(::listen(fd, 4), 0);
  return fd;
}

TEST(Unixsokkel, SeesThePeerAndReadsToTheEnd) {
  testhjelp::Tempmappe t;
  const int l = lytt(t / "s");
  // Closing the connection after the answer is what lets les_alt see the end and return.
  std::thread tjener([&] {
    const int k = ::accept(l, nullptr, nullptr);
    char c[3];
    (void)!::read(k, c, 3);
    (void)!::write(k, "svar", 4);
    ::close(k);
  });
  auto s = koble_til(t / "s", 2s);
  ASSERT_TRUE(s) << s.feil();
  auto m = s->motpart();
  ASSERT_TRUE(m);
  // The server is a thread of this process, so the peer is ourselves.
  EXPECT_EQ(m->pid, ::getpid());
  EXPECT_EQ(m->uid, ::getuid());
  EXPECT_EQ(s->skriv("abc"), 0);
  EXPECT_EQ(*s->les_alt(), "svar");
  tjener.join();
  ::close(l);
}

TEST(Unixsokkel, FailuresAreTheSystemsTexts) {
  testhjelp::Tempmappe t;
  EXPECT_EQ(koble_til(t / "borte", 1s).feil(), "Filen eller mappen finnes ikke.");
  EXPECT_EQ(koble_til(t.rot() / std::string(120, 'x'), 1s).feil(), "Navnet eller stien er for lang.");
  // On Linux sun_path holds 108 bytes, one of them for the closing NUL.
  EXPECT_EQ(sokkelsti_grense(), 107u);
  const int l = lytt(t / "stille");
  // Nobody calls accept, but the listen queue completes the connection. So connecting succeeds and
  // only the read runs into the 200 ms limit.
  auto s = koble_til(t / "stille", 200ms);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->les_alt().feil(), "Det er ikke klart ennå. Prøv igjen.");
  ::close(l);
  // Closing the listener leaves the socket file in place, which gives a refusal rather than a
  // missing file.
  EXPECT_EQ(koble_til(t / "stille", 1s).feil(), "Ingen tok imot tilkoblingen.");
}

}  // namespace
