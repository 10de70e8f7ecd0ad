#pragma once
// Failures are values: a fallible operation answers its result or a
// Norwegian sentence.
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace vuzuv {

struct Feil {
  std::string tekst;
};

// For operations that answer nothing but success.
struct Ferdig {};

template <class T>
class Resultat {
 public:
  template <class U = T>
    requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, Feil> &&
             !std::is_same_v<std::remove_cvref_t<U>, Resultat>)
  Resultat(U&& verdi) : v_(std::in_place_index<0>, std::forward<U>(verdi)) {}
  Resultat(Feil feil) : v_(std::in_place_index<1>, std::move(feil)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& operator*() & { return std::get<0>(v_); }
  const T& operator*() const& { return std::get<0>(v_); }
  T&& operator*() && { return std::get<0>(std::move(v_)); }
  T* operator->() { return &std::get<0>(v_); }
  const T* operator->() const { return &std::get<0>(v_); }
  // The failure's sentence; empty on success.
  const std::string& feil() const {
    static const std::string ingen;
    return ok() ? ingen : std::get<1>(v_).tekst;
  }
  Feil som_feil() const { return std::get<1>(v_); }

 private:
  std::variant<T, Feil> v_;
};

}  // namespace vuzuv
