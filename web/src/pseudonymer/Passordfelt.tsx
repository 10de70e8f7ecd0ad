// The passphrase input of every key form: no spell check, autocomplete or
// capitalisation, and an eye that shows the text while the user checks it.
import { useState } from "react";

function Øye({ vist }: { vist: boolean }) {
  return (
    <svg viewBox="0 0 24 24" width="18" height="18" aria-hidden="true" fill="none" stroke="currentColor" strokeWidth="1.8" strokeLinecap="round">
      <path d="M2 12s3.6-7 10-7 10 7 10 7-3.6 7-10 7S2 12 2 12z" />
      <circle cx="12" cy="12" r="3" />
      {vist && <path d="M4 4l16 16" />}
    </svg>
  );
}

export function Passordfelt(props: { value: string; onChange: (v: string) => void; autoFocus?: boolean; id?: string; "aria-label"?: string }) {
  const [vist, setVist] = useState(false);
  return (
    <span className="passordfelt">
      <input
        id={props.id}
        type={vist ? "text" : "password"}
        value={props.value}
        onChange={(e) => props.onChange(e.target.value)}
        autoFocus={props.autoFocus}
        aria-label={props["aria-label"]}
        spellCheck={false}
        autoComplete="off"
        autoCapitalize="off"
        autoCorrect="off"
      />
      <button
        type="button"
        className="passord-vis"
        aria-label={vist ? "Skjul passordfrasen" : "Vis passordfrasen"}
        title={vist ? "Skjul" : "Vis"}
        aria-pressed={vist}
        onClick={() => setVist((v) => !v)}
      >
        <Øye vist={vist} />
      </button>
    </span>
  );
}

