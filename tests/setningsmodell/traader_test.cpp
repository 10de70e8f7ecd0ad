// Scoring on threads: the thread count and chunks as a table, order and errors
// over an injected chunk scorer, and the model's slot under its lock.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "felles.hpp"

using namespace vuzuv;
using namespace vuzuv::setningsmodell;
using namespace vuzuv::setningsprove;

namespace {

// Each text is its own index. A scorer can tell which chunk it holds from the first text, and a
// score can be checked against its position.
std::vector<std::string> tall(std::size_t n) {
  std::vector<std::string> ut;
  for (std::size_t i = 0; i < n; ++i) ut.push_back(std::to_string(i));
  return ut;
}

}  // namespace

TEST(Setningstraader, ThreadsAndChunksFollowTextsAndCores) {
  // The rows fit these steps: half the cores, held between 1 and 8 and to the number of texts;
  // chunk size is texts over threads, rounded up; chunks are texts over chunk size, rounded up.
  // For 5 texts on 8 cores that is 4 threads and chunks of 2, 2 and 1, so there can be fewer
  // chunks than threads. No texts still give 1 thread and size 1, but 0 chunks.
  const struct {
    std::size_t tekster, kjerner, traader, bit, biter;
  } tilfeller[] = {
      {10, 0, 1, 10, 1}, {10, 1, 1, 10, 1}, {10, 2, 1, 10, 1}, {10, 3, 1, 10, 1},  {100, 20, 8, 13, 8},
      {5, 8, 4, 2, 3},   {0, 8, 1, 1, 0},   {1, 64, 1, 1, 1},  {16, 64, 8, 2, 8}, {7, 4, 2, 4, 2},
  };
  for (const auto& t : tilfeller) {
    const Deling d = setningsmodell_traader(t.tekster, t.kjerner);
    EXPECT_EQ(d.traader, t.traader) << t.tekster << " tekster, " << t.kjerner << " kjerner";
    EXPECT_EQ(d.bit, t.bit) << t.tekster << " tekster, " << t.kjerner << " kjerner";
    EXPECT_EQ(d.biter, t.biter) << t.tekster << " tekster, " << t.kjerner << " kjerner";
  }
}

TEST(Setningstraader, ChunksAreJoinedInOrderAndTheFirstFailureWins) {
  const auto tekster = tall(100);
  std::mutex m;
  std::vector<std::size_t> lengder;
  auto poeng = setningsmodell_poeng_alle(tekster, 20, [&](std::span<const std::string> bit) {
    {
      // The scorer is called from several threads at once, so the shared list needs the lock.
      std::lock_guard l(m);
      lengder.push_back(bit.size());
    }
    std::vector<double> ut;
    for (const auto& t : bit) ut.push_back(std::stod(t));
    return Resultat<std::vector<double>>(ut);
  });
  ASSERT_TRUE(poeng) << poeng.feil();
  ASSERT_EQ(poeng->size(), 100u);
  for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ((*poeng)[i], double(i));
  // Chunks finish in no fixed order, hence the sort. 100 texts in chunks of 13 make seven full
  // ones and a last one of 9.
  std::sort(lengder.begin(), lengder.end());
  EXPECT_EQ(lengder, (std::vector<std::size_t>{9, 13, 13, 13, 13, 13, 13, 13}));

  const struct {
    std::string navn;
    std::function<Resultat<std::vector<double>>(std::span<const std::string>)> bit;
    std::string feil;
  } feil[] = {
      // Chunks 2 and 5 (from 26 and 65 on) fail: chunk 2's text is answered, whatever ends first.
      {"to feil",
       [](std::span<const std::string> bit) -> Resultat<std::vector<double>> {
         if (bit.front() == "65") return Feil{"sen feil"};
         if (bit.front() == "26") {
           // The yield gives the later chunk a chance to fail first; the expected answer is the
           // same whichever does.
           std::this_thread::yield();
           return Feil{"tidlig feil"};
         }
         return std::vector<double>(bit.size(), 0.0);
       },
       "tidlig feil"},
      {"kaster",
       [](std::span<const std::string> bit) -> Resultat<std::vector<double>> {
         // 91 starts the last chunk. An exception that left a thread's function would end the
         // process, so it has to come back as the STOPPET error.
         if (bit.front() == "91") throw std::runtime_error("brudd");
         return std::vector<double>(bit.size(), 0.0);
       },
       STOPPET},
      {"kaster før en feil",
       [](std::span<const std::string> bit) -> Resultat<std::vector<double>> {
         // A throw ranks by its chunk like an ordinary failure: chunk 0 throws and chunk 1, from
         // 13 on, returns a Feil, and the throw is what is answered.
         if (bit.front() == "0") throw std::runtime_error("brudd");
         if (bit.front() == "13") return Feil{"feil"};
         return std::vector<double>(bit.size(), 0.0);
       },
       STOPPET},
  };
  for (const auto& f : feil) {
    auto r = setningsmodell_poeng_alle(tekster, 20, f.bit);
    ASSERT_FALSE(r) << f.navn;
    EXPECT_EQ(r.feil(), f.feil) << f.navn;
  }
  // No texts: no chunk runs, and the answer is empty.
  auto tom = setningsmodell_poeng_alle({}, 8, [](std::span<const std::string>) -> Resultat<std::vector<double>> {
    // If a chunk did run, this throw would keep the call from giving the successful answer
    // expected below.
    throw std::logic_error("ingen bit skal kjøres");
  });
  ASSERT_TRUE(tom);
  EXPECT_TRUE(tom->empty());
}

TEST(Setningstraader, TwoFirstRequestsLoadOnce) {
  Modellplass plass;
  std::atomic<int> lastinger{0};
  std::atomic<bool> andre_startet{false};
  // The loader holds the slot until the second thread has started, which gives the two requests a
  // chance to overlap. If the second thread gets there first, it has already set the flag, so the
  // loop cannot hang.
  auto laster = [&]() -> Resultat<Modellhandtak> {
    ++lastinger;
    while (!andre_startet) std::this_thread::yield();
    // An empty model will do, since only the handle's identity is compared.
    return Modellhandtak(std::make_shared<Setningsmodell>());
  };
  Resultat<Modellhandtak> a = Feil{""}, b = Feil{""};
  std::thread forste([&] { a = plass.hent(laster); });
  std::thread andre([&] {
    andre_startet = true;
    b = plass.hent(laster);
  });
  // Both joins must come before `a` and `b` are read, as the threads write them without a lock.
  forste.join();
  andre.join();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(lastinger, 1);
  // The same pointer means that the second request got the first one's model, not an equal copy.
  EXPECT_EQ(a->get(), b->get());
}

TEST(Setningstraader, AFailedLoadIsTriedAgainAndAThrowingOnePoisonsTheSlot) {
  const fs::path mappe = modellmappe("samle.onnx", "plass");
  const Hode h = hode_for(mappe / MODELLFIL);
  Modellplass plass;
  // The folder is read anew on each call. The head stays valid through the changes below because
  // it is keyed by the model file, not by the vocabulary.
  auto ekte = [&] { return setningsmodell_last(mappe, BYGG, std::span(&h, 1)); };
  std::ofstream(mappe / ORDBOKFIL) << "{\"model\":";
  auto forste = plass.hent(ekte);
  ASSERT_FALSE(forste);
  EXPECT_TRUE(forste.feil().starts_with("ordboken: [json.exception.parse_error.")) << forste.feil();
  // Repairing the vocabulary is enough for the next request: a returned Feil leaves the slot empty
  // and open to another load.
  fs::copy_file(modeller() / "tokenizer.json", mappe / ORDBOKFIL, fs::copy_options::overwrite_existing);
  auto andre = plass.hent(ekte);
  ASSERT_TRUE(andre) << andre.feil();
  auto p = setningsmodell_poeng_alle(**andre, tall(3));
  ASSERT_TRUE(p) << p.feil();
  EXPECT_EQ(p->size(), 3u);
  // Once loaded the slot is not loaded again.
  EXPECT_EQ(plass.hent([]() -> Resultat<Modellhandtak> { throw std::logic_error("lastet på nytt"); })->get(),
            andre->get());

  Modellplass forgiftet;
  // A throw, unlike a returned Feil, passes through `hent` to the caller.
  EXPECT_THROW(forgiftet.hent([]() -> Resultat<Modellhandtak> { throw std::runtime_error("brudd"); }),
               std::runtime_error);
  // `ekte` would succeed by now, since the folder was repaired above, so the error comes from the
  // slot itself.
  auto etter = forgiftet.hent(ekte);
  ASSERT_FALSE(etter);
  EXPECT_EQ(etter.feil(), FORGIFTET);
}
