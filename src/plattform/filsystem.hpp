#pragma once
#include <sys/types.h>

#include <string>

namespace vuzuv::plattform {

// Reads a whole file into `innhold`; 0, or the errno of the failure (a
// folder gives EISDIR).
int les_hel_fil(const std::string& sti, std::string& innhold);

// Removes a folder and everything in it without following any link: a link
// inside is removed as a link, never its target; a link in place of the
// folder itself is left alone. Best effort: answers false when anything stayed.
bool fjern_mappe_uten_lenker(const std::string& sti);

// The most access a copy of `sti` may have: `grunn` (0666 for a file, 0777 for
// a folder) masked by the path's own mode bits, with nothing for a class
// (owner, group, others) that cannot pass one of the folders above it. A
// path that cannot be looked at leaves the owner's bits only.
mode_t tilgang_som(const std::string& sti, mode_t grunn);

}  // namespace vuzuv::plattform
