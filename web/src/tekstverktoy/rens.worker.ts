// The text tool's cleaning worker: detection and labels of one text off the
// page's thread, so typing and painting go on while a long text is read.
import { settFunnIdPrefiks } from "../detect/funn";
import { arbeid } from "./rensarbeid";

// A character outside base 36 keeps these ids apart from the page's.
settFunnIdPrefiks("r-");

self.onmessage = (e: MessageEvent) => arbeid(e.data, (s) => (self as unknown as Worker).postMessage(s));
