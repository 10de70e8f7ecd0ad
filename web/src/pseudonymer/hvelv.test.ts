// @integrasjon: starts Python
import { execFileSync } from "node:child_process";
import { describe, expect, it } from "vitest";
import { tilBase64 } from "../grunn/tekstkoding";
import { HVELV_MAGI, apneHvelv, apneHvelvMedGrunn, avtrykkFor, forseglHvelv, hvelvnokler } from "./hvelv";

const NOKKEL = tilBase64(Uint8Array.from({ length: 32 }, (_, i) => i * 7 + 1));
const ANNEN = tilBase64(new Uint8Array(32).fill(9));

// An independent reader and writer of the same format, over OpenSSL.
const PYTHON = `
import base64, json, sys
from cryptography.hazmat.primitives import hashes, hmac
from cryptography.hazmat.primitives.kdf.hkdf import HKDF
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
nokkel = base64.b64decode(sys.argv[2])
def avled(info, n):
    return HKDF(algorithm=hashes.SHA256(), length=n, salt=None, info=info.encode()).derive(nokkel)
aes = AESGCM(avled("vuzuv:bok:aes", 32))
if sys.argv[1] == "apne":
    linjer = sys.stdin.read().split("\\n")
    assert linjer[0] == "VUZUV-HVELV-1"
    klar = aes.decrypt(base64.b64decode(linjer[1]), base64.b64decode(linjer[2]), None)
    print(json.dumps(json.loads(klar.decode("utf-8")), ensure_ascii=False, sort_keys=True))
elif sys.argv[1].startswith("forsegl"):
    import os
    nonce = os.urandom(12)
    data = sys.stdin.read().encode("utf-8")
    if sys.argv[1] == "forsegl":
        data = json.dumps(json.loads(data), ensure_ascii=False).encode("utf-8")
    sys.stdout.write("VUZUV-HVELV-1\\n" + base64.b64encode(nonce).decode() + "\\n" + base64.b64encode(aes.encrypt(nonce, data, None)).decode() + "\\n")
else:
    h = hmac.HMAC(avled("vuzuv:bok:avtrykk", 64), hashes.SHA256())
    h.update(sys.stdin.read().encode("utf-8"))
    print(base64.b64encode(h.finalize()[:16]).decode())
`;
const python = (handling: string, inn: string) =>
  execFileSync("/usr/bin/python3", ["-c", PYTHON, handling, NOKKEL], { input: inn, encoding: "utf-8" }).trimEnd();

const VERDI = { versjon: 1, navn: "Kari Nordmann – Ærlig Østby", liste: [1, 2.5, null, true], tom: {} };

describe("hvelv", () => {
  it("a vault the front end sealed opens with python3-cryptography, and the reverse", async () => {
    const n = await hvelvnokler(NOKKEL);
    const tekst = await forseglHvelv(n, VERDI);
    expect(JSON.parse(python("apne", tekst))).toEqual(VERDI);
    const fraPython = python("forsegl", JSON.stringify(VERDI)) + "\n";
    expect(await apneHvelv(n, fraPython)).toEqual(VERDI);
    for (const t of ["prosjekt-1", "C:\\Brukere\\kari\\Dokumenter", "ø"]) expect(await avtrykkFor(n, t)).toBe(python("avtrykk", t));
  });

  it("has three LF-ended lines and a new nonce each time", async () => {
    const n = await hvelvnokler(NOKKEL);
    const [a, b] = [await forseglHvelv(n, VERDI), await forseglHvelv(n, VERDI)];
    expect(a).not.toBe(b);
    const linjer = a.split("\n");
    expect(linjer).toHaveLength(4);
    expect(linjer[0]).toBe(HVELV_MAGI);
    expect(linjer[3]).toBe("");
    expect(atob(linjer[1])).toHaveLength(12);
    expect(await apneHvelv(n, a)).toEqual(VERDI);
    expect(await apneHvelv(n, b)).toEqual(VERDI);
  });

  it("tells why a vault did not open, while the plain opener gives null", async () => {
    const n = await hvelvnokler(NOKKEL);
    const tekst = await forseglHvelv(n, VERDI);
    const linjer = tekst.split("\n");
    const endret = linjer[2][5] === "A" ? "B" : "A";
    const tilfeller: [string, string | null, string][] = [
      ["nothing", "", "mangler"],
      ["no file", null, "mangler"],
      ["another header", tekst.replace("HVELV-1", "HVELV-2"), "skadet"],
      ["only two lines", `${linjer[0]}\n${linjer[1]}\n`, "skadet"],
      ["empty third line", `${linjer[0]}\n${linjer[1]}\n\n`, "skadet"],
      ["bad Base64", `${linjer[0]}\n${linjer[1]}\n!!!!\n`, "skadet"],
      ["one character changed", [linjer[0], linjer[1], linjer[2].slice(0, 5) + endret + linjer[2].slice(6), ""].join("\n"), "annenNokkel"],
    ];
    for (const [navn, t, feil] of tilfeller) {
      expect(await apneHvelvMedGrunn(n, t), navn).toEqual({ apnet: false, feil });
      if (t !== null) expect(await apneHvelv(n, t), navn).toBeNull();
    }
    expect(await apneHvelvMedGrunn(await hvelvnokler(ANNEN), tekst)).toEqual({ apnet: false, feil: "annenNokkel" });
    expect(await apneHvelvMedGrunn(n, tekst + "ekstra linje\n")).toEqual({ apnet: true, verdi: VERDI });
  });

  it("a sealed null opens to null, which only the inner opener tells from a failure", async () => {
    const n = await hvelvnokler(NOKKEL);
    const tekst = await forseglHvelv(n, null);
    expect(python("apne", tekst)).toBe("null");
    expect(await apneHvelv(n, tekst)).toBeNull();
    expect(await apneHvelvMedGrunn(n, tekst)).toEqual({ apnet: true, verdi: null });
  });

  it("a valid tag over text that is no JSON counts as damaged", async () => {
    const n = await hvelvnokler(NOKKEL);
    const ikkeJson = python("forsegl-raa", "{ikke json") + "\n";
    expect(await apneHvelvMedGrunn(n, ikkeJson)).toEqual({ apnet: false, feil: "skadet" });
    expect(await apneHvelv(n, ikkeJson)).toBeNull();
  });
});
