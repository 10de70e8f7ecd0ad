// @integrasjon: starts Python
import { execFileSync } from "node:child_process";
import { describe, expect, it } from "vitest";
import { parse } from "yaml";
import { kodeIYaml, rensYamlKoder } from "./yamlkoder";

// Python's YAML 1.1 reader as a second, independent reader of each result.
function pythonLeser(tekst: string): unknown {
  const kropp = /^---\r?\n([\s\S]*?)\r?\n(?:---|\.\.\.)/.exec(tekst)![1];
  const ut = execFileSync("/usr/bin/python3", ["-c", "import sys,yaml,json;print(json.dumps(yaml.safe_load(sys.stdin.read()),default=str))"], { input: kropp });
  return JSON.parse(ut.toString());
}

function forside(tekst: string): unknown {
  return parse(/^---\r?\n([\s\S]*?)\r?\n(?:---|\.\.\.)/.exec(tekst)![1]);
}

const kjent = (k: string) => /^\[(?:(?:PERSON|ADRESSE|FØDSELSNUMMER|ORG\.NR)_\d+|Person \d{7})\]$/u.test(k);

describe("codes in front matter", () => {
  it.each([
    {
      navn: "a value that became a code reads as text",
      original: "---\nnavn: Kari Nordmann\ntittel: Møte\n---\n# Referat\n",
      renset: "---\nnavn: [PERSON_1]\ntittel: Møte\n---\n# Referat\n",
      ventet: { navn: "[PERSON_1]", tittel: "Møte" },
      tall: { sitert: 1, nøkler: 0 },
    },
    {
      navn: "a key that was a name becomes a quoted key",
      original: "---\ndeltakere:\n  Kari Nordmann: leder\n---\n",
      renset: "---\ndeltakere:\n  [PERSON_1]: leder\n---\n",
      ventet: { deltakere: { "[PERSON_1]": "leder" } },
      tall: { sitert: 0, nøkler: 1 },
    },
    {
      navn: "flow items with new codes are quoted in place, comments kept",
      original: "---\nnavn: [Kari, Per]  # to\n---\n",
      renset: "---\nnavn: [[PERSON_1], [PERSON_2]]  # to\n---\n",
      ventet: { navn: ["[PERSON_1]", "[PERSON_2]"] },
      tall: { sitert: 2, nøkler: 0 },
    },
    {
      navn: "display-form labels with a blank read as text too",
      original: "---\nforfatter: Kari Nordmann\r\n---\r\n",
      renset: "---\nforfatter: [Person 4814887]\r\n---\r\n",
      ventet: { forfatter: "[Person 4814887]" },
      tall: { sitert: 1, nøkler: 0 },
    },
    {
      navn: "a continued plain value is quoted over its lines",
      original: "---\nom: Kari Nordmann\n  fra Oslo\n---\n",
      renset: "---\nom: [PERSON_1]\n  fra [ADRESSE_1]\n---\n",
      ventet: { om: "[PERSON_1] fra [ADRESSE_1]" },
      tall: { sitert: 1, nøkler: 0 },
    },
  ])("$navn", ({ original, renset, ventet, tall }) => {
    const r = kodeIYaml(renset, [], original);
    expect(forside(r.tekst)).toEqual(ventet);
    expect(pythonLeser(r.tekst)).toEqual(ventet);
    expect({ sitert: r.sitert, nøkler: r.nøkler }).toEqual(tall);
    expect(rensYamlKoder(r.tekst, kjent)).toBe(renset);
  });

  it("anchors lose the brackets; a label anchor counts as unreadable", () => {
    const original = "---\na: &Kari verdi\nb: *Kari\nc: &aar x\n---\n";
    const renset = "---\na: &[PERSON_1] verdi\nb: *[PERSON_1]\nc: &[ÅR] x\n---\n";
    const r = kodeIYaml(renset, [], original);
    expect(r.tekst).toBe("---\na: &PERSON_1 verdi\nb: *PERSON_1\nc: &ÅR x\n---\n");
    expect(forside(r.tekst)).toEqual({ a: "verdi", b: "verdi", c: "x" });
    expect([r.ankre, r.ankreAvMerke, r.ankreUlest]).toEqual([3, 1, 1]);
    // A label is no code shape: its anchor stays as written.
    expect(rensYamlKoder(r.tekst, kjent)).toBe("---\na: &[PERSON_1] verdi\nb: *[PERSON_1]\nc: &ÅR x\n---\n");
  });

  it("anchor names with organisation and identity-number codes stay valid and come back", () => {
    const renset = "---\na: &[ORG.NR_1] x\nb: &[FØDSELSNUMMER_2] y\n---\n";
    const r = kodeIYaml(renset, [], "---\na: &org x\nb: &fnr y\n---\n");
    expect(r.tekst).toBe("---\na: &ORG-NR_1 x\nb: &FOEDSELSNUMMER_2 y\n---\n");
    expect(pythonLeser(r.tekst)).toEqual({ a: "x", b: "y" });
    expect(rensYamlKoder(r.tekst, kjent)).toBe(renset);
  });

  it("leaves untouched lines byte for byte, line ends and comments included", () => {
    const original = "---\r\n# kommentar\r\nnavn: Kari   # hvem\r\nsted:   Oslo\r\n...\r\nKari\r\n";
    const renset = "---\r\n# kommentar\r\nnavn: [PERSON_1]   # hvem\r\nsted:   Oslo\r\n...\r\n[PERSON_1]\r\n";
    const r = kodeIYaml(renset, [], original);
    expect(r.tekst).toBe('---\r\n# kommentar\r\nnavn: !!str "[PERSON_1]"   # hvem\r\nsted:   Oslo\r\n...\r\n[PERSON_1]\r\n');
  });

  it("in the full form an own !!str becomes the full tag and comes back", () => {
    const original = "---\nnavn: !!str Kari\n---\n";
    const renset = "---\nnavn: !!str [PERSON_1]\n---\n";
    const r = kodeIYaml(renset, [], original, true);
    expect(r.tekst).toBe("---\nnavn: !<tag:yaml.org,2002:str> '[PERSON_1]'\n---\n");
    expect(r.egne).toBe(1);
    expect(forside(r.tekst)).toEqual({ navn: "[PERSON_1]" });
    expect(rensYamlKoder(r.tekst, kjent)).toBe(renset);
  });

  it.each([
    ["a list", "---\n- [PERSON_1]\n---\n"],
    ["no closing line", "---\nnavn: [PERSON_1]\n"],
    ["no front matter", "navn: [PERSON_1]\n"],
    ["an empty body", "---\n---\n"],
  ])("leaves %s alone", (_navn, tekst) => {
    const r = kodeIYaml(tekst);
    expect(r.tekst).toBe(tekst);
    expect(r.sitert + r.nøkler + r.ankre).toBe(0);
  });

  it("does not touch codes that already stood in the original", () => {
    const tekst = "---\nnavn: [PERSON_1]\n---\n";
    expect(kodeIYaml(tekst, [], tekst).tekst).toBe(tekst);
  });
});
