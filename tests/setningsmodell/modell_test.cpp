// The sentence encoder over the runtime library on generated models: pooling
// and head bit for bit, a BERT-like encoder against a float64 reference on
// 1, 4 and 8 threads, and every failure's text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "felles.hpp"
#include "grunn/krypto.hpp"

using namespace vuzuv;
using namespace vuzuv::setningsmodell;
using namespace vuzuv::setningsprove;

namespace {

std::vector<std::int64_t> ider(const nlohmann::json& tilfelle) { return tilfelle["ider"].get<std::vector<std::int64_t>>(); }

std::string hex(const krypto::Sha256& sha) {
  char ut[65];
  // Each call writes two digits and a terminating zero, which the next call overwrites. The last
  // one starts at 62 and puts its zero at 64, the final byte of the buffer.
  for (int i = 0; i < 32; ++i) std::snprintf(ut + 2 * i, 3, "%02x", sha[i]);
  return ut;
}

}  // namespace

TEST(Setningsmodell, PoolsAndScoresAsSequentialSumsBitForBit) {
  auto m = last(modellmappe("samle.onnx", "samle"));
  ASSERT_TRUE(m) << m.feil();
  for (const auto& t : forventet()["tilfeller"]) {
    const auto id = ider(t);
    auto v = setningsmodell_vektor_av_ider(**m, id);
    ASSERT_TRUE(v) << v.feil();
    ASSERT_EQ(v->size(), VEKTORBREDDE);
    // Bits are compared because == takes 0.0 and -0.0 as equal. A sum taken in another order can
    // round differently, so a reordered or vectorised pooling loop may fail here.
    for (std::size_t i = 0; i < VEKTORBREDDE; ++i)
      ASSERT_EQ(std::bit_cast<std::uint32_t>((*v)[i]), std::bit_cast<std::uint32_t>(t["vektor"][i].get<float>()))
          << "T " << id.size() << ", komponent " << i;
    auto logit = setningsmodell_logit((*m)->hode, *v);
    ASSERT_TRUE(logit) << logit.feil();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*logit), std::bit_cast<std::uint64_t>(t["logit"].get<double>()))
        << "T " << id.size();
  }
  // A vector of length 0 gives the bias alone.
  EXPECT_EQ(*setningsmodell_logit((*m)->hode, {}), forventet()["skjaering"].get<double>());
}

TEST(Setningsmodell, ABertLikeEncoderFollowsTheReferenceOnAnyThreadCount) {
  auto m = last(modellmappe("bert.onnx", "bert"));
  ASSERT_TRUE(m) << m.feil();
  const auto& tilfeller = forventet()["tilfeller"];
  // The texts name the cases; the chunk scorer runs each case's ids on the shared session.
  std::vector<std::string> navn;
  // The cases are repeated four times so that there are enough texts to spread over several
  // threads, and the same ids run more than once on one session.
  for (std::size_t runde = 0; runde < 4; ++runde)
    for (std::size_t i = 0; i < tilfeller.size(); ++i) navn.push_back(std::to_string(i));
  // The thread count is half the cores, at most 8 and at most the number of texts: 1 core gives 1
  // thread, 8 give 4 and 16 give 8.
  for (std::size_t kjerner : {1u, 8u, 16u}) {
    // The injected scorer bypasses the tokenizer, since the reference values belong to the listed
    // ids. It runs on worker threads and shares `m` and `tilfeller`, which it only reads.
    auto poeng = setningsmodell_poeng_alle(navn, kjerner, [&](std::span<const std::string> bit) {
      std::vector<double> ut;
      for (const auto& n : bit) {
        const auto& t = tilfeller[std::stoul(n)];
        auto v = setningsmodell_vektor_av_ider(**m, ider(t));
        if (!v) return Resultat<std::vector<double>>(v.som_feil());
        // The reference is in float64 and the encoder answers in float32, so a tolerance replaces
        // the bit comparison. A deviation is returned as a Feil because ASSERT macros need a
        // function returning void; it then surfaces as the error of the whole call.
        for (std::size_t i = 0; i < VEKTORBREDDE; ++i)
          if (std::fabs((*v)[i] - t["bert_vektor"][i].get<double>()) > 1e-5)
            return Resultat<std::vector<double>>(Feil{"vektoren avviker i " + std::to_string(i)});
        auto l = setningsmodell_logit((*m)->hode, *v);
        if (!l) return Resultat<std::vector<double>>(l.som_feil());
        ut.push_back(*l);
      }
      return Resultat<std::vector<double>>(ut);
    });
    ASSERT_TRUE(poeng) << poeng.feil() << " med " << setningsmodell_traader(navn.size(), kjerner).traader << " tråder";
    ASSERT_EQ(poeng->size(), navn.size());
    for (std::size_t i = 0; i < navn.size(); ++i)
      EXPECT_NEAR((*poeng)[i], tilfeller[std::stoul(navn[i])]["bert_logit"].get<double>(), 1e-5) << i;
  }
  // Through the tokenizer: texts of every length up to the cap are scored.
  std::string lang;
  // 300 rounds of four words make 1200 words, far past the 256 ids a text is cut to, so this text
  // reaches the cap.
  for (int i = 0; i < 300; ++i) lang += "Kari gråt hele møtet ";
  for (std::string tekst : {std::string(), std::string("Kari sa at hun var lei seg."), lang}) {
    auto p = setningsmodell_poeng_en(**m, tekst);
    ASSERT_TRUE(p) << p.feil();
    EXPECT_TRUE(std::isfinite(*p));
  }
}

TEST(Setningsmodell, EveryFailureIsNamed) {
  const fs::path tom = modeller() / "tom";
  fs::create_directories(tom);
  // The leading slash makes `modellmappe` copy this path as it stands instead of looking among the
  // generated models. Its content is plain text, not a model.
  const fs::path vert = modellmappe("/etc/hostname", "vertsnavn");
  // These models pass loading and fail when a text is scored. In the first row five words, one id
  // each, plus [CLS] and [SEP] give the 7 in the shape. `bare_start` marks a message whose ending
  // comes from the runtime, so its exact wording is not pinned.
  const struct {
    std::string modell, tekst, feil;
    bool bare_start;
  } ved_kjoring[] = {
      {"bred.onnx", "hei og er det på", "setningsmodellen svarte med formen [1, 7, 768]", false},
      {"dobbel.onnx", "hei", "setningsmodellen: utgangen er ikke 32-bits flyttall (type 11).", false},
      {"nan.onnx", "hei", "setningsmodellen: poenget ble ikke et endelig tall.", false},
      // An id past the embedding: the runtime's own run error.
      {"kort.onnx", "hei", "setningsmodellen: ", true},
  };
  for (const auto& t : ved_kjoring) {
    auto m = last(modellmappe(t.modell, t.modell));
    ASSERT_TRUE(m) << t.modell << ": " << m.feil();
    auto p = setningsmodell_poeng_en(**m, t.tekst);
    ASSERT_FALSE(p) << t.modell;
    if (t.bare_start) {
      // More than ten characters must follow the prefix, so a bare prefix without the runtime's
      // explanation is not accepted.
      EXPECT_TRUE(p.feil().starts_with(t.feil) && p.feil().size() > t.feil.size() + 10) << p.feil();
    } else {
      EXPECT_EQ(p.feil(), t.feil) << t.modell;
    }
  }
  // A wrong input type is refused at load, before a text is tokenized.
  auto flyt = last(modellmappe("flyttall.onnx", "flyttall"));
  EXPECT_EQ(flyt.feil(), "setningsmodellen: inngang 0 er ikke 64-bits heltall med to dimensjoner, men type 1 med formen [1, T].");

  auto ikke_modell = last(vert);
  ASSERT_FALSE(ikke_modell);
  EXPECT_TRUE(ikke_modell.feil().starts_with("setningsmodellen: ")) << ikke_modell.feil();
  EXPECT_TRUE(ikke_modell.feil().ends_with("Protobuf parsing failed.")) << ikke_modell.feil();

  // From here on one folder is reused. The head is made while the model file is intact and matches
  // its hash, so each later failure comes from the one thing changed for it.
  const fs::path samle = modellmappe("samle.onnx", "uten-hode");
  const Hode h = hode_for(samle / MODELLFIL);
  // `tom` is absolute but empty, so no candidate path exists; the error names the one directly
  // under the folder.
  auto uten_bibliotek = setningsmodell_last(samle, tom, std::span(&h, 1));
  EXPECT_EQ(uten_bibliotek.feil(), "setningsmodellen: " + (tom / "engine/onnxruntime/libonnxruntime.so.1").string() +
                                       ": cannot open shared object file: No such file or directory");
  // A relative resource folder is never searched: the loader would look in the working folder.
  EXPECT_FALSE(setningsmodell_last(samle, "build", std::span(&h, 1)));

  // With no heads at all the message gives the file's hash. The test computes that over the
  // content in one piece, not through `fil_sha256`.
  auto uten_hode = setningsmodell_last(samle, BYGG, {});
  EXPECT_EQ(uten_hode.feil(), "setningsmodellen: Vuzuv har ikke noe trent hode for denne modellen (sha256 " +
                                  hex(krypto::sha256(krypto::som_bytes(les(samle / MODELLFIL)))) + ").");
  // A head trained for another file does not serve this one.
  const Hode annet = hode_for(modeller() / "bert.onnx");
  EXPECT_EQ(setningsmodell_last(samle, BYGG, std::span(&annet, 1)).feil(), uten_hode.feil());

  // The steps down to the end change the folder and depend on their order: vocabulary missing,
  // then incomplete, then restored, so that the removed model file is the sole fault in the last
  // check.
  fs::remove(samle / ORDBOKFIL);
  EXPECT_EQ(setningsmodell_last(samle, BYGG, std::span(&h, 1)).feil(), "ordboken: Filen eller mappen finnes ikke.");
  std::ofstream(samle / ORDBOKFIL) << R"({"model": {"vocab": {"[UNK]": 0}}})";
  EXPECT_EQ(setningsmodell_last(samle, BYGG, std::span(&h, 1)).feil(), "ordboken mangler [CLS]");
  fs::copy_file(modeller() / "tokenizer.json", samle / ORDBOKFIL, fs::copy_options::overwrite_existing);
  fs::remove(samle / MODELLFIL);
  EXPECT_EQ(setningsmodell_last(samle, BYGG, std::span(&h, 1)).feil(), "setningsmodellen: Filen eller mappen finnes ikke.");
}

TEST(Setningsmodell, FindsTheFolderOnlyWithBothFilesRegular) {
  const fs::path rot = modeller() / "rot";
  fs::remove_all(rot);
  EXPECT_EQ(setningsmodell_finn(rot), std::nullopt);
  // copy or download leftovers aside, a name alone is not enough: the entry must be a regular
  // file, so this candidate stays refused although its vocabulary is in place.
  fs::create_directories(rot / "engine/setning" / MODELLFIL);  // a folder by the model's name
  std::ofstream(rot / "engine/setning" / ORDBOKFIL) << "{}";
  EXPECT_FALSE(setningsmodell_mappe_ok(rot / "engine/setning"));
  fs::create_directories(rot / "resources/engine/setning");
  std::ofstream(rot / "resources/engine/setning" / MODELLFIL) << "x";
  // Now `engine` has a folder for a model and `resources/engine` lacks a vocabulary. Halves from
  // two candidates are not combined.
  EXPECT_EQ(setningsmodell_finn(rot), std::nullopt);
  std::ofstream(rot / "resources/engine/setning" / ORDBOKFIL) << "{}";
  EXPECT_EQ(setningsmodell_finn(rot), rot / "resources/engine/setning");
  fs::create_directories(rot / "bundled/engine/setning");
  std::ofstream(rot / "bundled/engine/setning" / MODELLFIL) << "x";
  std::ofstream(rot / "bundled/engine/setning" / ORDBOKFIL) << "{}";
  // Both `bundled` and `resources` are complete here, so the answer shows that `bundled` is tried
  // first, the same order as in the library's list below.
  EXPECT_EQ(setningsmodell_finn(rot), rot / "bundled/engine/setning");
  EXPECT_EQ(kjoretid_kandidater("/r"),
            (std::vector<fs::path>{"/r/engine/onnxruntime/libonnxruntime.so.1",
                                   "/r/bundled/engine/onnxruntime/libonnxruntime.so.1",
                                   "/r/resources/engine/onnxruntime/libonnxruntime.so.1"}));
}

TEST(Setningsmodell, HashesTheModelFileAcrossItsBlocks) {
  const fs::path fil = modeller() / "blokker.bin";
  std::string data;
  // The bytes vary with the position, so a skipped, repeated or swapped block would change the
  // hash. 2,500,000 is 32 times 78,125, so with a power-of-two block size above 32 the last block
  // is a partial one.
  for (std::size_t i = 0; i < 2'500'000; ++i) data += static_cast<char>((i * 2654435761u) >> 13);
  // The temporary stream closes at the end of the statement, so the data is flushed before the
  // file is hashed.
  std::ofstream(fil, std::ios::binary) << data;
  auto sha = fil_sha256(fil);
  ASSERT_TRUE(sha) << sha.feil();
  EXPECT_EQ(*sha, krypto::sha256(krypto::som_bytes(data)));
  EXPECT_EQ(fil_sha256(modeller() / "finnes-ikke").feil(), "Filen eller mappen finnes ikke.");
}
