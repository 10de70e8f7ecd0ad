#pragma once
// Organisation records: the enrolment request `Forespørsel`, the sealed
// answer `Innmelding` and its contents (`Innmeldingsinnhold`, record name
// `Innhold`), the key-package header `Hode`, and how a package is taken into
// use (`Som`).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grunn/poster/json.hpp"
#include "grunn/poster/nokkelfil.hpp"
#include "grunn/poster/svar.hpp"

namespace vuzuv::poster {

struct Foresporsel {
  std::uint32_t v = 0;
  std::string navn;
  std::string maskin;
  std::string pub;  // Base64 of the X25519 public key
  bool operator==(const Foresporsel&) const = default;
};

struct Innmelding {
  std::uint32_t v = 0;
  std::string virksomhet;
  std::string til;  // the request's `pub`
  std::string epk;
  std::string nonce;
  std::string ct;
  bool operator==(const Innmelding&) const = default;
};

struct Innmeldingsinnhold {
  std::string virksomhet;
  std::string rot;  // Base64 of the organisation's 32-byte key
  bool operator==(const Innmeldingsinnhold&) const = default;
};

struct Hode {
  std::uint32_t v = 0;
  std::string virksomhet;
  std::string nokkelId;
  Kdf kdf;
  std::string nonce;
};

enum class Som { medlem, samarbeid };

// Answer records for the front end.
struct Foresporselsvar {
  std::string tekst;
  std::string kontrollkode;
};
struct Foresporselsinfo {
  std::string navn;
  std::string maskin;
};
struct Pakkeinfo {
  std::string virksomhet;
  std::string nokkelId;
};
struct Nokkelpakkesvar {
  std::string pakke;
  std::string kode;
};
// A key package waiting on this machine; `fra` "lenke" or "it".
struct Ventende {
  std::string virksomhet;
  std::string fra;
  bool samarbeid = false;
  bool operator==(const Ventende&) const = default;
};
struct Nokkelstatus {
  Rolle rolle = Rolle::eier;
  std::optional<std::string> virksomhet;
  bool eksport = true;
  bool venter = false;
  std::optional<Ventende> pakke;
  std::vector<Samarbeidsnokkel> samarbeid;
};

template <> inline constexpr bool er_post<Foresporsel> = true;
template <> inline constexpr bool er_post<Innmelding> = true;
template <> inline constexpr bool er_post<Innmeldingsinnhold> = true;
template <> inline constexpr bool er_post<Hode> = true;
template <> const Postform<Foresporsel>& postform<Foresporsel>();
template <> const Postform<Innmelding>& postform<Innmelding>();
template <> const Postform<Innmeldingsinnhold>& postform<Innmeldingsinnhold>();
template <> const Postform<Hode>& postform<Hode>();
template <> std::span<const std::string_view> varianter<Som>();
template <> inline constexpr bool er_post<Foresporselsvar> = true;
template <> inline constexpr bool er_post<Foresporselsinfo> = true;
template <> inline constexpr bool er_post<Pakkeinfo> = true;
template <> inline constexpr bool er_post<Nokkelpakkesvar> = true;
template <> inline constexpr bool er_post<Ventende> = true;
template <> inline constexpr bool er_post<Nokkelstatus> = true;
template <> const Postform<Foresporselsvar>& postform<Foresporselsvar>();
template <> const Postform<Foresporselsinfo>& postform<Foresporselsinfo>();
template <> const Postform<Pakkeinfo>& postform<Pakkeinfo>();
template <> const Postform<Nokkelpakkesvar>& postform<Nokkelpakkesvar>();
template <> const Postform<Ventende>& postform<Ventende>();
template <> const Postform<Nokkelstatus>& postform<Nokkelstatus>();

// Readers of decoded JSON bytes. Unknown keys are skipped, except in `Hode`.
Resultat<Foresporsel> foresporsel_fra_json(std::string_view tekst);
Resultat<Innmelding> innmelding_fra_json(std::string_view tekst);
Resultat<Innmeldingsinnhold> innmeldingsinnhold_fra_json(std::string_view tekst);
Resultat<Hode> pakkehode_fra_json(std::string_view tekst);
std::optional<std::size_t> pakkehode_felt(std::string_view nokkel);
// The `som` argument: none for null, else "medlem" or "samarbeid".
Resultat<std::optional<Som>> som_les_json(const Json& verdi);

// Writers, compact.
std::string foresporsel_skriv_json(const Foresporsel& f);
std::string innmelding_skriv_json(const Innmelding& i);
std::string innmeldingsinnhold_skriv_json(const Innmeldingsinnhold& i);  // {"rot":…,"virksomhet":…}
std::string pakkehode_skriv_json(const Hode& h);
// The answers, compact, every key present.
std::string foresporselsvar_skriv_json(const Foresporselsvar& f);
std::string foresporselsinfo_skriv_json(const Foresporselsinfo& f);
std::string pakkeinfo_skriv_json(const Pakkeinfo& p);
std::string nokkelpakkesvar_skriv_json(const Nokkelpakkesvar& n);
std::string ventende_skriv_json(const std::optional<Ventende>& v);  // null when none
std::string nokkelstatus_skriv_json(const Nokkelstatus& n);

}  // namespace vuzuv::poster
