// @integrasjon: starts Python, vuzuv_bildeleser
// The office-or-person judgement over a scanned letter: a JPEG written by PIL
// (testdata/lag_brevbilde.py), read by the host's own reader, where a label
// and its number come back as lines of their own, far apart in the text.
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { tidsgrense } from "../../testoppsett/tidsfaktor";
import { finnFunn, type Bildefakta, type Blokk } from "../detect/finnfunn";
import { brukBildeanalysator } from "../documents/bildeleser";
import { hentTekst } from "../documents/tekstuttrekk";
import { brukNodeLerret } from "../documents/testhjelp";
import { kontorEllerPerson, type Leseside } from "./kontor";

const VERKTØY = new URL("../../../build/tests/vuzuv_bildeleser", import.meta.url).pathname;
const mappe = mkdtempSync(join(tmpdir(), "kontorbilde-"));

beforeAll(() => {
  brukNodeLerret();
  brukBildeanalysator(async (b64) => JSON.parse(execFileSync(VERKTØY, { input: b64, maxBuffer: 64 << 20 }).toString("utf8")));
});
afterAll(() => rmSync(mappe, { recursive: true, force: true }));

describe.skipIf(!existsSync(VERKTØY))("kontor eller person i tekst lest fra bilder", () => {
  it("sentralbordet i brevhodet blir stående, mobilnumrene hos personene skjules", { timeout: tidsgrense(120_000) }, async () => {
    const fil = join(mappe, "brev.jpg");
    execFileSync("/usr/bin/python3", [new URL("./testdata/lag_brevbilde.py", import.meta.url).pathname, fil]);
    const u = await hentTekst({ ext: "jpg" }, new Uint8Array(readFileSync(fil)));
    const bilde = { maskinlest: true, ansikter: 0, foto: true } as Bildefakta;
    const funn = finnFunn(u.text, "f", u.blocks as Blokk[] | undefined, u.rader, bilde);
    const dom = (sider?: readonly Leseside[]) =>
      Object.fromEntries(kontorEllerPerson(funn, new Map([["f", u.text]]), new Map(sider ? [["f", sider]] : []))
        .filter((f) => f.type === "phone").map((f) => [f.text, f.egenVirksomhet === true]));
    expect(dom(u.bildesider)).toEqual({ "75 55 50 00": true, "912 34 567": false, "480 12 345": false });
  });
});
