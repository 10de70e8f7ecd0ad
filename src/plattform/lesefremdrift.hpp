#pragma once
// A count that grows while images are read: each word the recogniser reads, each
// face search, each second a helper program spends on the processor. A reading
// that takes long on a busy machine keeps it moving, a stopped one does not, and
// the page's time limit tells the two apart by it.
#include <atomic>
#include <cstdint>

namespace vuzuv::plattform {

inline std::atomic<std::uint64_t> lesefremdrift_teller{0};

inline std::uint64_t lesefremdrift() { return lesefremdrift_teller.load(std::memory_order_relaxed); }
inline void les_videre() { lesefremdrift_teller.fetch_add(1, std::memory_order_relaxed); }

}  // namespace vuzuv::plattform
