// Names Office stores without blanks (bookmarks, defined names, tables) are
// read as the words they stand for, so that detection finds the person and the
// copy gets the code there too.
import { describe, expect, it } from "vitest";
import { hentTekst } from "./tekstuttrekk";
import { finnFunn } from "../detect/finnfunn";
import JSZip from "jszip";
import { officeTillegg } from "./kontortillegg";
import { lesWordfil } from "./kontorlesere";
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

describe("packages inside a Word document", () => {
  // Word keeps a document pasted in as an alternative chunk as a whole package beside the body.
  it.each([
    ["an alternative chunk named as a document", "word/innlimt.docx"],
    ["a chunk whose name does not say it is one", "word/chunk1.bin"],
    ["an embedding", "word/embeddings/Dokument1.docx"],
  ])("%s gives its text to detection", async (_n, del) => {
    const indre = await docx({ "word/document.xml": dokument('<w:p><w:r><w:t>Avløser er Arild Myklebust, mobil 957 08 685.</w:t></w:r></w:p>') });
    const z = await JSZip.loadAsync(await docx({ "word/document.xml": dokument('<w:p><w:r><w:t>Avtalen.</w:t></w:r></w:p><w:altChunk r:id="rId9"/>') }));
    z.file(del, indre);
    const { text } = await lesWordfil(await z.generateAsync({ type: "uint8array" }), hentTekst);
    const funn = finnFunn(text, "d0").map((f) => [f.type, f.text]);
    expect(funn).toContainEqual(["person", "Arild Myklebust"]);
    expect(funn).toContainEqual(["phone", "957 08 685"]);
  });
});
