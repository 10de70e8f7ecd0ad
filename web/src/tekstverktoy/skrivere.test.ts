// @integrasjon: starts LibreOffice, Python
// @vitest-environment jsdom
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import JSZip from "jszip";
import { describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { htmlTilDocx, htmlTilRtf, rtfTekst, tekstTilFil } from "./skrivere";

function python(program: string, inn: Uint8Array): string {
  return execFileSync("/usr/bin/python3", ["-c", program], { input: inn, maxBuffer: 16 * 1024 * 1024 }).toString("utf8");
}

// python-docx's reading: every paragraph's text and each run's font, bold, size and colour.
const LES_DOCX = `
import sys, io, json, docx
d = docx.Document(io.BytesIO(sys.stdin.buffer.read()))
ut = []
for p in d.paragraphs:
    ut.append({"tekst": p.text, "runs": [{"t": r.text, "skrift": r.font.name, "fet": r.bold, "pt": r.font.size.pt if r.font.size else None,
        "farge": str(r.font.color.rgb) if r.font.color and r.font.color.type else None} for r in p.runs]})
fot = [p.text for s in d.sections for p in s.footer.paragraphs]
print(json.dumps({"avsnitt": ut, "fot": fot, "bredde": d.sections[0].page_width.twips if hasattr(d.sections[0].page_width, "twips") else None}))
`;

const FIENDTLIGE_SKRIFTER =
  '<p><span style="font-family: &quot;Evil&quot;&quot; w:val=&quot;x&quot;">Anførsel</span> ' +
  '<span style="font-family: &quot;}{\\field{\\*\\fldinst HYPERLINK https://angriper.example}}&quot;">Felt</span> ' +
  '<span style="font-family: Georgia; font-weight: bold; color: #c00000; font-size: 14pt">Fet rød</span></p>';

const RIK =
  "<h1>Vedtak</h1><p>Kari Nordmann 😀 &amp; &lt;co&gt;</p><ul><li>punkt</li></ul><ol><li>første</li><li>andre</li></ol>" +
  '<hr><hr class="sideskift"><div>a\tb</div>' +
  FIENDTLIGE_SKRIFTER;

describe("text writers", () => {
  it("plain .docx: python-docx reads every line, tabs, emoji and markup characters back", async () => {
    const tekst = 'Kari Nordmann 😀\n\nPer & "Pål" <og>\ta\u0001b';
    const les = JSON.parse(python(LES_DOCX, await tekstTilFil(tekst, "docx")));
    expect(les.avsnitt.map((a: { tekst: string }) => a.tekst)).toEqual(["Kari Nordmann 😀", "", 'Per & "Pål" <og>\tab']);
  });

  it("formatted .docx: python-docx reads text, lists, runs and footer; hostile font names fall back and break nothing", async () => {
    const bytes = await htmlTilDocx(RIK);
    const les = JSON.parse(python(LES_DOCX, bytes));
    const tekster = les.avsnitt.map((a: { tekst: string }) => a.tekst);
    expect(tekster).toEqual(expect.arrayContaining(["Vedtak", "Kari Nordmann 😀 & <co>", "•\tpunkt", "1.\tførste", "2.\tandre", "a\tb", "Anførsel Felt Fet rød"]));
    const runs = les.avsnitt.flatMap((a: { runs: unknown[] }) => a.runs) as Array<{ t: string; skrift: string | null; fet: boolean | null; pt: number | null; farge: string | null }>;
    expect(runs.find((r) => r.t === "Fet rød")).toMatchObject({ skrift: "Georgia", fet: true, pt: 14, farge: "C00000" });
    expect(runs.find((r) => r.t === "Anførsel")?.skrift).toBeNull();
    expect(runs.find((r) => r.t === "Felt")?.skrift).toBeNull();
    expect(runs.find((r) => r.t === "Vedtak")).toMatchObject({ fet: true, pt: 26 });
    const zip = await JSZip.loadAsync(bytes);
    const dok = await zip.file("word/document.xml")!.async("string");
    expect(dok).not.toMatch(/angriper|fldinst|NaN|Evil/);
    expect(dok).toContain('<w:br w:type="page"/>');
    expect(await zip.file("word/footer1.xml")!.async("string")).toContain(" PAGE ");
  });

  it.each([
    ["a\\b{c}", "a\\\\b\\{c\\}"],
    ["æ", "\\u230?"],
    ["😀", "\\u-10179?\\u-8704?"],
    ["\uFFFD", "\\u-3?"],
    ["x\ty\nz", "x\\tab y\\par\nz"],
  ])("RTF escapes %j as %j", (inn, ut) => {
    expect(rtfTekst(inn)).toBe(ut);
  });

  it("formatted RTF has no planted field and lists only accepted fonts", () => {
    const rtf = new TextDecoder().decode(htmlTilRtf(RIK));
    expect(rtf).not.toMatch(/\\field|fldinst|angriper|NaN|Evil/);
    expect(rtf).toMatch(/^\{\\rtf1\\ansi\\ansicpg1252\\deff0\{\\fonttbl\{\\f0 Calibri;\}\{\\f1 Georgia;\}\}\{\\colortbl;\\red192\\green0\\blue0;\}/);
    expect(rtf).toContain("\\bullet\\tab ");
    expect(rtf).toContain("\\page");
    expect(rtf).toContain("\\brdrb\\brdrs\\brdrw10\\brsp20");
    // Braces balance: the planted "}{" never closed a group.
    let dybde = 0;
    for (let i = 0; i < rtf.length; i++) {
      if (rtf[i] === "\\") i++;
      else if (rtf[i] === "{") dybde++;
      else if (rtf[i] === "}") dybde--;
      expect(dybde).toBeGreaterThanOrEqual(i === rtf.length - 1 ? 0 : 1);
    }
    expect(dybde).toBe(0);
  });

  it("LibreOffice reads the .doc (RTF) and .docx exports: emoji, escapes and hostile fonts intact", async () => {
    const mappe = mkdtempSync(join(tmpdir(), "vuzuv-tekst-"));
    try {
      writeFileSync(join(mappe, "rik.doc"), htmlTilRtf(RIK));
      writeFileSync(join(mappe, "enkel.doc"), await tekstTilFil("Kari {Nordmann} \\ 😀\nÆØÅ æøå", "doc"));
      writeFileSync(join(mappe, "rikdocx.docx"), await htmlTilDocx(RIK));
      execFileSync(
        "soffice",
        [`-env:UserInstallation=file://${mappe}/profil`, "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", join(mappe, "ut"), ...["rik.doc", "enkel.doc", "rikdocx.docx"].map((f) => join(mappe, f))],
        { stdio: "ignore", timeout: tidsgrense(280000) },
      );
      const rik = readFileSync(join(mappe, "ut", "rik.txt"), "utf8");
      const enkel = readFileSync(join(mappe, "ut", "enkel.txt"), "utf8");
      const rikDocx = readFileSync(join(mappe, "ut", "rikdocx.txt"), "utf8");
      for (const t of [rik, rikDocx]) {
        expect(t).toContain("Kari Nordmann 😀 & <co>");
        expect(t).toContain("Anførsel Felt Fet rød");
        expect(t).not.toMatch(/angriper|HYPERLINK/);
      }
      expect(enkel).toContain("Kari {Nordmann} \\ 😀");
      expect(enkel).toContain("ÆØÅ æøå");
    } finally {
      rmSync(mappe, { recursive: true, force: true });
    }
  }, tidsgrense(300000));

  it(".txt is the text as UTF-8", async () => {
    expect(new TextDecoder().decode(await tekstTilFil("æ 😀\n", "txt"))).toBe("æ 😀\n");
  });
});
