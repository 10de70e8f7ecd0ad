// Test tool: reads an image with the host's reader, as analyser_bilde does.
// Base64 on stdin; the analysis JSON on stdout, or the error text on stderr
// with exit code 1. The front end's tests use it as their image reader.
#include <iostream>
#include <iterator>
#include <string>

#include "syn/lesing.hpp"

int main() {
  std::string data((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  while (!data.empty() && (data.back() == '\n' || data.back() == '\r')) data.pop_back();
  auto r = vuzuv::syn::analyser_bilde_arbeid(data);
  if (!r) {
    std::cerr << r.feil();
    return 1;
  }
  std::cout << vuzuv::syn::syn_svar_skriv_json(*r);
  return 0;
}
