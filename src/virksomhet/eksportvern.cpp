/*
 * Decides whether the key may leave this machine, from the policy, the stored role and, for an
 * ansvarlig, a passphrase. virksomhet_sjekk_eksport weighs the policy first and then the role; the
 * passphrase check hashes the given text with the stored salt and compares the result with the
 * stored imprint.
 */
#include "virksomhet/eksportvern.hpp"

#include "virksomhet/organisasjon.hpp"
#include "virksomhet/retningslinjer.hpp"

#include "grunn/base64.hpp"
#include "grunn/krypto.hpp"

namespace vuzuv::virksomhet {

Resultat<Ferdig> virksomhet_sjekk_passfrase(const poster::Meta& meta, std::optional<std::string_view> passfrase) {
  if (!meta.salt || !meta.avtrykk) return Feil{"Den nøkkelansvarlige har ingen passordfrase her."};
  if (!passfrase) return Feil{"Skriv passordfrasen til den nøkkelansvarlige."};
  auto salt = base64::les(*meta.salt);
  auto avtrykk = base64::les(*meta.avtrykk);
  if (!salt || !avtrykk) return Feil{"Rollen er skadet."};
  // virksomhet_opprett made the imprint with this same function, so the same passphrase and salt
  // give the same bytes.
  auto beregnet = passfrase_argon2(*passfrase, *salt);
  if (!beregnet) return beregnet.som_feil();
  if (!krypto::like(*beregnet, *avtrykk)) return Feil{"Feil passordfrase."};
  return Ferdig{};
}

Resultat<Ferdig> virksomhet_sjekk_eksport(const poster::Meta& meta, std::optional<std::string_view> passfrase,
                                          std::optional<bool> nokkel_eksport) {
  // Comes before the roles, so a policy value of false stops even an eier. Without a value the
  // role alone decides.
  if (nokkel_eksport && !*nokkel_eksport) return Feil{"Virksomheten har slått av eksport av nøkkelen."};
  switch (meta.rolle) {
    case poster::Rolle::eier: return Ferdig{};
    case poster::Rolle::ansvarlig: return virksomhet_sjekk_passfrase(meta, passfrase);
    case poster::Rolle::medlem: break;
  }
  return Feil{"Nøkkelen hører til virksomheten og kan ikke tas ut her. Bare den nøkkelansvarlige kan det."};
}

std::optional<bool> retningslinjer_nokkel_eksport() {
  const auto& tilstand = retningslinjer_hent();
  if (!tilstand.linjer) return std::nullopt;
  return tilstand.linjer->nokkelEksport;
}

}  // namespace vuzuv::virksomhet
