// What the older screen asks the host once at mount: the learned names, the
// backups, the engines' status and the runner's. Every failure is only a
// missing answer.
import { useCallback, useEffect, useRef, useState } from "react";
import { bindLaerteNavn } from "../detect/leksikon";
import type { Sikkerhetskopi } from "../pseudonymer/sikkerhetskopier";
import { vert } from "../vert/vert";
import { MOTOR_HVILE, QUOR_HVILE, type Motorstatus, type Quorstatus } from "./skann";

export function useVertsstatus() {
  const [kopier, setKopier] = useState<Sikkerhetskopi[]>([]);
  const [motor, setMotor] = useState<Motorstatus>(MOTOR_HVILE);
  const [, setQuorstatus] = useState<Quorstatus>(QUOR_HVILE);
  // The runner's last status, handed to the next scan (a failed question keeps it).
  const quor = useRef<Quorstatus>(QUOR_HVILE);
  const setQuor = useCallback((s: Quorstatus) => {
    quor.current = s;
    setQuorstatus(s);
  }, []);

  useEffect(() => {
    let levende = true;
    let slutt: (() => void) | null = null;
    try {
      bindLaerteNavn();
    } catch (e) {
      console.warn("lærte navn:", e);
    }
    vert.sikkerhetskopiListe().then((l) => levende && Array.isArray(l) && setKopier(l as Sikkerhetskopi[]), () => undefined);
    vert.engineStatus().then((s) => levende && s && setMotor(s as Motorstatus), () => undefined);
    vert.finnPelkModell().catch(() => undefined);
    vert.quorStatus().then((s) => levende && s && setQuor(s as Quorstatus), () => undefined);
    vert.onEngine((s) => levende && setMotor(s as Motorstatus)).then(
      (av) => (levende ? (slutt = av) : av()),
      () => undefined,
    );
    return () => {
      levende = false;
      slutt?.();
    };
  }, [setQuor]);
  return { kopier, setKopier, motor, setMotor, quor, setQuor };
}
