#pragma once
#include <string>

namespace vuzuv::plattform {

// Reads a whole file into `innhold`; 0, or the errno of the failure (a
// folder gives EISDIR).
int les_hel_fil(const std::string& sti, std::string& innhold);

// Removes a folder and everything in it without following any link: a link
// inside is removed as a link, never its target; a link in place of the
// folder itself is left alone. Best effort: answers false when anything stayed.
bool fjern_mappe_uten_lenker(const std::string& sti);

}  // namespace vuzuv::plattform
