"""Writes the e-mail fixtures of the view tests with Python's email and mailbox packages."""
import mailbox
import os
import sys
from email.message import EmailMessage

ut = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))


def melding(emne, kropp, **hoder):
    m = EmailMessage()
    if emne is not None:
        m["Subject"] = emne
    for navn, verdi in hoder.items():
        m[navn.replace("_", "-")] = verdi
    m.set_content(kropp)
    return m


m = melding("Søknad om permisjon", "Hei Kari,\n\n> sitert linje\nHilsen Ola\n",
            Date="Tue, 15 Dec 2026 10:00:00 +0100", To="Kari Hansen <kari@example.no>", From="Ola Nordmann <ola@example.no>",
            X_Kundenr="12345")
m.add_alternative("<html><body><p>Hei <b>Kari</b><script>alert(1)</script><img src='https://x.example/p.png'></p></body></html>", subtype="html")
m.add_attachment(b"%PDF-1.4 fake", maintype="application", subtype="pdf", filename="attest.pdf")
with open(os.path.join(ut, "alternativ.eml"), "wb") as f:
    f.write(bytes(m))

# A text attachment, which the copy keeps cleaned, beside a picture, which it takes out.
m = melding("Notat fra møtet", "Se vedlagt notat.\n", From="Ola Nordmann <ola@example.no>", To="kari@example.no")
m.add_attachment("Kari Nordmann ringte om saken.\nHun bor i Storgata 5.\n", filename="notat.txt")
m.add_attachment(b"\x89PNG\r\n\x1a\n fake", maintype="image", subtype="png", filename="bilde.png")
with open(os.path.join(ut, "vedlegg.eml"), "wb") as f:
    f.write(bytes(m))

boks = mailbox.mbox(os.path.join(ut, "tre.mbox"), create=True)
boks.lock()
for i in range(3):
    boks.add(melding(f"Melding {i + 1}", f"Tekst {i + 1}\n", From=f"avsender{i + 1}@example.no"))
boks.flush()
boks.unlock()
