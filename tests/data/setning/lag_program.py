#!/usr/bin/python3
"""The program folder of the e2e harness that reads with the sentence model:

  lag_program.py <programmappe> <kjøretidsmappe> <hode.hpp>

engine/setning/ gets the BERT-like encoder of lag_modell.py with its
tokenizer.json, engine/onnxruntime a link to the runtime the build put in
place, and hode.hpp the one head this harness carries, keyed by the SHA-256
of that encoder file. The head weighs nothing and shifts by +8: every
sentence is private to it, so its reading shows in a cleaned text."""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SKJAERING = 8.0


def main():
    program, kjoretid, hode = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    setning = program / "engine" / "setning"
    setning.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="vuzuv-setning-program.") as tmp:
        subprocess.run([sys.executable, str(Path(__file__).with_name("lag_modell.py")), tmp], check=True)
        shutil.copyfile(Path(tmp) / "bert.onnx", setning / "norbert3-small.onnx")
        shutil.copyfile(Path(tmp) / "tokenizer.json", setning / "tokenizer.json")
    lenke = program / "engine" / "onnxruntime"
    if lenke.is_symlink() or lenke.exists():
        lenke.unlink()
    os.symlink(kjoretid, lenke)
    sha = hashlib.sha256((setning / "norbert3-small.onnx").read_bytes()).digest()
    hode.write_text(
        "// Written by tests/data/setning/lag_program.py: the head for the encoder beside the harness.\n"
        "#pragma once\n#include \"setningsmodell/hode.hpp\"\n\n"
        "inline const vuzuv::setningsmodell::Hode PROGRAMMETS_HODE{\n"
        "    {" + ", ".join(f"0x{b:02x}" for b in sha) + "},\n"
        "    {},\n"
        f"    {SKJAERING!r}}};\n")


if __name__ == "__main__":
    main()
