#pragma once
// The IPC command layer: the one road between the front end and the host.
//
// A command is a name, a mode (sync on the main thread, async task, or async
// with its work on the blocking pool) and a body. The body reads its arguments
// by key, in parameter order, through `Argumenter`; a missing or ill-typed
// argument stops the call with the shell's argument text before the body goes
// further. The body answers with `Svar`: a JSON value, or a Norwegian sentence.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "grunn/krypto.hpp"
#include "grunn/poster/json.hpp"
#include "grunn/resultat.hpp"

namespace vuzuv::ipc {

using Json = nlohmann::ordered_json;

// One answer: success with a JSON value, or failure with a sentence.
struct Svar {
  bool ok = true;
  Json verdi;  // the value, or on failure the error text as a JSON string
  // A bytes value (a file's contents): answered raw to a fetch that accepts
  // application/octet-stream, as a Base64 string in `verdi`'s place otherwise.
  std::shared_ptr<const std::string> bytes;

  static Svar med(Json v = nullptr) { return {true, std::move(v), nullptr}; }
  static Svar med_bytes(std::string b) { return {true, nullptr, std::make_shared<const std::string>(std::move(b))}; }
  static Svar feil(std::string setning) { return {false, Json(std::move(setning)), nullptr}; }
  const std::string feiltekst() const { return ok ? std::string() : verdi.get<std::string>(); }
};

// The IPC edge: a domain result becomes an answer here and nowhere else.
// Nothing and none answer null; lists and optional items map element-wise.
template <class T>
Json som_json(const T& v);
template <class T>
Json som_json(const std::optional<T>& v);
template <class T>
Json som_json(const std::vector<T>& v);
inline Json som_json(const Ferdig&) { return nullptr; }

template <class T>
Json som_json(const T& v) {
  return Json(v);
}
template <class T>
Json som_json(const std::optional<T>& v) {
  return v ? som_json(*v) : Json(nullptr);
}
template <class T>
Json som_json(const std::vector<T>& v) {
  Json ut = Json::array();
  for (const auto& x : v) ut.push_back(som_json(x));
  return ut;
}

template <class T>
Svar svar(const Resultat<T>& r) {
  return r ? Svar::med(som_json(*r)) : Svar::feil(r.feil());
}

// Thrown by the argument readers; the dispatcher turns it into the answer.
struct ArgumentFeil {
  std::string tekst;
};

// The arguments of one call. Reading is by exact key; the first bad key wins.
class Argumenter {
 public:
  Argumenter(std::string kommando, Json nyttelast, bool bytes, std::string vindu)
      : kommando_(std::move(kommando)), nyttelast_(std::move(nyttelast)), bytes_(bytes), vindu_(std::move(vindu)) {}

  const std::string& kommando() const { return kommando_; }
  // The calling window's label ("main", "utskrift", …): the injected handle.
  const std::string& vindu() const { return vindu_; }
  // The raw bytes payload of a call that sent bytes instead of JSON.
  bool er_bytes() const { return bytes_; }

  std::string tekst(const char* nokkel);
  std::optional<std::string> valgfri_tekst(const char* nokkel);
  bool sannhet(const char* nokkel);
  std::optional<bool> valgfri_sannhet(const char* nokkel);
  std::uint64_t u64(const char* nokkel);
  std::optional<std::uint64_t> valgfri_u64(const char* nokkel);
  std::int32_t i32(const char* nokkel);
  double tall(const char* nokkel);
  std::optional<double> valgfritt_tall(const char* nokkel);
  std::vector<std::string> tekstliste(const char* nokkel);
  std::vector<std::array<double, 4>> rektangler(const char* nokkel);
  std::vector<std::pair<std::string, std::string>> tekstpar(const char* nokkel);
  Json objekt(const char* nokkel);
  // Any JSON value under the key (required); for records read by their own readers.
  Json verdi(const char* nokkel);
  std::optional<Json> valgfri_verdi(const char* nokkel);
  // An optional enumeration by its names (a string, or a one-key object
  // naming it); null or no key is none, anything else the argument error.
  template <class E>
  std::optional<E> valgfri_variant(const char* nokkel) {
    const Json* v = hent(nokkel, false);
    if (v == nullptr) return std::nullopt;
    auto e = poster::les_variant_verdi<E>(*v);
    if (!e) ugyldig(nokkel, e.feil());
    return *e;
  }
  // A list of records, each read by its field table; a bad element is the
  // argument error with the record reader's text.
  template <class T>
  std::vector<T> postliste(const char* nokkel, const poster::Postform<T>& form) {
    const Json* v = hent(nokkel, true);
    if (!v->is_array()) feil_type(nokkel, *v, "a sequence");
    std::vector<T> ut;
    for (const auto& e : *v) {
      auto r = poster::les_json_verdi<T>(e, form);
      if (!r) ugyldig(nokkel, r.feil());
      ut.push_back(std::move(*r));
    }
    return ut;
  }

 private:
  const Json* hent(const char* nokkel, bool pakrevd);
  // A string argument; outside content keys a NUL byte is refused.
  std::string streng(const char* nokkel, const Json& v) const;
  [[noreturn]] void ugyldig(const char* nokkel, const std::string& grunn) const;
  [[noreturn]] void feil_type(const char* nokkel, const Json& v, const char* forventet) const;

  std::string kommando_;
  Json nyttelast_;
  bool bytes_;
  std::string vindu_;
};

enum class Modus {
  Synkron,      // answered inside the handler, on the main thread
  Async,        // a task on the task pool
  Blokkerende,  // a task whose body runs on the blocking pool
  Dialog,       // started on the main thread; the body answers later (a dialog's response)
};

using Kropp = std::function<Svar(Argumenter&)>;
using Svarfunksjon = std::function<void(const Svar&)>;
// A body that answers once, when it is done, through the function it gets.
using Dialogkropp = std::function<void(Argumenter&, Svarfunksjon)>;

// One argument key a body reads, and whether the call fails without it.
struct Argumentnokkel {
  std::string navn;
  bool pakrevd;
};

struct Kommando {
  std::string navn;
  Modus modus;
  Kropp kropp;
  Dialogkropp dialogkropp;  // Modus::Dialog only
  // The keys of a body read through `kall`; none for a body that reads its own.
  std::optional<std::vector<Argumentnokkel>> nokler;
};

// A secret argument or answer (a passphrase, a key, the code words), wiped
// when the call is done with it. T: a string, an optional one or a list.
template <class T = std::string>
struct Hemmelig {
  T verdi;
  Hemmelig() = default;
  explicit Hemmelig(T v) : verdi(std::move(v)) {}
  // A moved string may leave its bytes in the small-string buffer behind: copy, then wipe.
  Hemmelig(Hemmelig&& o) : verdi(o.verdi) { tork(o.verdi); }
  Hemmelig(const Hemmelig&) = delete;
  Hemmelig& operator=(const Hemmelig&) = delete;
  Hemmelig& operator=(Hemmelig&&) = delete;
  ~Hemmelig() { tork(verdi); }

 private:
  static void tork(std::string& s) { krypto::tork(s); }
  static void tork(std::optional<std::string>& s) {
    if (s) krypto::tork(*s);
  }
  static void tork(std::vector<std::string>& l) {
    for (auto& s : l) krypto::tork(s);
  }
};

// A file's bytes as the answer: raw to a fetch that takes them, else Base64.
struct Bytes {
  std::string data;
};

// A JSON object argument (anything else is the argument error).
struct Objekt {
  Json verdi;
};

// A list of records read by the field table `Form()` gives.
template <auto Form>
struct Postliste {
  template <class>
  struct post_av;
  template <class T>
  struct post_av<poster::Postform<T>> {
    using type = T;
  };
  using Post = typename post_av<std::remove_cvref_t<decltype(Form())>>::type;
  static const poster::Postform<Post>& form() { return Form(); }
  std::vector<Post> verdi;
};

template <class T>
Json som_json(const Hemmelig<T>& h) {
  return som_json(h.verdi);
}

template <class T>
struct er_valgfri : std::false_type {};
template <class T>
struct er_valgfri<std::optional<T>> : std::true_type {};
template <class T>
struct er_valgfri<Hemmelig<T>> : er_valgfri<T> {};

template <class T>
struct er_hemmelig : std::false_type {};
template <class T>
struct er_hemmelig<Hemmelig<T>> : std::true_type {};

template <class T>
struct er_valgfri_oppramsing : std::false_type {};
template <class E>
requires std::is_enum_v<E>
struct er_valgfri_oppramsing<std::optional<E>> : std::true_type {
};

template <class T>
struct er_postliste : std::false_type {};
template <auto F>
struct er_postliste<Postliste<F>> : std::true_type {};

// Reads one argument by the type of the body's parameter.
template <class T>
T les_argument(Argumenter& a, const char* nokkel) {
  if constexpr (std::is_same_v<T, std::string>) return a.tekst(nokkel);
  else if constexpr (std::is_same_v<T, std::optional<std::string>>) return a.valgfri_tekst(nokkel);
  else if constexpr (std::is_same_v<T, bool>) return a.sannhet(nokkel);
  else if constexpr (std::is_same_v<T, std::optional<bool>>) return a.valgfri_sannhet(nokkel);
  else if constexpr (std::is_same_v<T, std::uint64_t>) return a.u64(nokkel);
  else if constexpr (std::is_same_v<T, std::optional<std::uint64_t>>) return a.valgfri_u64(nokkel);
  else if constexpr (std::is_same_v<T, std::int32_t>) return a.i32(nokkel);
  else if constexpr (std::is_same_v<T, double>) return a.tall(nokkel);
  else if constexpr (std::is_same_v<T, std::optional<double>>) return a.valgfritt_tall(nokkel);
  else if constexpr (std::is_same_v<T, std::vector<std::string>>) return a.tekstliste(nokkel);
  else if constexpr (std::is_same_v<T, std::vector<std::array<double, 4>>>)
    return a.rektangler(nokkel);
  else if constexpr (std::is_same_v<T, std::vector<std::pair<std::string, std::string>>>)
    return a.tekstpar(nokkel);
  else if constexpr (std::is_same_v<T, Json>) return a.verdi(nokkel);
  else if constexpr (std::is_same_v<T, Objekt>)
    return Objekt{a.objekt(nokkel)};
  else if constexpr (er_postliste<T>::value)
    return T{a.postliste(nokkel, T::form())};
  else if constexpr (er_hemmelig<T>::value)
    return T(les_argument<decltype(T::verdi)>(a, nokkel));
  else if constexpr (er_valgfri_oppramsing<T>::value)
    return a.valgfri_variant<typename T::value_type>(nokkel);
  else static_assert(sizeof(T) == 0, "no argument reader for this parameter type");
}
template <class T>
struct er_resultat : std::false_type {};
template <class T>
struct er_resultat<Resultat<T>> : std::true_type {};

// A body read through `kall`: the keys it reads, in order, are known to the table.
struct Kallkropp {
  Kropp kropp;
  std::vector<Argumentnokkel> nokler;
};

// The argument adaptor: a body that takes plain values, one key per
// parameter in order, read before the body runs; its result is the answer.
//   t.legg_til("prosjekt_les", Modus::Synkron, kall(prosjekter::prosjekt_les, "id", "navn"));
template <class R, class... P, class... K>
Kallkropp kall(R (*kropp)(P...), K... nokler) {
  static_assert(sizeof...(P) == sizeof...(K), "one key per parameter");
  std::vector<Argumentnokkel> erklaert;
  [&]<std::size_t... I>(std::index_sequence<I...>, const std::array<const char*, sizeof...(K)>& n) {
    (erklaert.push_back({n[I], !er_valgfri<std::remove_cvref_t<P>>::value}), ...);
  }
  (std::index_sequence_for<P...>{}, {nokler...});
  Kropp les = [kropp, nokler = std::array<const char*, sizeof...(K)>{nokler...}](Argumenter& a) -> Svar {
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> Svar {
      // A braced list reads the arguments left to right: the first bad key wins.
      std::tuple<std::remove_cvref_t<P>...> verdier{les_argument<std::remove_cvref_t<P>>(a, nokler[I])...};
      if constexpr (std::is_void_v<R>) {
        std::apply(kropp, verdier);
        return Svar::med();
      } else if constexpr (std::is_same_v<R, Resultat<Bytes>>) {
        auto r = std::apply(kropp, verdier);
        return r ? Svar::med_bytes(std::move(r->data)) : Svar::feil(r.feil());
      } else if constexpr (er_resultat<R>::value) {
        return svar(std::apply(kropp, verdier));
      } else {
        return Svar::med(som_json(std::apply(kropp, verdier)));
      }
    }
    (std::index_sequence_for<P...>{});
  };
  return {std::move(les), std::move(erklaert)};
}

// The command table. Matching is exact and case-sensitive.
class Kommandotabell {
 public:
  // Throws std::logic_error for a name already in the table.
  void legg_til(std::string navn, Modus modus, Kropp kropp);
  void legg_til(std::string navn, Modus modus, Kallkropp kropp);
  void legg_til_dialog(std::string navn, Dialogkropp kropp);
  const Kommando* finn(std::string_view navn) const;
  std::vector<std::string> navn() const;

 private:
  void sett_inn(Kommando k);
  std::map<std::string, Kommando, std::less<>> kommandoer_;
};

// One call from the page: name, payload and the window that called.
struct Kall {
  std::string kommando;
  Json nyttelast;       // the JSON argument object
  bool bytes = false;   // the page sent raw bytes in place of JSON
  std::string vindu;    // label of the calling window
  Svarfunksjon svar;  // the one-shot answer; may be called from any thread
};

// Which commands a window may call: the main window gets the app's commands,
// the print window only its own.
struct Tilgang {
  std::set<std::string, std::less<>> kun;  // empty: every command of the table
  std::set<std::string, std::less<>> hendelser;  // with `kun`: the only events it may emit
  bool tillater(std::string_view navn) const { return kun.empty() || kun.count(navn) > 0; }
  bool tillater_hendelse(std::string_view navn) const { return kun.empty() || hendelser.count(navn) > 0; }
};

// Runs the call: returns false (and answers nothing) for an unknown command,
// so the shell answers "Command … not found" itself; true when handled.
bool ipc_fordeler(const Kommandotabell& tabell, Kall kall);

// The shell's own answer to a name that no command has.
std::string ukjent_kommando(std::string_view navn);

// The application's command table, with every command the host serves.
const Kommandotabell& app_kommandoer();

// Events from host to page ("engine", "meny", "avslutter"). Safe from any
// thread: the event is handed to the main loop. Without a running window it
// is dropped.
void send_hendelse(const std::string& navn, const Json& nyttelast);
// The same to the one window with that label; dropped when there is none.
void send_hendelse_til(const std::string& etikett, const std::string& navn, const Json& nyttelast);

}  // namespace vuzuv::ipc
