// What the detection bench takes from Node's modules, for running it in the
// web view (bench/finnvisning): a sha256 digest and the load figures.
import { sha256 } from "@noble/hashes/sha2.js";
import { bytesToHex, utf8ToBytes } from "@noble/hashes/utils.js";

export const createHash = (_: "sha256") => {
  const s = sha256.create();
  const h = {
    update(t: string) { s.update(utf8ToBytes(t)); return h; },
    digest: (_: "hex") => bytesToHex(s.digest()),
  };
  return h;
};

// The page has no load figures of its own; bench/finnvisning prints the host's uptime.
export const loadavg = () => [0, 0, 0];
