/*
 * The constructor opens the socket and starts a thread that loops: accept, read one request, store
 * it, ask the callback for an answer, send it, close. Requests pass from that thread to the test
 * through a list under a mutex, so they can be fetched while the listener is still running. The
 * destructor has to get the thread out of its blocking accept before it can join it.
 */
#pragma once
// A listener thread on a real AF_UNIX socket: it takes one connection at a
// time, keeps what the client sent and answers with given bytes.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testhjelp {

class Lytter {
 public:
  // `svar` gets the request head and body read so far and answers the bytes to send.
  Lytter(const std::filesystem::path& sti, std::function<std::string(const std::string&)> svar,
         std::chrono::milliseconds stille = {}, bool lukk_etter_hode = false)
      : svar_(std::move(svar)) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zeroed first, so the copy below, at most one byte shorter than the field, leaves a
    // terminating null.
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, sti.c_str(), sizeof a.sun_path - 1);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    traad_ = std::thread([this, stille, lukk_etter_hode] {
      for (;;) {
        const int k = ::accept(fd_, nullptr, nullptr);
        if (k < 0) return;
        if (stopp_) {
          ::close(k);
          return;
        }
        std::string mottatt = les_foresporsel(k, lukk_etter_hode);
        {
          std::lock_guard l(m_);
          foresporsler_.push_back(mottatt);
        }
        // In this mode the client sees the connection close without an answer, and the callback is
        // not asked.
        if (lukk_etter_hode) {
          ::close(k);
          continue;
        }
        // The request is already stored here, so a test can see it while the client still waits.
        if (stille.count() > 0) std::this_thread::sleep_for(stille);
        const std::string ut = svar_(mottatt);
        (void)!::send(k, ut.data(), ut.size(), MSG_NOSIGNAL);
        ::close(k);
      }
    });
  }
  ~Lytter() {
    // The flag is set before the shutdown, which on Linux makes a blocked accept return with an
    // error; a connection that slips in is closed unread. The descriptor is closed after the join,
    // so its number cannot be reused under the thread.
    stopp_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    traad_.join();
    ::close(fd_);
  }
  std::vector<std::string> foresporsler() {
    std::lock_guard l(m_);
    return foresporsler_;
  }

 private:
  // Returns when the head is in and the body has the length its Content-Length gives, a missing
  // header counting as 0. With the blank line at offset 60 and a length of 10, that is at 60 + 4 +
  // 10 = 74 bytes. If the client closes first, the partial text is returned.
  static std::string les_foresporsel(int k, bool bare_hode) {
    std::string r;
    char b[65536];
    for (;;) {
      const auto slutt = r.find("\r\n\r\n");
      if (slutt != std::string::npos) {
        if (bare_hode) return r;
        const auto cl = r.find("Content-Length: ");
        const std::size_t lengde = cl == std::string::npos ? 0 : std::stoul(r.substr(cl + 16));
        if (r.size() >= slutt + 4 + lengde) return r;
      }
      const ssize_t n = ::recv(k, b, sizeof b, 0);
      if (n <= 0) return r;
      r.append(b, static_cast<std::size_t>(n));
    }
  }

  std::function<std::string(const std::string&)> svar_;
  int fd_ = -1;
  std::atomic<bool> stopp_{false};
  std::mutex m_;
  std::vector<std::string> foresporsler_;
  std::thread traad_;
};

}  // namespace testhjelp
