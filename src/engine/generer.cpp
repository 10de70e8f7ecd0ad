/*
 * Builds a chat request whose answer must follow a JSON schema, sends it over the engine's socket
 * and picks the text out of the reply. engine_generer gets its body from chat_kropp, which wraps
 * one of two item layouts with liste_av, and passes it to engine_kall. A 200 reply yields the
 * first choice's content as an unparsed string; other statuses become an error carrying the
 * server's message or the start of its body.
 */
#include "engine/generer.hpp"

#include <nlohmann/json.hpp>

#include "engine/kanal.hpp"
#include "grunn/utf8.hpp"

namespace vuzuv::engine {

namespace {

// Sorted keys: nlohmann's plain json keeps its members in a std::map.
using SortertJson = nlohmann::json;

// Gives an object with one required member, navn, an array whose items have the given properties.
// nlohmann reads a brace list of pairs that start with a string as an object, so real lists are
// spelled with array().
SortertJson liste_av(const std::string& navn, SortertJson egenskaper, SortertJson paakrevd) {
  SortertJson elementer = {{"properties", std::move(egenskaper)}, {"required", std::move(paakrevd)}, {"type", "object"}};
  return {{"properties", {{navn, {{"items", std::move(elementer)}, {"type", "array"}}}}},
          {"required", SortertJson::array({navn})},
          {"type", "object"}};
}

}  // namespace

std::string chat_kropp(const std::string& prompt, bool pelk, const std::optional<std::string>& form) {
  // Any other form, or none, falls to the findings schema. pelk matters only there, where it adds
  // three categories.
  const bool handling = form && *form == "handling";
  SortertJson skjema;
  if (handling) {
    skjema = liste_av("handlinger",
                      {{"merke", {{"type", "string"}}}, {"nr", {{"type", "integer"}}}, {"til", {{"type", "string"}}}},
                      SortertJson::array({"merke", "nr", "til"}));
  } else {
    SortertJson kategorier = SortertJson::array({"person", "address", "health", "date", "secret"});
    if (pelk)
      for (const char* k : {"yrke", "relasjon", "alder"}) kategorier.push_back(k);
    skjema = liste_av("funn",
                      {{"text", {{"type", "string"}}}, {"type", {{"enum", std::move(kategorier)}, {"type", "string"}}}},
                      SortertJson::array({"type", "text"}));
  }
  const SortertJson kropp = {
      {"cache_prompt", false},
      {"max_tokens", handling ? 256 : 1024},
      {"messages", SortertJson::array({{{"content", prompt}, {"role", "user"}}})},
      {"response_format",
       {{"json_schema", {{"name", handling ? "handlinger" : "funn"}, {"schema", std::move(skjema)}}},
        {"type", "json_schema"}}},
      {"stream", false},
      {"temperature", 0.0},
  };
  // dump() throws on text that is not valid UTF-8, so the prompt must be valid before it comes
  // here.
  return kropp.dump();
}

Resultat<std::string> engine_generer(const std::filesystem::path& sokkel, const std::string& prompt,
                                     const std::optional<std::string>& form, bool pelk) {
  auto svar = engine_kall(sokkel, "/v1/chat/completions", chat_kropp(prompt, pelk, form), std::chrono::seconds(600));
  if (!svar) return svar.som_feil();
  if (svar->status == 200) {
    SortertJson j;
    try {
      j = SortertJson::parse(svar->kropp);
    } catch (const nlohmann::json::exception& e) {
      return Feil{e.what()};
    }
    const auto peker = SortertJson::json_pointer("/choices/0/message/content");
    // contains() is asked first because at() throws when a step of the path is absent.
    if (j.contains(peker) && j.at(peker).is_string()) return j.at(peker).get<std::string>();
    return Feil{"Motoren svarte i et format vi ikke kjente igjen."};
  }
  std::string melding;
  // With exceptions turned off, a body that is not JSON gives a discarded value and goes on to the
  // plain-text branch.
  const auto j = SortertJson::parse(svar->kropp, nullptr, false);
  const auto peker = SortertJson::json_pointer("/error/message");
  if (!j.is_discarded() && j.contains(peker) && j.at(peker).is_string()) {
    melding = j.at(peker).get<std::string>();
  } else {
    // The first 200 characters, not bytes: a cut through a letter would be a U+FFFD of ours.
    const std::string tekst = utf8_erstatt(svar->kropp);
    std::size_t i = 0;
    // Each round takes one lead byte and its continuation bytes, so 200 two-byte letters end at i
    // = 400.
    for (int tegn = 0; i < tekst.size() && tegn < 200; ++tegn) {
      ++i;
      while (i < tekst.size() && (static_cast<unsigned char>(tekst[i]) & 0xC0) == 0x80) ++i;
    }
    melding = tekst.substr(0, i);
  }
  return Feil{"Motor-feil (" + std::to_string(svar->status) + "): " + melding};
}

}  // namespace vuzuv::engine
