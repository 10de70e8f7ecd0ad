// Helpers for the Office tests: the committed test files and the independent
// Python readers that check copies.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

/** A file of tests/data/kontor (made by scripts/lag_kontorfiler). */
export function kontorfil(navn: string): Uint8Array {
  return new Uint8Array(readFileSync(new URL(`../../../tests/data/kontor/${navn}`, import.meta.url)));
}

/** Runs a Python program with the given bytes on stdin and returns its stdout. */
export function python(program: string, inn: Uint8Array, ...argumenter: string[]): string {
  return execFileSync("/usr/bin/python3", ["-c", program, ...argumenter], { input: inn, maxBuffer: 64 * 1024 * 1024 }).toString("utf8");
}
