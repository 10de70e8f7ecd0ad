// Build tool: writes an assembly file that includes every file of the front
// end's build folder with .incbin, and a C++ table that names them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// A file's place in the sorted list is its number, and that number ties together the assembly
// label, the extern declaration and the table row. All loops must therefore run over the same
// unchanged list.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "bruk: innbak <mappe> <ut.S> <ut.cpp>\n";
    return 64;
  }
  // An absolute path lets .incbin find the files whatever folder the assembler runs in.
  const fs::path rot = fs::canonical(argv[1]);
  std::vector<fs::path> filer;
  for (const auto& e : fs::recursive_directory_iterator(rot)) {
    if (!e.is_regular_file()) continue;
    const auto navn = e.path().filename().string();
    if (!navn.empty() && navn[0] == '.') continue;
    filer.push_back(e.path());
  }
  // Directory iteration has no set order; sorting gives the same numbers for the same files.
  std::sort(filer.begin(), filer.end());

  std::ofstream s(argv[2]), c(argv[3]);
  s << "  .section .rodata\n";
  for (size_t i = 0; i < filer.size(); ++i) {
    std::string sti = filer[i].string();
    // A quotation mark would end the .incbin string early.
    if (sti.find('"') != std::string::npos) {
      std::cerr << "innbak: ugyldig filnavn " << sti << "\n";
      return 1;
    }
    // The extra zero byte follows the content and isn't counted in the table's size.
    s << "  .global vuzuv_ressurs_" << i << "\n  .balign 16\nvuzuv_ressurs_" << i << ":\n  .incbin \"" << sti
      << "\"\n  .byte 0\n";
  }
  // Tells the linker that this object needs no executable stack.
  s << "  .section .note.GNU-stack,\"\",@progbits\n";

  c << "#include \"lib/ressurser.hpp\"\n\nextern \"C\" {\n";
  for (size_t i = 0; i < filer.size(); ++i) c << "extern const unsigned char vuzuv_ressurs_" << i << "[];\n";
  c << "}\n\nnamespace vuzuv::ressurser {\nconst Ressurs tabell[] = {\n";
  for (size_t i = 0; i < filer.size(); ++i) {
    std::string rel = "/" + fs::relative(filer[i], rot).generic_string();
    c << "  {\"" << rel << "\", vuzuv_ressurs_" << i << ", " << fs::file_size(filer[i]) << "u},\n";
  }
  // C++ allows no empty array, so a placeholder row is written while antall stays 0.
  if (filer.empty()) c << "  {nullptr, nullptr, 0u},\n";
  c << "};\nconst std::size_t antall = " << filer.size() << ";\n}\n";
  return 0;
}
