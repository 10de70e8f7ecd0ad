#pragma once
// Each area registers its own commands in the application's command table.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <type_traits>

#include "lib/ipc.hpp"
#include "pseudonym/nokkellager.hpp"

namespace vuzuv::kommandoer {

void registrer_vindu(ipc::Kommandotabell& t);         // window, menus, settings, close flow
void registrer_filer(ipc::Kommandotabell& t);         // files and folders
void registrer_prosjekter(ipc::Kommandotabell& t);    // projects, copy folders, work folders
void registrer_integrasjon(ipc::Kommandotabell& t);   // command-line runs
void registrer_pseudonym(ipc::Kommandotabell& t);     // pseudonym keys, codes, number book
void registrer_virksomhet(ipc::Kommandotabell& t);    // organisation policy and enrolment
void registrer_pdfvisning(ipc::Kommandotabell& t);    // PDF pages for the review screen
void registrer_revisjon(ipc::Kommandotabell& t);      // audit log and change-log export
void registrer_bilder(ipc::Kommandotabell& t);        // text in images
void registrer_setning(ipc::Kommandotabell& t);       // the sentence encoder
void registrer_sikkerhetskopier(ipc::Kommandotabell& t);  // encrypted backups of sources
void registrer_utskrift(ipc::Kommandotabell& t);       // the print window and page-to-PDF
void registrer_dialoger(ipc::Kommandotabell& t);       // the shell's file choosers, message boxes, links
void registrer_motor(ipc::Kommandotabell& t);          // the local language engines

// A body that works in the pseudonym folder: failing to find it is the answer.
template <class F>
auto i_pseudonymmappen(F&& f) -> std::invoke_result_t<F, const std::filesystem::path&> {
  auto m = pseudonym::pseudonym_mappe();
  if (!m) return m.som_feil();
  return f(*m);
}

// A record's answer is what its writer writes.
template <class T, class S>
Resultat<ipc::Json> som_post(const Resultat<T>& r, S skriv) {
  if (!r) return r.som_feil();
  return poster::som_verdi(skriv(*r));
}

// Folder readings under way, as `lesing_pagar` counts them: true adds one,
// false takes one away, never below zero.
void lesing_pagar(bool paa);
std::atomic<std::uint64_t>& lesinger_pagar();

}  // namespace vuzuv::kommandoer
