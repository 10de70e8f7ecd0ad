/*
 * Turns an errno number into a Norwegian sentence. One constant table backs both entry points:
 * `systemtekst` searches it for a single number, and `systemtekster` hands out a view of the same
 * rows, so the two cannot disagree. Nothing here changes at run time, so calls need no lock and no
 * order.
 */
#include "grunn/systemtekst.hpp"

#include <cerrno>

namespace vuzuv {

namespace {

// The search stops at the first row with the number, so a second row for it would not be reached.
// Some errno names share a number: on Linux EWOULDBLOCK is EAGAIN and EOPNOTSUPP is ENOTSUP, so
// those rows serve both names.
constexpr Systemtekst tabell[] = {
    {ENOSPC, "ENOSPC", "Det er ikke mer plass på disken."},
    {EDQUOT, "EDQUOT", "Du har brukt opp plassen du har på disken."},
    {EACCES, "EACCES", "Du har ikke tilgang."},
    {EPERM, "EPERM", "Det er ikke tillatt."},
    {ELOOP, "ELOOP", "Stien er en lenke eller går gjennom for mange lenker."},
    {ENOENT, "ENOENT", "Filen eller mappen finnes ikke."},
    {EROFS, "EROFS", "Disken kan bare leses."},
    {EEXIST, "EEXIST", "Det finnes allerede en fil eller mappe med det navnet."},
    {ENOTDIR, "ENOTDIR", "En del av stien er ikke en mappe."},
    {EISDIR, "EISDIR", "Det er en mappe, ikke en fil."},
    {ENOTEMPTY, "ENOTEMPTY", "Mappen er ikke tom."},
    {EMFILE, "EMFILE", "Vuzuv har for mange filer åpne."},
    {ENFILE, "ENFILE", "Maskinen har for mange filer åpne."},
    {EFBIG, "EFBIG", "Filen er for stor."},
    {ENAMETOOLONG, "ENAMETOOLONG", "Navnet eller stien er for lang."},
    {EBUSY, "EBUSY", "Filen eller mappen er i bruk."},
    {ETXTBSY, "ETXTBSY", "Filen er i bruk av et program som kjører."},
    {EXDEV, "EXDEV", "Filen kan ikke flyttes til en annen disk i ett steg."},
    {EIO, "EIO", "Disken svarte med en lese- eller skrivefeil."},
    {ENOMEM, "ENOMEM", "Det er ikke nok minne."},
    {EINVAL, "EINVAL", "Verdien er ugyldig."},
    {ENXIO, "ENXIO", "Enheten eller adressen finnes ikke."},
    {ENODEV, "ENODEV", "Enheten finnes ikke."},
    {EAGAIN, "EAGAIN", "Det er ikke klart ennå. Prøv igjen."},
    {EINTR, "EINTR", "Det ble avbrutt."},
    {EPIPE, "EPIPE", "Den andre enden lukket forbindelsen."},
    {ECONNREFUSED, "ECONNREFUSED", "Ingen tok imot tilkoblingen."},
    {ECONNRESET, "ECONNRESET", "Forbindelsen ble brutt."},
    {ETIMEDOUT, "ETIMEDOUT", "Det tok for lang tid."},
    {ECHILD, "ECHILD", "Det er ingen slik barneprosess."},
    {ESRCH, "ESRCH", "Prosessen finnes ikke."},
    {ENOEXEC, "ENOEXEC", "Filen er ikke et program som kan kjøres."},
    {E2BIG, "E2BIG", "Argumentene er for lange."},
    {EBADF, "EBADF", "Filen er ikke åpen."},
    {ENOTSUP, "ENOTSUP", "Det støttes ikke her."},
    {EOVERFLOW, "EOVERFLOW", "Verdien er for stor."},
};

}  // namespace

// The span points into `tabell`, which has static storage, so it stays valid for the whole run and
// the caller owns nothing.
std::span<const Systemtekst> systemtekster() { return tabell; }

std::string systemtekst(int feil) {
  for (const auto& t : tabell)
    if (t.nummer == feil) return t.tekst;
  // Taken for 0 as well, which has no row: the text is then «Systemfeil 0.».
  return "Systemfeil " + std::to_string(feil) + ".";
}

}  // namespace vuzuv
