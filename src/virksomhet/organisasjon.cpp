/*
 * Makes this machine's key the key of an organisation and reports the key's state.
 * virksomhet_opprett checks its input, then reads the role and writes the new Meta under one lock;
 * like the enrolment code it ends in nokkel_status, which gathers role, waiting package, export
 * right and pending request afresh from their sources.
 */
#include "virksomhet/organisasjon.hpp"

#include <sys/stat.h>

#include "grunn/base64.hpp"
#include "grunn/utf8.hpp"
#include "nokkelpakke/nokkelpakke.hpp"
#include "pseudonym/nokkellager.hpp"
#include "pseudonym/samarbeid.hpp"
#include "virksomhet/eksportvern.hpp"
#include "virksomhet/innmelding.hpp"

namespace vuzuv::virksomhet {

namespace fs = std::filesystem;


// Used both to make the imprint and to check it. Other parameters would make stored imprints stop
// matching.
Resultat<krypto::Hemmelighet> passfrase_argon2(std::string_view passfrase, krypto::Visning salt) {
  return krypto::argon2id(krypto::som_bytes(passfrase), salt, krypto::Argon2{65536, 3, 1}, 32);
}

Resultat<Nokkelstatus> virksomhet_opprett(const fs::path& mappe, std::string_view navn, std::string_view passfrase) {
  const std::string_view rent = uten_mellomrom_rundt(navn);
  if (rent.empty()) return Feil{"Skriv navnet på virksomheten."};
  if (krypto::antall_tegn(passfrase) < MIN_PASSFRASE)
    return Feil{"Passordfrasen må være minst " + std::to_string(MIN_PASSFRASE) + " tegn."};
  {
    // Held from the role's reading to the write: two creations at once cannot
    // both see "eier".
    pseudonym::Lagerlaas laas(mappe);
    auto lagret = pseudonym::pseudonymnokkel_les(mappe);
    if (!lagret) return lagret.som_feil();
    if (!*lagret) return Feil{"Det finnes ingen nøkkel her ennå. Åpne Vuzuv én gang først."};
    // Creation works once: it changes the role to ansvarlig, so a second call stops here.
    if ((*lagret)->meta.rolle != poster::Rolle::eier) return Feil{"Denne maskinen hører alt til en virksomhet."};
    const auto salt = krypto::tilfeldige(16);
    auto avtrykk = passfrase_argon2(passfrase, salt);
    if (!avtrykk) return avtrykk.som_feil();
    poster::Meta meta;
    meta.rolle = poster::Rolle::ansvarlig;
    meta.virksomhet = std::string(rent);
    meta.salt = base64::skriv(salt);
    meta.avtrykk = base64::skriv(*avtrykk);
    auto s = pseudonym::pseudonymnokkel_bytt_meta(mappe, meta);
    // Wiped before the result is looked at, so both outcomes are covered.
    krypto::tork(*meta.avtrykk);
    if (!s) return s.som_feil();
  }
  return nokkel_status(mappe);
}

Resultat<Nokkelstatus> nokkel_status(const fs::path& mappe) {
  auto lagret = pseudonym::pseudonymnokkel_les(mappe);
  if (!lagret) return lagret.som_feil();
  Nokkelstatus ut;
  if (*lagret) {
    ut.rolle = (*lagret)->meta.rolle;
    ut.virksomhet = (*lagret)->meta.virksomhet;
  }
  ut.pakke = nokkelpakke::ventende_pakke(*lagret);
  const auto eksport = retningslinjer_nokkel_eksport();
  // A medlem gets false whatever the policy says; other roles get true unless the policy says
  // false. An ansvarlig without a policy thus gets true, but still has to pass the passphrase
  // check when exporting.
  ut.eksport = ut.rolle != poster::Rolle::medlem && eksport.value_or(true);
  struct stat st{};
  // Tells only that the file name exists; the file is neither opened nor unsealed, and a link
  // counts without being followed.
  ut.venter = ::lstat((mappe / FORESPORSEL_FIL).c_str(), &st) == 0;
  ut.samarbeid = pseudonym::nokkelring_liste(mappe);
  return ut;
}

}  // namespace vuzuv::virksomhet
