// The generic modal: a dialog on a veil; a click on the veil or Escape (when
// it is the topmost layer) closes it.
import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { escapeForLag, leggØverst, plasseringUnderTopp } from "./lag";

export function Modal(props: {
  tittel: string;
  children: React.ReactNode;
  onLukk: () => void;
  underTopp?: boolean;
  knapper?: React.ReactNode;
  klasse?: string;
  underSide?: boolean;
}) {
  const slør = useRef<HTMLDivElement>(null);
  const [plass, setPlass] = useState<Record<string, string> | null>(null);
  const { onLukk, underTopp } = props;
  useLayoutEffect(() => {
    if (underTopp) setPlass(plasseringUnderTopp());
  }, [underTopp]);
  // A dialog opened from another one may stand before it in the page.
  useLayoutEffect(() => {
    if (slør.current) leggØverst(slør.current);
  }, []);
  useEffect(() => {
    const tast = (e: KeyboardEvent) => {
      if (escapeForLag(e, slør.current)) onLukk();
    };
    window.addEventListener("keydown", tast);
    return () => window.removeEventListener("keydown", tast);
  }, [onLukk]);
  return (
    <div
      className={`slor${props.underSide ? " under-side" : ""}`}
      ref={slør}
      style={plass ?? undefined}
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onLukk();
      }}
      {...(props.underSide ? { inert: "" as unknown as boolean } : {})}
    >
      <div className={`dialog${props.klasse ? ` ${props.klasse}` : ""}`} role="dialog" aria-modal="true" aria-label={props.tittel}>
        <h2 className="dialog-tittel">{props.tittel}</h2>
        <div className="dialog-innhold">{props.children}</div>
        <footer className="dialog-fot">
          {props.knapper ?? (
            <button type="button" className="knapp hoved" onClick={onLukk}>
              Lukk
            </button>
          )}
        </footer>
      </div>
    </div>
  );
}
