// Making and restoring a backup of a seeded mix of files, against cp -r + sync.
//   build/bench/bench_sikkerhetskopi [scale=1.0] [folder=/tmp]
// Scale 1 is about 1 GB: 8,000 files of 1-64 KB, 800 of 1 MB, 40 of 10 MB and
// one of 150 MB. Pages are dropped before each pass (posix_fadvise), the
// process runs on one core, and peak memory is measured per pass (VmHWM).
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "plattform/forsegling.hpp"
#include "sikkerhetskopier/sikkerhetskopier.hpp"

namespace fs = std::filesystem;
using namespace vuzuv;

namespace {

double sekunder_siden(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Writing 5 to clear_refs makes Linux set the peak resident size back to the current one, so the
// next reading of VmHWM covers one pass only.
void nullstill_topp() { std::ofstream("/proc/self/clear_refs") << "5"; }

long topp_kib() {
  std::ifstream f("/proc/self/status");
  // The value starts after the six characters of the label. atol skips the blanks before the
  // number and stops at the unit after it.
  for (std::string l; std::getline(f, l);)
    if (l.rfind("VmHWM:", 0) == 0) return std::atol(l.c_str() + 6);
  // Tells that no peak was found, since a real one is not negative.
  return -1;
}

// Drops the cached pages of every file under the folder.
void kald(const fs::path& rot) {
  for (const auto& e : fs::recursive_directory_iterator(rot))
    if (e.is_regular_file()) {
      // A read-only descriptor is enough for both calls below. The data is synced first because
      // the advice to drop pages leaves those not yet written in the cache.
      int fd = ::open(e.path().c_str(), O_RDONLY);
      if (fd < 0) continue;
      ::fdatasync(fd);
      ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
      ::close(fd);
    }
}

}  // namespace

int main(int argc, char** argv) {
  const double skala = argc > 1 ? std::atof(argv[1]) : 1.0;
  const fs::path base = argc > 2 ? argv[2] : "/tmp";
  cpu_set_t en;
  CPU_ZERO(&en);
  // Pinned before any other work, as threads started later inherit the mask.
  CPU_SET(0, &en);
  ::sched_setaffinity(0, sizeof en, &en);

  // mkdtemp writes the chosen name over the six X's, so the template must be a writable buffer.
  char mal[4096];
  std::snprintf(mal, sizeof mal, "%s/vuzuv-bench-XXXXXX", base.c_str());
  const fs::path rot = ::mkdtemp(mal);
  ::setenv("XDG_DATA_HOME", (rot / "data").c_str(), 1);
  const fs::path kilde = rot / "kilde" / "Saker";

  // A fixed seed gives the same sizes and bytes on each run at the same scale with the same
  // standard library, so figures can be compared.
  std::mt19937_64 tilfeldig(33);
  std::vector<std::string> filer;
  std::uint64_t totalt = 0;
  std::vector<char> buf(1 << 20);
  // Makes one file of random bytes and adds it to the list and the total. Files are spread over 97
  // folders by their number: file 97 lands in m0 as f97.bin.
  auto lag_fil = [&](std::size_t storrelse) {
    const std::string rel = "m" + std::to_string(filer.size() % 97) + "/f" + std::to_string(filer.size()) + ".bin";
    fs::create_directories((kilde / rel).parent_path());
    std::ofstream f(kilde / rel, std::ios::binary);
    for (std::size_t igjen = storrelse; igjen > 0;) {
      const std::size_t n = std::min(igjen, buf.size());
      // Fills eight bytes at a time. The last step copies only what is left, so a size not
      // divisible by eight stays within n.
      for (std::size_t i = 0; i < n; i += 8) {
        const auto v = tilfeldig();
        std::memcpy(buf.data() + i, &v, std::min<std::size_t>(8, n - i));
      }
      f.write(buf.data(), static_cast<std::streamsize>(n));
      igjen -= n;
    }
    filer.push_back(rel);
    totalt += storrelse;
  };
  std::uniform_int_distribution<std::size_t> liten(1024, 64 * 1024);
  // The scale changes the number of files here, not their size: 0.01 gives 80 small files.
  for (int i = 0; i < static_cast<int>(8000 * skala); ++i) lag_fil(liten(tilfeldig));
  for (int i = 0; i < static_cast<int>(800 * skala); ++i) lag_fil(1 << 20);
  for (int i = 0; i < static_cast<int>(40 * skala); ++i) lag_fil(10 << 20);
  // The single large file is scaled by size instead, so it is there at any scale.
  lag_fil(static_cast<std::size_t>(150.0 * skala * (1 << 20)));
  const double mb = static_cast<double>(totalt) / 1e6;
  std::printf("kilde: %zu filer, %.1f MB\n", filer.size(), mb);

  auto mappe = sikkerhetskopier::sikkerhetskopi_mappe();
  auto nokkel = sikkerhetskopier::sikkerhetskopi_nokkel(*mappe);
  if (!nokkel) return std::printf("nøkkel: %s\n", nokkel.feil().c_str()), 1;

  // Cache and peak are reset just before the clock starts, so neither the making of the files nor
  // the flushing counts.
  kald(kilde);
  nullstill_topp();
  auto t = std::chrono::steady_clock::now();
  auto kopi = sikkerhetskopier::sikkerhetskopi_ta(*mappe, kilde.string(), filer, *nokkel);
  const double lag_s = sekunder_siden(t);
  // Read before anything else can raise the peak.
  const long lag_rss = topp_kib();
  if (!kopi) return std::printf("lag: %s\n", kopi.feil().c_str()), 1;
  std::printf("lag:          %6.2f s  %7.1f MB/s  %8.0f filer/s  topp %ld KiB\n", lag_s, mb / lag_s,
              static_cast<double>(filer.size()) / lag_s, lag_rss);

  // Only the finished copy has to be cold now, as the restore reads from it.
  kald(fs::path(*mappe) / kopi->id);
  nullstill_topp();
  t = std::chrono::steady_clock::now();
  auto gjen = sikkerhetskopier::sikkerhetskopi_gjenopprett_ta(*mappe, kopi->id, rot.string());
  const double gjen_s = sekunder_siden(t);
  const long gjen_rss = topp_kib();
  if (!gjen) return std::printf("gjenopprett: %s\n", gjen.feil().c_str()), 1;
  std::printf("gjenopprett:  %6.2f s  %7.1f MB/s  %8.0f filer/s  topp %ld KiB\n", gjen_s, mb / gjen_s,
              static_cast<double>(filer.size()) / gjen_s, gjen_rss);

  kald(kilde);
  t = std::chrono::steady_clock::now();
  // The sync is part of the timed command, because cp alone may return while its data is still
  // only in memory.
  const std::string cp = "cp -r '" + kilde.string() + "' '" + (rot / "cp").string() + "' && sync";
  if (std::system(cp.c_str()) != 0) return 1;
  const double cp_s = sekunder_siden(t);
  std::printf("cp -r + sync: %6.2f s  (lag %.2f×, gjenopprett %.2f×)\n", cp_s, lag_s / cp_s, gjen_s / cp_s);

  // With an error code the removal does not throw, so a failed cleanup does not spoil a finished
  // run.
  std::error_code ec;
  fs::remove_all(rot, ec);
  return 0;
}
