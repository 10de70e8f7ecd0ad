#pragma once
// The ONNX runtime's C API, loaded at run time from the library beside the
// program. The API is one append-only table of function pointers; only the
// entries used here are declared, each at its position in version 13's table.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "grunn/resultat.hpp"

namespace vuzuv::setningsmodell::ort {

struct OrtStatus;
struct OrtEnv;
struct OrtSession;
struct OrtSessionOptions;
struct OrtRunOptions;
struct OrtValue;
struct OrtTypeInfo;
struct OrtTensorTypeAndShapeInfo;
struct OrtMemoryInfo;
struct OrtAllocator;

inline constexpr std::uint32_t API_VERSJON = 13;
inline constexpr int LOGG_FEIL = 4;          // ORT_LOGGING_LEVEL_FATAL: a failed run is answered, not logged
inline constexpr int OPTIMER_ALT = 99;       // ORT_ENABLE_ALL
inline constexpr int TYPE_FLOAT = 1;         // ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT
inline constexpr int TYPE_INT64 = 7;         // ONNX_TENSOR_ELEMENT_DATA_TYPE_INT64
inline constexpr int ARENA = 1;              // OrtArenaAllocator
inline constexpr int MINNE_STANDARD = 0;     // OrtMemTypeDefault

using Status = OrtStatus*;

struct ApiBase {
  const void* (*GetApi)(std::uint32_t versjon);
  const char* (*GetVersionString)();
};

// One entry of the table, by position.
template <std::size_t Plass, class F>
struct Oppslag {
  static constexpr std::size_t plass = Plass;
  using Type = F;
};

namespace api {
using GetErrorMessage = Oppslag<2, const char* (*)(const OrtStatus*)>;
using CreateEnv = Oppslag<3, Status (*)(int, const char*, OrtEnv**)>;
using CreateSession = Oppslag<7, Status (*)(const OrtEnv*, const char*, const OrtSessionOptions*, OrtSession**)>;
using Run = Oppslag<9, Status (*)(OrtSession*, const OrtRunOptions*, const char* const*, const OrtValue* const*,
                                   std::size_t, const char* const*, std::size_t, OrtValue**)>;
using CreateSessionOptions = Oppslag<10, Status (*)(OrtSessionOptions**)>;
using SetSessionGraphOptimizationLevel = Oppslag<23, Status (*)(OrtSessionOptions*, int)>;
using SetIntraOpNumThreads = Oppslag<24, Status (*)(OrtSessionOptions*, int)>;
using SetInterOpNumThreads = Oppslag<25, Status (*)(OrtSessionOptions*, int)>;
using SessionGetInputCount = Oppslag<30, Status (*)(const OrtSession*, std::size_t*)>;
using SessionGetInputTypeInfo = Oppslag<33, Status (*)(const OrtSession*, std::size_t, OrtTypeInfo**)>;
using SessionGetInputName = Oppslag<36, Status (*)(const OrtSession*, std::size_t, OrtAllocator*, char**)>;
using SessionGetOutputName = Oppslag<37, Status (*)(const OrtSession*, std::size_t, OrtAllocator*, char**)>;
using CreateTensorWithDataAsOrtValue = Oppslag<49, Status (*)(const OrtMemoryInfo*, void*, std::size_t,
                                                              const std::int64_t*, std::size_t, int, OrtValue**)>;
using GetTensorMutableData = Oppslag<51, Status (*)(OrtValue*, void**)>;
using CastTypeInfoToTensorInfo = Oppslag<55, Status (*)(const OrtTypeInfo*, const OrtTensorTypeAndShapeInfo**)>;
using GetTensorElementType = Oppslag<60, Status (*)(const OrtTensorTypeAndShapeInfo*, int*)>;
using GetDimensionsCount = Oppslag<61, Status (*)(const OrtTensorTypeAndShapeInfo*, std::size_t*)>;
using GetDimensions = Oppslag<62, Status (*)(const OrtTensorTypeAndShapeInfo*, std::int64_t*, std::size_t)>;
using GetSymbolicDimensions = Oppslag<63, Status (*)(const OrtTensorTypeAndShapeInfo*, const char**, std::size_t)>;
using GetTensorTypeAndShape = Oppslag<65, Status (*)(const OrtValue*, OrtTensorTypeAndShapeInfo**)>;
using CreateCpuMemoryInfo = Oppslag<69, Status (*)(int, int, OrtMemoryInfo**)>;
using AllocatorFree = Oppslag<76, Status (*)(OrtAllocator*, void*)>;
using GetAllocatorWithDefaultOptions = Oppslag<78, Status (*)(OrtAllocator**)>;
using ReleaseEnv = Oppslag<92, void (*)(OrtEnv*)>;
using ReleaseStatus = Oppslag<93, void (*)(OrtStatus*)>;
using ReleaseMemoryInfo = Oppslag<94, void (*)(OrtMemoryInfo*)>;
using ReleaseSession = Oppslag<95, void (*)(OrtSession*)>;
using ReleaseValue = Oppslag<96, void (*)(OrtValue*)>;
using ReleaseTypeInfo = Oppslag<98, void (*)(OrtTypeInfo*)>;
using ReleaseTensorTypeAndShapeInfo = Oppslag<99, void (*)(OrtTensorTypeAndShapeInfo*)>;
using ReleaseSessionOptions = Oppslag<100, void (*)(OrtSessionOptions*)>;
}  // namespace api

// The library's table and the process's one environment.
class Kjoretid {
 public:
  template <class O>
  typename O::Type hent() const {
    return reinterpret_cast<typename O::Type>(tabell_[O::plass]);
  }
  OrtEnv* miljo() const { return miljo_; }
  // The status's text, and the status released; empty for success.
  std::string feiltekst(Status s) const;

 private:
  friend Resultat<const Kjoretid*> kjoretid_last(std::span<const std::filesystem::path> kandidater);
  void* const* tabell_ = nullptr;
  OrtEnv* miljo_ = nullptr;
};

// The library at the first of the absolute paths that opens (RTLD_NOW |
// RTLD_LOCAL), with its environment; a library once opened stays for the
// process. "setningsmodellen: " + the loader's text when none opens.
Resultat<const Kjoretid*> kjoretid_last(std::span<const std::filesystem::path> kandidater);

// A shape as the messages write it: [1, 7, 768].
std::string dimensjonstekst(std::span<const std::int64_t> form);

// One output tensor of 32-bit floats.
struct Utgang {
  std::vector<std::int64_t> form;
  std::vector<float> verdier;
};

// A planned session over one model file: input 0 is 64-bit integers of rank
// 2, optimised once; runs from several threads at once share it.
class Okt {
 public:
  static Resultat<std::unique_ptr<Okt>> apne(const Kjoretid& k, const std::filesystem::path& modell);
  Resultat<Utgang> kjor(std::span<const std::int64_t> ider) const;
  ~Okt();
  Okt(const Okt&) = delete;
  Okt& operator=(const Okt&) = delete;

 private:
  Okt(const Kjoretid& k) : k_(k) {}
  const Kjoretid& k_;
  OrtSession* okt_ = nullptr;
  OrtMemoryInfo* minne_ = nullptr;
  std::string inngang_, utgang_;
};

}  // namespace vuzuv::setningsmodell::ort
