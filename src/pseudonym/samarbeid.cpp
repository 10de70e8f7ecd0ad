/*
 * Keeps partner keys as small key stores of their own, one subfolder per key, named after the id
 * worked out from the key. Each uses the same sealed file and functions as the main key, with the
 * role medlem in its Meta. Adding and removing hold the main folder's Lagerlaas, while listing
 * takes no lock itself.
 */
#include "pseudonym/samarbeid.hpp"
#include "grunn/systemtekst.hpp"

#include <sys/stat.h>

#include <cstring>
#include <system_error>

#include "grunn/poster/json.hpp"
#include "pseudonym/filer.hpp"
#include "pseudonym/nokkellager.hpp"
#include "pseudonym/undernokler.hpp"

namespace vuzuv::pseudonym {

namespace fs = std::filesystem;

namespace {

constexpr const char* ikke_funnet = "Fant ikke den samarbeidsnøkkelen.";

// A key id: a letter of the 22, then seven of the 32-character alphabet, with
// or without the hyphen after the fourth.
bool er_nokkel_id(std::string_view id) {
  // The hyphen is dropped only at index 4 of a 9-character id: "ABCD-EFGH" becomes 8 characters,
  // while "ABC-DEFGH" keeps its hyphen and fails on length.
  std::string t;
  for (std::size_t i = 0; i < id.size(); ++i) {
    if (id[i] == '-' && i == 4 && id.size() == 9) continue;
    t += id[i];
  }
  if (t.size() != 8) return false;
  // strchr also finds the terminator of the string it searches, so a zero byte would pass without
  // a test of its own.
  if (std::strchr("ABCDEFGHJKMNPQRSTVWXYZ", t[0]) == nullptr || t[0] == '\0') return false;
  for (char c : t)
    if (c == '\0' || std::strchr("0123456789ABCDEFGHJKMNPQRSTVWXYZ", c) == nullptr) return false;
  return true;
}

}  // namespace

// Puts the id into the path without checking it. samarbeid_fjern therefore runs er_nokkel_id
// first.
fs::path nokkelring_finn_samarbeid(const fs::path& pseudonymmappe, std::string_view id) {
  std::string uten;
  for (char c : id)
    if (c != '-') uten += c;
  return pseudonymmappe / ("samarbeid-" + uten);
}

Resultat<std::vector<fs::path>> nokkelring_samarbeid(const fs::path& pseudonymmappe) {
  return undermapper(pseudonymmappe, "samarbeid-");
}

Resultat<bool> samarbeidsnokkel_legg_til(const fs::path& pseudonymmappe, krypto::Visning nokkel,
                                         const std::string& virksomhet) {
  if (nokkel.size() != 32) return Feil{feil_lengde};
  Lagerlaas laas(pseudonymmappe);
  if (auto g = pseudonymnokkel_les(pseudonymmappe); g && *g && krypto::like((*g)->nokkel, nokkel)) return false;
  auto nokler = pseudonymnokkel_underkoder(nokkel);
  if (!nokler) return nokler.som_feil();
  const fs::path mappe = nokkelring_finn_samarbeid(pseudonymmappe, (*nokler)->id);
  if (pseudonym_finnes(mappe)) return false;
  std::error_code ec;
  // An existing folder is no error here, so one left without a key file by a failed write is used
  // again.
  fs::create_directories(mappe, ec);
  if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  Meta meta;
  meta.rolle = Rolle::medlem;
  meta.virksomhet = virksomhet;
  auto s = pseudonymnokkel_skriv(mappe, nokkel, meta);
  if (!s) return s.som_feil();
  return true;
}

// Skips folders whose key is missing or cannot be opened, and gives an empty list when the folders
// cannot be listed, so callers see no error. The id comes from the key itself, not from the folder
// name.
std::vector<Samarbeidsnokkel> nokkelring_liste(const fs::path& pseudonymmappe) {
  std::vector<Samarbeidsnokkel> ut;
  auto mapper = nokkelring_samarbeid(pseudonymmappe);
  if (!mapper) return ut;
  for (const auto& m : *mapper) {
    auto k = pseudonymnokkel_les(m);
    if (!k || !*k) continue;
    auto nokler = pseudonymnokkel_underkoder((*k)->nokkel);
    if (!nokler) continue;
    ut.push_back({(*nokler)->id, (*k)->meta.virksomhet.value_or("")});
  }
  return ut;
}

Resultat<std::vector<Samarbeidsnokkel>> samarbeid_fjern(const fs::path& pseudonymmappe, std::string_view id) {
  if (!er_nokkel_id(id)) return Feil{ikke_funnet};
  Lagerlaas laas(pseudonymmappe);
  const fs::path mappe = nokkelring_finn_samarbeid(pseudonymmappe, id);
  struct stat st{};
  // lstat: a link named like a collaboration folder is not followed.
  if (::lstat(mappe.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Feil{ikke_funnet};
  std::error_code ec;
  fs::remove_all(mappe, ec);  // removes links inside, never what they point to
  if (ec) return Feil{vuzuv::systemtekst(ec.value())};
  return nokkelring_liste(pseudonymmappe);
}

}  // namespace vuzuv::pseudonym
