/*
 * Reads and writes the two small records kept in folders, and decides whether a lock's owner still
 * holds it. Each record has one field table, which drives both its reader and its writer. Loading
 * from disk goes through a size-capped read and then the strict reader, and a failure at either
 * step becomes none, so callers cannot tell a missing file from a damaged one. Judging a loaded
 * owner is a separate step that gets the clock, the own pid and the process check from the caller.
 */
#include "grunn/poster/mappemerker.hpp"
#include "grunn/systemtekst.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace vuzuv::poster {

template <>
const Postform<Kopimerke>& postform<Kopimerke>() {
  // Field order is part of the format: the writer emits it and the array form is read by it. A
  // missing `filer` leaves the map empty, yet the writer still puts it out; only `prosjekt` is
  // dropped when none.
  static const Postform<Kopimerke> f{"Kopimerke", "struct Kopimerke with 3 elements", false,
                                     {felt("versjon", &Kopimerke::versjon, Krav::paakrevd),
                                      felt("prosjekt", &Kopimerke::prosjekt, Krav::utelat),
                                      felt("filer", &Kopimerke::filer)}};
  return f;
}

template <>
const Postform<Laaseier>& postform<Laaseier>() {
  static const Postform<Laaseier> f{"Låseier", "struct Låseier with 3 elements", false,
                                    {felt("pid", &Laaseier::pid, Krav::paakrevd),
                                     felt("hvem", &Laaseier::hvem, Krav::paakrevd),
                                     felt("siden", &Laaseier::siden, Krav::paakrevd)}};
  return f;
}

Resultat<Kopimerke> kopimerke_fra_json(std::string_view tekst) { return les_json<Kopimerke>(tekst); }
std::string kopimerke_skriv_json(const Kopimerke& m) { return skriv_json(m, true); }

// A marker lists at most a folder's files; a file far beyond that is not ours.
constexpr std::size_t KOPIMERKE_GRENSE = 64u << 20;

std::optional<Kopimerke> kopimerke_les(const std::filesystem::path& kopimappe) {
  auto tekst = les_liten_fil(kopimappe / KOPIMERKE_NAVN, KOPIMERKE_GRENSE);
  if (!tekst) return std::nullopt;
  auto m = kopimerke_fra_json(*tekst);
  if (!m) return std::nullopt;
  return *m;
}

std::optional<std::string> kopimerke_skriv(const std::filesystem::path& kopimappe, const Kopimerke& m) {
  // Binary mode keeps the writer's line feeds as they are on Windows.
  std::ofstream ut(kopimappe / KOPIMERKE_NAVN, std::ios::binary | std::ios::trunc);
  if (!ut) return vuzuv::systemtekst(errno);
  const std::string tekst = kopimerke_skriv_json(m);
  ut.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows in
  // the check below.
  ut.close();
  if (!ut) return vuzuv::systemtekst(errno);
  return std::nullopt;
}

Resultat<Laaseier> laaseier_fra_json(std::string_view tekst) { return les_json<Laaseier>(tekst); }
std::string laaseier_skriv_json(const Laaseier& e) { return skriv_json(e); }

// An owner is a few dozen bytes; anything far larger is not a lock we wrote.
constexpr std::size_t LAAS_GRENSE = 64u << 10;

std::optional<Laaseier> laaseier_les(const std::filesystem::path& prosjektmappe) {
  auto tekst = les_liten_fil(prosjektmappe / LAAS_NAVN, LAAS_GRENSE);
  if (!tekst) return std::nullopt;
  auto e = laaseier_fra_json(*tekst);
  if (!e) return std::nullopt;
  return *e;
}

bool laas_teller(const Laaseier& e, std::uint64_t naa_ms, std::uint32_t egen_pid,
                 const std::function<bool(std::uint32_t)>& prosess_kjorer) {
  // The subtraction is unsigned, so a `siden` ahead of the clock would wrap to a huge age without
  // this case.
  const std::uint64_t alder = e.siden > naa_ms ? 0 : naa_ms - e.siden;
  // The limit itself is out: at age 86'400'000 the lock no longer counts, at 86'399'999 it still
  // may.
  if (alder >= LAAS_LEVETID_MS) return false;
  if (e.pid == egen_pid) return false;
  // Asked last, so the process lookup runs only for a fresh lock held by another pid.
  return prosess_kjorer(e.pid);
}

std::string laas_opptatt_tekst(const Laaseier& e) {
  if (e.hvem == "appen") return "Mappen er åpen i Vuzuv";
  if (e.hvem == "vaktmappen") return "Vaktmappen arbeider med denne kilden";
  // The reader accepts any string as `hvem`, so unknown owners also end up here.
  return "Vuzuv arbeider med denne kilden fra kommandolinjen";
}

}  // namespace vuzuv::poster
