/*
 * Pins the exact JSON text of the answer records by comparing whole strings, so key order, spacing
 * and escaping all count. Each case fills a record by position and hands it to its writer. The
 * order of the values in the braces is therefore the order of the record's members. The last check
 * parses a written text and dumps it again, to show that the order survives the trip.
 */
#include "grunn/poster/svar.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vuzuv::poster;

namespace {

TEST(Svar, PosteneSkrivesKompaktMedAlleNokler) {
  EXPECT_EQ(dokument_skriv_json({"C:\\Saker\\brev.docx", "brev.docx", "docx", 2048, "brev.docx"}),
            R"({"path":"C:\\Saker\\brev.docx","name":"brev.docx","ext":"docx","size":2048,"relative":"brev.docx"})");
  EXPECT_EQ(nummerboknokkel_skriv_json({"ABCD-EFGH", "bm9la2Vs"}), R"({"id":"ABCD-EFGH","nokkel":"bm9la2Vs"})");
  EXPECT_EQ(nokkelfilinfo_skriv_json({"ABCD-EFGH", "2026-12-15"}), R"({"nokkelId":"ABCD-EFGH","laget":"2026-12-15"})");
  // An empty optional is written as null and its key stays, so a reader finds the same keys in
  // both outcomes.
  EXPECT_EQ(importsvar_skriv_json({"ABCD-EFGH", true, std::nullopt, Rolle::eier}),
            R"({"nokkelId":"ABCD-EFGH","samme":true,"flyttet":null,"rolle":"eier"})");
  EXPECT_EQ(importsvar_skriv_json({"ABCD-EFGH", false, "/data/gammel-1", Rolle::medlem}),
            R"({"nokkelId":"ABCD-EFGH","samme":false,"flyttet":"/data/gammel-1","rolle":"medlem"})");
  EXPECT_EQ(samarbeidsnokkel_skriv_json({"WXYZ-1234", ""}), R"({"id":"WXYZ-1234","virksomhet":""})");
  EXPECT_EQ(quorstatus_skriv_json({false, std::nullopt, "Modellen mangler."}),
            R"({"available":false,"label":null,"detalj":"Modellen mangler."})");
}

TEST(Svar, PoengSkrivesKortestOgIkkeEndeligeSomNull) {
  // The score is a float: widened to double before printing, 0.85f would come out as
  // 0.8500000238418579.
  EXPECT_EQ(quorfunn_skriv_json({"PER", "Kari", 0.85f}), R"({"type":"PER","text":"Kari","score":0.85})");
  EXPECT_EQ(quorfunn_skriv_json({"PER", "Kari", 1.0f}), R"({"type":"PER","text":"Kari","score":1.0})");
  // JSON has no NaN, so it shares null with a missing score.
  EXPECT_EQ(quorfunn_skriv_json({"PER", "Kari", std::numeric_limits<float>::quiet_NaN()}),
            R"({"type":"PER","text":"Kari","score":null})");
  EXPECT_EQ(quorfunn_skriv_json({"LOC", "Bø", std::nullopt}), R"({"type":"LOC","text":"Bø","score":null})");
  EXPECT_EQ(liste_skriv_json(std::vector<Samarbeidsnokkel>{{"A", "x"}, {"B", ""}}),
            R"([{"id":"A","virksomhet":"x"},{"id":"B","virksomhet":""}])");
  EXPECT_EQ(liste_skriv_json(std::vector<Quorfunn>{}), "[]");
  // The IPC answer keeps the key order.
  EXPECT_EQ(som_verdi(quorstatus_skriv_json({true, "nb-ner", "Klar."})).dump(),
            R"({"available":true,"label":"nb-ner","detalj":"Klar."})");
}

}  // namespace
