// The sheet of the text tool: the editor of the input (formatted or plain),
// the cleaned text, the answer and the answer with the names back.
import type { RefObject } from "react";
import type { Tekstgjenoppretting, Tekstrensing } from "../kjoring/tekstrens";
import type { Dokument } from "./dokument";
import type { useMarkering } from "./markering";
import { Ark, RikTekstfelt, Tekstfelt, type RikTekstfeltHandtak, type Utvalgshandtak } from "./Tekstfelt";

const plassholder = "Skriv eller lim inn teksten her (Ctrl+V).";

export function Arket(props: {
  dok: Dokument;
  r: Tekstrensing | null;
  tilbakeført: Tekstgjenoppretting | null;
  merking: Pick<ReturnType<typeof useMarkering>, "merker" | "trykk">;
  rik: RefObject<RikTekstfeltHandtak>;
  ren: RefObject<Utvalgshandtak>;
}) {
  const { dok, r, tilbakeført, merking, rik, ren } = props;
  const { fane, visning, inn, html, svar } = dok;
  return (
    <Ark>
      {fane === "rens" && visning === "original" && html !== null && (
        <RikTekstfelt
          ref={rik}
          html={html}
          merker={merking.merker}
          plassholder={plassholder}
          onEndre={(h, t) => {
            dok.setHtml(h);
            dok.setInn(t.replace(/\n$/, ""));
          }}
          onTrykk={merking.trykk}
        />
      )}
      {fane === "rens" && visning === "original" && html === null && (
        <Tekstfelt ref={ren} etikett="Teksten" verdi={inn} merker={merking.merker} plassholder={plassholder} onEndre={dok.setInn} onTrykk={merking.trykk} />
      )}
      {fane === "rens" && visning === "renset" && (
        <Tekstfelt etikett="Renset tekst" lesbar verdi={r?.tekst ?? inn} merker={(r?.steder ?? []).map((s) => ({ start: s.start, end: s.end, klasse: "rt-m" }))} plassholder="" />
      )}
      {fane === "tilbake" && visning === "original" && (
        <Tekstfelt
          etikett="Svaret"
          verdi={svar}
          merker={(tilbakeført?.iSvaret ?? []).map((s) => ({ start: s.start, end: s.end, klasse: s.til === undefined ? "rt-m ukjent" : "rt-m" }))}
          plassholder={"Lim inn tekst med merkelapper her (Ctrl+V).\n\nMerkelappene («[Person 4829133]») får navnene tilbake."}
          onEndre={dok.setSvar}
        />
      )}
      {fane === "tilbake" && visning === "renset" && (
        <Tekstfelt etikett="Med navnene" lesbar verdi={tilbakeført?.tekst ?? svar} merker={(tilbakeført?.steder ?? []).map((s) => ({ start: s.start, end: s.end, klasse: "rt-m" }))} plassholder="" />
      )}
    </Ark>
  );
}
