#!/usr/bin/python3
"""Writes a mailbox of N messages (default 1,000), each with a text, an HTML
part and a 30 kB attachment, for bench/epost.bench.ts."""
import mailbox
import random
import sys
from email.headerregistry import Address
from email.message import EmailMessage

sti, antall = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 1000
r = random.Random(7)
random.seed(7)
boks = mailbox.mbox(sti)
for i in range(antall):
    m = EmailMessage()
    m["From"] = Address("Øyvind Ås", "oyvind.as", "eksempel.no")
    m["To"] = Address(f"Kari Nordmann {i}", f"kari{i}", "eksempel.no")
    m["Subject"] = f"Søknad nr. {i} om støtte"
    m["Received"] = "from mx.eksempel.no by mottak.eksempel.no; Tue, 15 Dec 2026 09:00:01 +0100"
    tekst = f"Hei Kari,\n\nfødselsnummeret til Øyvind er 0102031234{i % 10}.\n" * 20
    m.set_content(tekst)
    m.add_alternative("<html><body><p>" + tekst.replace("\n", "<br>") + "</p></body></html>", subtype="html")
    m.add_attachment(r.randbytes(30 * 1024), maintype="application", subtype="pdf", filename=f"vedlegg{i}.pdf")
    boks.add(m)
boks.flush()
boks.close()
