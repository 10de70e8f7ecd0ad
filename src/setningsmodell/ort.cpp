/*
 * Loads an ONNX runtime library, opens a model with it and runs the model on one row of token ids.
 * kjoretid_last supplies the function table and environment, Okt::apne checks the model's input
 * and stores the names that Okt::kjor later passes to the runtime, and kjor copies the float
 * output into plain vectors. Checked statuses go through feiltekst, which turns them into text and
 * releases them, so an empty string means go on. A session keeps a reference to its Kjoretid,
 * which must outlive it.
 */
#include "setningsmodell/ort.hpp"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace vuzuv::setningsmodell::ort {

namespace fs = std::filesystem;

namespace {

Feil feil(const std::string& tekst) { return Feil{"setningsmodellen: " + tekst}; }

// Releases a runtime object with its table's release entry when it goes.
template <class T, class Slipp>
struct Eid {
  const Kjoretid& k;
  // Filled by handing &x.p to a create call; if it stays null, nothing is released.
  T* p = nullptr;
  ~Eid() {
    if (p != nullptr) k.hent<Slipp>()(p);
  }
};

// Negative dimensions are shown by their symbolic name when there is one: {-1, 768} with the name
// "batch" gives "[batch, 768]", and without it "[-1, 768]".
std::string dimensjoner(std::span<const std::int64_t> form, std::span<const char* const> navn = {}) {
  std::string ut = "[";
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (i > 0) ut += ", ";
    const bool symbol = form[i] < 0 && i < navn.size() && navn[i] != nullptr && *navn[i] != '\0';
    ut += symbol ? std::string(navn[i]) : std::to_string(form[i]);
  }
  return ut + "]";
}

}  // namespace

std::string Kjoretid::feiltekst(Status s) const {
  if (s == nullptr) return {};
  // The message belongs to the status, so it is copied before the status is released.
  std::string tekst = hent<api::GetErrorMessage>()(s);
  hent<api::ReleaseStatus>()(s);
  // An empty message is replaced because callers read an empty string as success.
  return tekst.empty() ? "ukjent feil" : tekst;
}

// Tries the candidates in order under one lock. Only a failed dlopen moves on to the next path; a
// library that opens but lacks the entry point or the API version ends the search with an error.
Resultat<const Kjoretid*> kjoretid_last(std::span<const fs::path> kandidater) {
  static std::mutex laas;
  // Keyed by the function table, so two paths that lead to the same loaded library share one
  // environment.
  static std::map<void* const*, std::unique_ptr<Kjoretid>> lastet;
  std::lock_guard l(laas);
  std::string forste_feil;
  for (const auto& sti : kandidater) {
    // Only an absolute path: a bare name would be looked for where others can put a library.
    if (!sti.is_absolute()) continue;
    void* h = ::dlopen(sti.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) {
      // The first loader message is the one reported if no candidate opens.
      if (forste_feil.empty()) forste_feil = ::dlerror();
      continue;
    }
    auto* grunn = reinterpret_cast<const ApiBase* (*)()>(::dlsym(h, "OrtGetApiBase"));
    if (grunn == nullptr) return feil(sti.string() + " er ikke ONNX-kjøretiden.");
    auto* tabell = static_cast<void* const*>(grunn()->GetApi(API_VERSJON));
    if (tabell == nullptr) return feil(sti.string() + " mangler grensesnittet i versjon 13.");
    auto& k = lastet[tabell];
    if (!k) {
      auto ny = std::make_unique<Kjoretid>();
      ny->tabell_ = tabell;
      if (auto s = ny->feiltekst(ny->hent<api::CreateEnv>()(LOGG_FEIL, "vuzuv", &ny->miljo_)); !s.empty()) {
        // The lookup by [] has already put an empty entry in the map; it is taken out so that a
        // failure leaves no trace.
        lastet.erase(tabell);
        return feil(s);
      }
      k = std::move(ny);
    }
    return static_cast<const Kjoretid*>(k.get());
  }
  return feil(forste_feil.empty() ? "fant ikke ONNX-kjøretiden." : forste_feil);
}

// The half-built Okt owns whatever has been made so far, so each early return releases it through
// the destructor.
Resultat<std::unique_ptr<Okt>> Okt::apne(const Kjoretid& k, const fs::path& modell) {
  std::unique_ptr<Okt> okt(new Okt(k));
  {
    // The options are needed only while the session is created and are released at the end of this
    // block.
    Eid<OrtSessionOptions, api::ReleaseSessionOptions> valg{k};
    // The first failure text stops the rest of the chain, since each later step runs only while s
    // is empty.
    std::string s = k.feiltekst(k.hent<api::CreateSessionOptions>()(&valg.p));
    // The caller's threads are the only parallelism: the runtime adds none of its own.
    if (s.empty()) s = k.feiltekst(k.hent<api::SetSessionGraphOptimizationLevel>()(valg.p, OPTIMER_ALT));
    if (s.empty()) s = k.feiltekst(k.hent<api::SetIntraOpNumThreads>()(valg.p, 1));
    if (s.empty()) s = k.feiltekst(k.hent<api::SetInterOpNumThreads>()(valg.p, 1));
    if (s.empty()) s = k.feiltekst(k.hent<api::CreateSession>()(k.miljo(), modell.c_str(), valg.p, &okt->okt_));
    if (!s.empty()) return feil(s);
  }
  std::size_t innganger = 0;
  if (auto s = k.feiltekst(k.hent<api::SessionGetInputCount>()(okt->okt_, &innganger)); !s.empty()) return feil(s);
  if (innganger != 1) return feil("modellen har " + std::to_string(innganger) + " innganger, ikke én.");

  Eid<OrtTypeInfo, api::ReleaseTypeInfo> typeinfo{k};
  if (auto s = k.feiltekst(k.hent<api::SessionGetInputTypeInfo>()(okt->okt_, 0, &typeinfo.p)); !s.empty())
    return feil(s);
  // Points into typeinfo, which owns it; it is not released separately and must not be used after
  // typeinfo goes.
  const OrtTensorTypeAndShapeInfo* tensor = nullptr;
  if (auto s = k.feiltekst(k.hent<api::CastTypeInfoToTensorInfo>()(typeinfo.p, &tensor)); !s.empty()) return feil(s);
  if (tensor == nullptr) return feil("inngang 0 er ikke en tensor.");
  int type = 0;
  std::size_t rang = 0;
  std::string s = k.feiltekst(k.hent<api::GetTensorElementType>()(tensor, &type));
  if (s.empty()) s = k.feiltekst(k.hent<api::GetDimensionsCount>()(tensor, &rang));
  // If a call above failed, s skips the calls below that would fill these vectors.
  std::vector<std::int64_t> form(rang);
  std::vector<const char*> symboler(rang, nullptr);
  if (s.empty()) s = k.feiltekst(k.hent<api::GetDimensions>()(tensor, form.data(), rang));
  if (s.empty()) s = k.feiltekst(k.hent<api::GetSymbolicDimensions>()(tensor, symboler.data(), rang));
  if (!s.empty()) return feil(s);
  if (type != TYPE_INT64 || rang != 2)
    return feil("inngang 0 er ikke 64-bits heltall med to dimensjoner, men type " + std::to_string(type) +
                " med formen " + dimensjoner(form, symboler) + ".");

  OrtAllocator* fordeler = nullptr;
  if (auto s2 = k.feiltekst(k.hent<api::GetAllocatorWithDefaultOptions>()(&fordeler)); !s2.empty()) return feil(s2);
  for (auto [hent_navn, ut] : {std::pair{k.hent<api::SessionGetInputName>(), &okt->inngang_},
                               {k.hent<api::SessionGetOutputName>(), &okt->utgang_}}) {
    // The runtime allocates the name with this allocator; it is copied into the Okt and then
    // handed back to the same allocator.
    char* navn = nullptr;
    if (auto s2 = k.feiltekst(hent_navn(okt->okt_, 0, fordeler, &navn)); !s2.empty()) return feil(s2);
    *ut = navn;
    k.hent<api::AllocatorFree>()(fordeler, navn);
  }
  if (auto s2 = k.feiltekst(k.hent<api::CreateCpuMemoryInfo>()(ARENA, MINNE_STANDARD, &okt->minne_)); !s2.empty())
    return feil(s2);
  return okt;
}

// Sends the ids as a tensor of shape [1, n] and returns the first output. The session and names
// are only read here, and the tensors are local to the call.
Resultat<Utgang> Okt::kjor(std::span<const std::int64_t> ider) const {
  const Kjoretid& k = k_;
  const std::int64_t form[2] = {1, static_cast<std::int64_t>(ider.size())};
  Eid<OrtValue, api::ReleaseValue> inn{k}, ut{k};
  // The runtime only reads an input tensor.
  void* data = const_cast<std::int64_t*>(ider.data());
  // The tensor wraps the caller's memory without copying it, so ider must stay valid until Run has
  // returned.
  std::string s = k.feiltekst(k.hent<api::CreateTensorWithDataAsOrtValue>()(
      minne_, data, ider.size() * sizeof(std::int64_t), form, 2, TYPE_INT64, &inn.p));
  const char* innavn = inngang_.c_str();
  const char* utnavn = utgang_.c_str();
  const OrtValue* innverdi = inn.p;
  // ut.p is null going in, which makes the runtime allocate the output; Eid releases it
  // afterwards.
  if (s.empty()) s = k.feiltekst(k.hent<api::Run>()(okt_, nullptr, &innavn, &innverdi, 1, &utnavn, 1, &ut.p));
  if (!s.empty()) return feil(s);

  Eid<OrtTensorTypeAndShapeInfo, api::ReleaseTensorTypeAndShapeInfo> info{k};
  int type = 0;
  std::size_t rang = 0;
  s = k.feiltekst(k.hent<api::GetTensorTypeAndShape>()(ut.p, &info.p));
  if (s.empty()) s = k.feiltekst(k.hent<api::GetTensorElementType>()(info.p, &type));
  if (s.empty()) s = k.feiltekst(k.hent<api::GetDimensionsCount>()(info.p, &rang));
  if (!s.empty()) return feil(s);
  if (type != TYPE_FLOAT) return feil("utgangen er ikke 32-bits flyttall (type " + std::to_string(type) + ").");
  Utgang svar;
  svar.form.resize(rang);
  if (auto s2 = k.feiltekst(k.hent<api::GetDimensions>()(info.p, svar.form.data(), rang)); !s2.empty()) return feil(s2);
  // [1, 7, 768] gives 5376 values. A dimension of zero or less gives 0, and verdier then stays
  // empty.
  std::size_t antall = 1;
  for (auto d : svar.form) antall *= d > 0 ? static_cast<std::size_t>(d) : 0;
  void* verdier = nullptr;
  if (antall > 0) {
    if (auto s2 = k.feiltekst(k.hent<api::GetTensorMutableData>()(ut.p, &verdier)); !s2.empty()) return feil(s2);
    const float* f = static_cast<const float*>(verdier);
    // Copied because the runtime's buffer goes away with ut on return.
    svar.verdier.assign(f, f + antall);
  }
  return svar;
}

// Either pointer may still be null when apne gave up part-way.
Okt::~Okt() {
  if (minne_ != nullptr) k_.hent<api::ReleaseMemoryInfo>()(minne_);
  if (okt_ != nullptr) k_.hent<api::ReleaseSession>()(okt_);
}

std::string dimensjonstekst(std::span<const std::int64_t> form) { return dimensjoner(form); }

}  // namespace vuzuv::setningsmodell::ort
