#include "lib/oppgaver.hpp"

#include "plattform/ansiktsgjenkjenning.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vuzuv::oppgaver {

namespace {

class Pool {
 public:
  explicit Pool(unsigned antall) {
    for (unsigned i = 0; i < antall; ++i) traader_.emplace_back([this] { arbeid(); });
  }
  // The pools live until the process ends; their threads are detached so that
  // exit never waits for a task that is still running.
  ~Pool() {
    for (auto& t : traader_) t.detach();
  }
  void legg_til(std::function<void()> f) {
    {
      std::lock_guard lås(mutex_);
      ko_.push_back(std::move(f));
    }
    cv_.notify_one();
  }

 private:
  void arbeid() {
    for (;;) {
      std::function<void()> f;
      {
        std::unique_lock lås(mutex_);
        cv_.wait(lås, [this] { return !ko_.empty(); });
        f = std::move(ko_.front());
        ko_.pop_front();
      }
      f();
    }
  }
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> ko_;
  std::vector<std::thread> traader_;
};

// The cores this process may run on (taskset, a container's CPU set), not the machine's: every thread of
// the pool may hold a decoded page or picture while it works, and more threads than cores only add memory.
unsigned kjerner() {
  return std::max(1u, plattform::tilgjengelige_kjerner().value_or(std::thread::hardware_concurrency()));
}

Pool& oppgavepool() {
  static Pool* p = new Pool(std::max(2u, kjerner()));
  return *p;
}

Pool& blokkpool() {
  // Several long blocking calls (a model load, a backup) must not starve the rest.
  static Pool* p = new Pool(std::max(4u, kjerner() * 2));
  return *p;
}

}  // namespace

void oppgave(std::function<void()> f) { oppgavepool().legg_til(std::move(f)); }
void blokkerende(std::function<void()> f) { blokkpool().legg_til(std::move(f)); }

}  // namespace vuzuv::oppgaver
