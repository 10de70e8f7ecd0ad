/*
 * Makes, reads, saves and applies key packages, and picks the one that waits for a machine. A text
 * is brought to canonical form by nokkelpakke_finn, its header parsed by nokkelpakke_tolk, and the
 * key comes out only when nokkelpakke_apne gets the code. nokkelpakke_ta_i_bruk chooses a package
 * and the start hook brings IT's; both end in nokkelpakke_bruk, which decides under the store's
 * lock whether to install, lay beside or refuse. The offered package is shared by the whole
 * process behind a mutex, while the IT file is read anew at each call.
 */
#include "nokkelpakke/nokkelpakke.hpp"

#include <mutex>

#include "grunn/poster/nokkelkode.hpp"
#include "grunn/utf8.hpp"
#include "plattform/administratorfiler.hpp"
#include "pseudonym/nokkelfiler.hpp"
#include "pseudonym/samarbeid.hpp"
#include "virksomhet/eksportvern.hpp"
#include "virksomhet/organisasjon.hpp"
#include "virksomhet/retningslinjer.hpp"

namespace vuzuv::nokkelpakke {

namespace fs = std::filesystem;
using krypto::Hemmelighet;
using poster::Rolle;

namespace {

// The offered package: held only to copy, set or clear it.
std::mutex tilbudt_laas;
std::optional<std::string> tilbudt;

// Machines with these roles keep a readable key of their own: a package can only be laid beside
// it, never replace it.
bool i_virksomhet(Rolle r) { return r == Rolle::ansvarlig || r == Rolle::medlem; }

// `maskin` already holds the package's key as its own.
bool samme_nokkel(const pseudonym::Nokkel& maskin, const Tolketpakke& pakke) {
  // A key id that cannot be computed counts as a different key, so the package stays a candidate.
  auto id = nokkel_id(maskin.nokkel);
  return id && *id == pakke.hode.nokkelId;
}

// Compares key ids only. A hit means the offered package has nothing more to add beside the
// machine's own key.
bool i_nokkelringen(const fs::path& mappe, const std::string& id) {
  for (const auto& s : pseudonym::nokkelring_liste(mappe))
    if (s.id == id) return true;
  return false;
}

// No key and an unreadable key both come out as none. That is enough for choosing a package;
// nokkelpakke_bruk reads the store again and tells the two apart.
std::optional<pseudonym::Nokkel> maskinnokkel(const fs::path& mappe) {
  auto lagret = pseudonym::pseudonymnokkel_les(mappe);
  if (!lagret || !*lagret) return std::nullopt;
  return std::move(**lagret);
}

// Leaves the machine's own key alone. The bool is passed on as it comes, and nokkelpakke_ta_i_bruk
// takes false to mean the key was there already.
Resultat<bool> legg_ved_siden(const fs::path& mappe, std::string_view tekst, std::string_view kode) {
  auto apnet = nokkelpakke_apne(tekst, kode);
  if (!apnet) return apnet.som_feil();
  return pseudonym::samarbeidsnokkel_legg_til(mappe, apnet->nokkel, apnet->hode.virksomhet);
}

// Success is always true: nokkelpakke_bruk has by then answered false for a package whose id
// matches a key it could read.
Resultat<bool> installer(const fs::path& mappe, std::string_view tekst, std::string_view kode) {
  auto apnet = nokkelpakke_apne(tekst, kode);
  if (!apnet) return apnet.som_feil();
  if (auto s = pseudonym::pseudonymnokkel_installer(mappe, apnet->nokkel, apnet->meta); !s) return s.som_feil();
  return true;
}

std::string it_mappe() { return virksomhet::retningslinjer_mappe(); }

}  // namespace

// Role and export rules are checked before any code or package exists, so a refusal leaves nothing
// to wipe.
Resultat<poster::Nokkelpakkesvar> nokkelpakke_lag(const fs::path& mappe, std::string_view passfrase) {
  auto lagret = pseudonym::pseudonymnokkel_les(mappe);
  if (!lagret) return lagret.som_feil();
  if (!*lagret) return Feil{"Det finnes ingen nøkkel her."};
  const auto& maskin = **lagret;
  if (maskin.meta.rolle != Rolle::ansvarlig) return Feil{"Bare den nøkkelansvarlige kan dele nøkkelen."};
  if (auto nei = virksomhet::virksomhet_sjekk_eksport(maskin.meta, passfrase,
                                                      virksomhet::retningslinjer_nokkel_eksport());
      !nei)
    return nei.som_feil();
  if (!maskin.meta.virksomhet || maskin.meta.virksomhet->empty()) return Feil{"Virksomheten mangler navn."};
  if (maskin.nokkel.size() != 32) return Feil{"Pseudonymnøkkelen har feil lengde."};
  // Each return below wipes this code. The form shown to the user has to be made from it before
  // the wipe.
  std::string kode = poster::nokkelkode_ny();
  auto tekst = nokkelpakke_forsegl(maskin.nokkel, *maskin.meta.virksomhet, kode);
  if (!tekst) {
    krypto::tork(kode);
    return tekst.som_feil();
  }
  // Opened again as a member would: a package that does not give the key back is never handed out.
  auto kontroll = nokkelpakke_apne(*tekst, kode);
  if (!kontroll) {
    krypto::tork(kode);
    return kontroll.som_feil();
  }
  if (!krypto::like(kontroll->nokkel, maskin.nokkel)) {
    krypto::tork(kode);
    return Feil{"Nøkkelpakken ble ikke riktig ved kontroll. Prøv igjen."};
  }
  poster::Nokkelpakkesvar svar{std::move(*tekst), poster::nokkelkode_vis(kode)};
  krypto::tork(kode);
  return svar;
}

// Needs no code, since name and key id stand in the header. That the header belongs to the
// ciphertext is not tested until the package is opened.
Resultat<poster::Pakkeinfo> nokkelpakke_les(std::string_view tekst) {
  auto funnet = nokkelpakke_finn(tekst);
  if (!funnet) return Feil{feil_ingen_pakke};
  auto pakke = nokkelpakke_tolk(*funnet);
  if (!pakke) return pakke.som_feil();
  return poster::Pakkeinfo{pakke->hode.virksomhet, pakke->hode.nokkelId};
}

Resultat<Ferdig> nokkelpakke_lagre_fil(const fs::path& sti, std::string_view pakke) {
  // The match is exact: "/tmp/a.morvapakke" passes, while "/tmp/a.MORVAPAKKE" and a file named
  // just ".morvapakke", which has no extension, are refused.
  if (!sti.is_absolute() || sti.extension() != ".morvapakke") return Feil{"Fila må slutte på .morvapakke."};
  auto funnet = nokkelpakke_finn(pakke);
  if (!funnet) return Feil{feil_ingen_pakke};
  if (auto t = nokkelpakke_tolk(*funnet); !t) return t.som_feil();
  // Only the canonical package is saved, not the text around it. nokkelpakke_finn picks it out
  // again despite the newline.
  const std::string innhold = *funnet + "\n";
  return pseudonym::fil_skriv_ny(sti, krypto::som_bytes(innhold));
}

// The text must already be canonical, as it goes straight to nokkelpakke_tolk. With no key stored
// the package is installed, an owner's key is replaced, and the other roles get it beside or are
// refused.
Resultat<bool> nokkelpakke_bruk(const fs::path& mappe, std::string_view tekst, std::string_view kode, bool ved_start,
                                std::optional<Som> som) {
  auto pakke = nokkelpakke_tolk(tekst);
  if (!pakke) return pakke.som_feil();
  // Held from the machine key's reading to the write: the decision stands
  // on what is stored when the key changes.
  pseudonym::Lagerlaas laas(mappe);
  // A read error is not returned at once: laying a key beside goes on without the own key, and the
  // other cases differ by ved_start.
  auto lagret = pseudonym::pseudonymnokkel_les(mappe);

  if (som == Som::samarbeid) {
    if (lagret && *lagret) {
      auto id = nokkel_id((*lagret)->nokkel);
      if (!id) return id.som_feil();
      if (*id == pakke->hode.nokkelId) return Feil{"Det er nøkkelen denne maskinen bruker selv."};
    }
    return legg_ved_siden(mappe, tekst, kode);
  }

  // At start an unreadable store stops here, so the hook never installs over a key it could not
  // read. A user applying a package by hand goes on to install.
  if (!lagret) {
    if (ved_start) return lagret.som_feil();
    return installer(mappe, tekst, kode);
  }
  if (!*lagret) return installer(mappe, tekst, kode);
  const auto& maskin = **lagret;
  auto id = nokkel_id(maskin.nokkel);
  if (!id) return id.som_feil();
  // Same key: nothing is opened, so the code is not even tried. This keeps repeated starts with
  // the same IT package quiet.
  if (*id == pakke->hode.nokkelId) return false;
  const std::string egen = maskin.meta.virksomhet.value_or("");
  // With no explicit choice, a package applied by hand on an organisation's machine goes beside.
  // At start, or with another choice, it falls through to the refusals below.
  if (!som && !ved_start && i_virksomhet(maskin.meta.rolle)) return legg_ved_siden(mappe, tekst, kode);
  switch (maskin.meta.rolle) {
    case Rolle::eier: return installer(mappe, tekst, kode);
    case Rolle::ansvarlig: return Feil{"Denne maskinen er nøkkelansvarlig for " + egen + ". Nøkkelen her byttes ikke."};
    case Rolle::medlem: break;
  }
  return Feil{"Denne maskinen har alt nøkkelen til " + egen + "."};
}

// A text without a readable package leaves the earlier offer standing. The callback runs after the
// lock is released, so it may itself call tilbudt_pakke.
std::optional<std::string> nokkelpakke_tilby(std::string_view tekst,
                                             const std::function<void(const std::string&)>& varsle) {
  auto funnet = nokkelpakke_finn(tekst);
  if (!funnet) return std::nullopt;
  auto pakke = nokkelpakke_tolk(*funnet);
  if (!pakke) return std::nullopt;
  tilbudt_pakke_sett(std::move(*funnet));
  if (varsle) varsle(pakke->hode.virksomhet);
  return pakke->hode.virksomhet;
}

// Hands out a copy, so callers can parse it without holding the lock.
std::optional<std::string> tilbudt_pakke() {
  std::lock_guard l(tilbudt_laas);
  return tilbudt;
}

void tilbudt_pakke_sett(std::optional<std::string> tekst) {
  std::lock_guard l(tilbudt_laas);
  tilbudt = std::move(tekst);
}

Itpakke nokkelpakke_it_les(const std::string& mappe) {
  using Utfall = plattform::Administratorfil::Utfall;
  auto lest = plattform::les_administratorfil(mappe + "/" + IT_PAKKE, IT_PAKKE_MAKS);
  if (lest.utfall == Utfall::usikker) return {std::nullopt, true};
  // A missing or unreadable file and one that is not UTF-8 all count as no package; only the
  // unsafe case is reported.
  if (lest.utfall != Utfall::lest || !gyldig_utf8(lest.tekst)) return {};
  return {nokkelpakke_finn(lest.tekst), false};
}

// The link goes before the IT file, but a source that is skipped gives way to the next. If an
// owner already holds the link's key and IT has another, the IT package is chosen.
std::optional<Kandidat> velg_kandidat(const std::optional<pseudonym::Nokkel>& maskin,
                                      const std::optional<std::string>& lenke, const std::optional<std::string>& it) {
  const std::pair<const std::optional<std::string>*, const char*> kilder[] = {{&lenke, "lenke"}, {&it, "it"}};
  for (const auto& [tekst, fra] : kilder) {
    if (!*tekst) continue;
    auto pakke = nokkelpakke_tolk(**tekst);
    if (!pakke) continue;
    // Depends on the machine alone, so an organisation's machine gets no candidate from either
    // source. Packages to lay beside are found by the callers.
    if (maskin && i_virksomhet(maskin->meta.rolle)) continue;
    // An owner's machine already holding the key has nothing waiting.
    if (maskin && samme_nokkel(*maskin, *pakke)) continue;
    return Kandidat{**tekst, std::move(*pakke), fra};
  }
  return std::nullopt;
}

std::optional<Kandidat> nokkelpakke_kandidat(const std::optional<pseudonym::Nokkel>& maskin) {
  return velg_kandidat(maskin, tilbudt_pakke(), nokkelpakke_it_les(it_mappe()).tekst);
}

std::optional<Ventende> ventende_pakke(const std::optional<pseudonym::Nokkel>& maskin) {
  auto k = nokkelpakke_kandidat(maskin);
  if (!k) return std::nullopt;
  // False marks a package that would become the machine's own key; nokkelpakke_ventende gives true
  // for one to lay beside.
  return Ventende{k->pakke.hode.virksomhet, k->fra, false};
}

// Looks only at the offered package, never the IT file. If the key store cannot be read, nothing
// is reported as waiting.
std::optional<Ventende> nokkelpakke_ventende(const fs::path& mappe) {
  const auto lenke = tilbudt_pakke();
  if (!lenke) return std::nullopt;
  auto lagret = pseudonym::pseudonymnokkel_les(mappe);
  if (!lagret) return std::nullopt;
  std::optional<pseudonym::Nokkel> maskin;
  if (*lagret) maskin = std::move(**lagret);
  if (auto k = velg_kandidat(maskin, lenke, std::nullopt)) return Ventende{k->pakke.hode.virksomhet, "lenke", false};
  auto pakke = nokkelpakke_tolk(*lenke);
  if (!pakke || !maskin || !i_virksomhet(maskin->meta.rolle)) return std::nullopt;
  if (i_nokkelringen(mappe, pakke->hode.nokkelId)) return std::nullopt;
  return Ventende{pakke->hode.virksomhet, "lenke", true};
}

Resultat<poster::Nokkelstatus> nokkelpakke_ta_i_bruk(const fs::path& mappe, std::string_view kode,
                                                     std::optional<std::string> pakke, std::optional<Som> som) {
  std::string tekst, fra;
  // Blank text counts as none given. Other text must hold a package; there is no fallback to a
  // waiting one.
  const std::string_view gitt = pakke ? uten_mellomrom_rundt(*pakke) : std::string_view();
  if (!gitt.empty()) {
    auto funnet = nokkelpakke_finn(gitt);
    if (!funnet) return Feil{feil_ingen_pakke};
    tekst = std::move(*funnet);
    fra = "limt";
  } else {
    const auto maskin = maskinnokkel(mappe);
    // velg_kandidat passes over organisation machines, so a link they could add beside their own
    // key is picked out here.
    std::optional<std::string> samarbeidstilbud;
    if (const auto lenke = tilbudt_pakke()) {
      auto p = nokkelpakke_tolk(*lenke);
      if (p && maskin && i_virksomhet(maskin->meta.rolle) && !i_nokkelringen(mappe, p->hode.nokkelId))
        samarbeidstilbud = lenke;
    }
    if (auto k = nokkelpakke_kandidat(maskin)) {
      tekst = std::move(k->tekst);
      fra = k->fra;
      // The IT package is always applied as at start: never beside.
      if (fra == "it") som.reset();
    } else if (samarbeidstilbud) {
      tekst = std::move(*samarbeidstilbud);
      fra = "lenke";
    } else {
      return Feil{"Ingen nøkkelpakke venter. Lim inn lenken eller pakken først."};
    }
  }

  auto endret = nokkelpakke_bruk(mappe, tekst, kode, false, som);
  if (!endret) return endret.som_feil();
  // False is an error only when collaboration was asked for. Otherwise the machine already has
  // this key, and the offer is cleared as after a change.
  if (*endret || som != Som::samarbeid) {
    if (fra != "it") {
      std::lock_guard l(tilbudt_laas);
      // A pasted package clears the offer only if it is the same canonical text; another offer
      // goes on waiting.
      if (fra == "lenke" || tilbudt == tekst) tilbudt.reset();
    }
    return virksomhet::nokkel_status(mappe);
  }
  auto p = nokkelpakke_tolk(tekst);
  return Feil{"Nøkkelen til " + (p ? p->hode.virksomhet : std::string()) + " er alt lagt til her."};
}

std::optional<std::string> nokkelpakke_fra_it_med(const std::string& kode, const std::string& itmappe,
                                                  const fs::path& pseudonymmappe) {
  constexpr const char* ikke = "nøkkelpakken fra IT ble ikke tatt i bruk: ";
  const auto it = nokkelpakke_it_les(itmappe);
  std::optional<std::string> linje;
  if (it.usikker) {
    linje = std::string(ikke) + "fila kan endres av andre enn administratoren.";
  } else if (it.tekst) {
    // With ved_start set, an organisation's machine holding another key gets a refusal line
    // instead of a key beside. False, the key already in place, gives no line.
    auto r = nokkelpakke_bruk(pseudonymmappe, *it.tekst, kode, true, std::nullopt);
    if (!r)
      linje = ikke + r.feil();
    else if (*r)
      linje = "nøkkelpakken fra IT er tatt i bruk";
  }
  return linje;
}

// Without a code from the policy the IT file is not read at all. The code is wiped whether or not
// a pseudonym folder was found.
std::optional<std::string> nokkelpakke_fra_it() {
  auto kode = virksomhet::retningslinjer_ta_nokkelkode();
  if (!kode) return std::nullopt;
  std::optional<std::string> linje;
  if (auto mappe = pseudonym::pseudonym_mappe()) linje = nokkelpakke_fra_it_med(*kode, it_mappe(), *mappe);
  krypto::tork(*kode);
  return linje;
}

}  // namespace vuzuv::nokkelpakke
