// The files under a folder whose names end as asked, for the tests that read the source tree.
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";

export function filerUnder(mappe: string, slutt: RegExp): string[] {
  const ut: string[] = [];
  for (const navn of readdirSync(mappe)) {
    const sti = join(mappe, navn);
    if (statSync(sti).isDirectory()) ut.push(...filerUnder(sti, slutt));
    else if (slutt.test(navn)) ut.push(sti);
  }
  return ut;
}
