// Names Office stores without blanks (bookmarks, defined names, tables) are
// read as the words they stand for, so that detection finds the person and the
// copy gets the code there too.
import { describe, expect, it } from "vitest";
import "./tekstuttrekk";
import { finnFunn } from "../detect/finnfunn";
import { officeTillegg } from "./kontortillegg";
import { docx, dokument } from "./testhjelp";

describe("names without blanks in Office packages", () => {
  it.each([
    ["a bookmark", '<w:p><w:bookmarkStart w:id="7" w:name="Kari_Nordmann"/><w:r><w:t>Merket avsnitt.</w:t></w:r><w:bookmarkEnd w:id="7"/></w:p>', "Kari Nordmann"],
    ["a bookmark with a double name", '<w:p><w:bookmarkStart w:id="8" w:name="Ole_Martin_Bråten"/><w:bookmarkEnd w:id="8"/></w:p>', "Ole Martin Bråten"],
  ])("%s gives the person to detection", async (_n, kropp, navn) => {
    const { text } = await officeTillegg(await docx({ "word/document.xml": dokument(kropp) }));
    expect(finnFunn(text, "d0").filter((f) => f.type === "person").map((f) => f.text)).toContain(navn);
  });

  it("leaves Word's own bookmark names as they are", async () => {
    const { text } = await officeTillegg(await docx({ "word/document.xml": dokument('<w:p><w:bookmarkStart w:id="1" w:name="_Hlk12345"/><w:bookmarkEnd w:id="1"/></w:p>') }));
    expect(text).toContain("_Hlk12345");
  });
});
