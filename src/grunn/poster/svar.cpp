/*
 * Gives each small answer record a form that lists its JSON keys in writing order, and one writer
 * that hands the record to skriv_json. Each form is a static local, built on the first call and
 * kept for the rest of the program, so the returned reference stays valid. liste_skriv_json uses
 * the same forms, so an item in a list has the same keys as the record written alone.
 */
#include "grunn/poster/svar.hpp"

namespace vuzuv::poster {

template <>
const Postform<Dokumentoppforing>& postform<Dokumentoppforing>() {
  using D = Dokumentoppforing;
  // The struct text is empty and no key is marked required, as in the other forms here: these
  // records are written, not read.
  static const Postform<D> f{"Dokumentoppforing", "", false,
                             {felt("path", &D::path), felt("name", &D::name), felt("ext", &D::ext),
                              felt("size", &D::size), felt("relative", &D::relative)}};
  return f;
}

template <>
const Postform<Nummerboknokkel>& postform<Nummerboknokkel>() {
  static const Postform<Nummerboknokkel> f{
      "Nummerboknokkel", "", false, {felt("id", &Nummerboknokkel::id), felt("nokkel", &Nummerboknokkel::nokkel)}};
  return f;
}

template <>
const Postform<Nokkelfilinfo>& postform<Nokkelfilinfo>() {
  static const Postform<Nokkelfilinfo> f{
      "Nokkelfilinfo", "", false, {felt("nokkelId", &Nokkelfilinfo::nokkelId), felt("laget", &Nokkelfilinfo::laget)}};
  return f;
}

template <>
const Postform<Importsvar>& postform<Importsvar>() {
  using I = Importsvar;
  // rolle is an enum and goes out as its name, while flyttet becomes null when it has no value.
  static const Postform<I> f{"Importsvar", "", false,
                             {felt("nokkelId", &I::nokkelId), felt("samme", &I::samme), felt("flyttet", &I::flyttet),
                              felt("rolle", &I::rolle)}};
  return f;
}

template <>
const Postform<Samarbeidsnokkel>& postform<Samarbeidsnokkel>() {
  static const Postform<Samarbeidsnokkel> f{
      "Samarbeidsnokkel", "", false,
      {felt("id", &Samarbeidsnokkel::id), felt("virksomhet", &Samarbeidsnokkel::virksomhet)}};
  return f;
}

template <>
const Postform<Quorfunn>& postform<Quorfunn>() {
  // JSON has no NaN or infinity, so a score that is not finite becomes null like an absent one.
  static const Postform<Quorfunn> f{
      "Quorfunn", "", false, {felt("type", &Quorfunn::type), felt("text", &Quorfunn::text), felt("score", &Quorfunn::score)}};
  return f;
}

template <>
const Postform<Quorstatus>& postform<Quorstatus>() {
  static const Postform<Quorstatus> f{"Quorstatus", "", false,
                                      {felt("available", &Quorstatus::available), felt("label", &Quorstatus::label),
                                       felt("detalj", &Quorstatus::detalj)}};
  return f;
}

std::string dokument_skriv_json(const Dokumentoppforing& d) { return skriv_json(d); }
std::string nummerboknokkel_skriv_json(const Nummerboknokkel& n) { return skriv_json(n); }
std::string nokkelfilinfo_skriv_json(const Nokkelfilinfo& n) { return skriv_json(n); }
std::string importsvar_skriv_json(const Importsvar& i) { return skriv_json(i); }
std::string samarbeidsnokkel_skriv_json(const Samarbeidsnokkel& s) { return skriv_json(s); }
std::string quorfunn_skriv_json(const Quorfunn& q) { return skriv_json(q); }
std::string quorstatus_skriv_json(const Quorstatus& q) { return skriv_json(q); }

}  // namespace vuzuv::poster
