#!/usr/bin/python3
"""Writes the e-mail test messages into the folder given as argument, with
Python's email and mailbox packages, sharutils' uuencode and python3-vobject.
Everything is fixed (dates, boundaries, random bytes), so the files are the
same on every run."""
import base64
import mailbox
import pathlib
import random
import subprocess
import sys
from email import policy
from email.header import Header
from email.headerregistry import Address
from email.utils import formataddr
from email.message import EmailMessage, Message
from email.mime.multipart import MIMEMultipart
from email.mime.text import MIMEText

import vobject

ut = pathlib.Path(sys.argv[1])
ut.mkdir(parents=True, exist_ok=True)
tilfeldig = random.Random(23)
random.seed(23)  # the boundaries of the email package
SMTP = policy.SMTP


def skriv(navn, melding):
    (ut / navn).write_bytes(melding.as_bytes(policy=SMTP) if hasattr(melding, "as_bytes") else melding)


def hoder(m, emne):
    if isinstance(m, EmailMessage):
        m["From"] = Address("Øyvind Ås", "oyvind.as", "eksempel.no")
        m["To"] = [Address("Nordmann, Kari", "kari.nordmann", "eksempel.no"), Address("Per Hansen", "per", "eksempel.no")]
        m["Cc"] = Address("Åse Bjørnstad", "ase", "eksempel.no")
        m["Subject"] = emne
    else:  # the older API writes what it is given; encode as a mailer would
        m["From"] = formataddr(("Øyvind Ås", "oyvind.as@eksempel.no"))
        m["To"] = formataddr(("Nordmann, Kari", "kari.nordmann@eksempel.no")) + ", Per Hansen <per@eksempel.no>"
        m["Cc"] = formataddr(("Åse Bjørnstad", "ase@eksempel.no"))
        m["Subject"] = Header(emne, "utf-8").encode()
    m["Date"] = "Tue, 15 Dec 2026 09:00:00 +0100"
    m["Message-ID"] = "<a1@eksempel.no>"


def pdf(kb):
    hode = b"%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n"
    return hode + tilfeldig.randbytes(kb * 1024 - len(hode))


# Headers, a mislabelled quoted-printable body, HTML, a PDF and an RFC 2231 name.
m = EmailMessage()
hoder(m, "Søknad om støtte for Øyvind – vedtak")
m["Received"] = "from mx.eksempel.no (mx.eksempel.no [192.0.2.7]) by mottak.eksempel.no; Tue, 15 Dec 2026 09:00:01 +0100"
m["DKIM-Signature"] = "v=1; a=rsa-sha256; d=eksempel.no; s=s1; b=QUJDRA=="
m["X-Mailer"] = "Eksempelpost 1.0"
m["X-Originating-IP"] = "[192.0.2.9]"
m.set_content("Hei Kari,\n\nfødselsnummeret til Øyvind står i vedlegget.\nHilsen Åse\n")
m.add_alternative(
    '<html><body><p>Hei Kari,</p><p>f&oslash;dselsnummeret til &#216;yvind st&aring;r i vedlegget. '
    '&lt;ikke markup&gt; &amp; mer.</p><p><a href="mailto:kari.nordmann%40eksempel.no">Skriv til Kari</a></p>'
    "</body></html>\n",
    subtype="html",
)
m.add_attachment(pdf(120), maintype="application", subtype="pdf", filename="faktura.pdf")
m.add_attachment(b"%PDF-1.4\n", maintype="application", subtype="pdf", filename="søknad om støtte til barnehageplass for Øyvind Åsen våren 2025.pdf")
# Quoted-printable labelled iso-8859-1 whose bytes are UTF-8.
tekst = m.get_payload()[0]
plain = tekst.get_payload()[0]
del plain["Content-Transfer-Encoding"]
plain.set_payload("Hei Kari,\n\nf=C3=B8dselsnummeret til =C3=98yvind st=C3=A5r i vedlegget.\nHilsen =C3=85se\n")
plain.set_param("charset", "iso-8859-1")
plain["Content-Transfer-Encoding"] = "quoted-printable"
skriv("vedtak.eml", m)

# A forwarded message with its own attachment, and a TNEF part known only by its signature.
indre = EmailMessage()
hoder(indre, "Opprinnelig: journalnotat")
indre.set_content("Journalnotat for Kari Nordmann, født 01.02.1980.\n")
indre.add_attachment(b"\x89PNG\r\n\x1a\n" + tilfeldig.randbytes(3000), maintype="image", subtype="png", filename="røntgen.png")
ytre = EmailMessage()
hoder(ytre, "VS: Opprinnelig: journalnotat")
ytre.set_content("Se videresendt melding.\n")
ytre.add_attachment(indre)
ytre.add_attachment(b"\x78\x9f\x3e\x22" + tilfeldig.randbytes(2000), maintype="application", subtype="octet-stream", filename="data.bin")
skriv("videresendt.eml", ytre)

# Nine nested multipart levels.
innerst = MIMEText("Innerst inne: Kari Nordmann\n", "plain", "utf-8")
del innerst["Content-Transfer-Encoding"]
innerst["Content-Transfer-Encoding"] = "8bit"
innerst.set_payload("Innerst inne: Kari Nordmann\n")
del_ = innerst
for niva in range(9, 0, -1):
    mp = MIMEMultipart("mixed", boundary=f"niva{niva}")
    mp.attach(MIMEText(f"Nivå {niva}: Åse\n", "plain", "utf-8"))
    mp.attach(del_)
    del_ = mp
hoder(del_, "Nestet")
skriv("nestet.eml", del_)

# A mailbox of three messages.
boks_sti = ut / "tre.mbox"
boks_sti.unlink(missing_ok=True)
boks = mailbox.mbox(boks_sti)
for i, navn in enumerate(["Kari Nordmann", "Per Hansen", "Åse Bjørnstad"]):
    e = EmailMessage()
    hoder(e, f"Melding {i + 1}")
    e.set_content(f"Hei {navn},\nFrom the desk of Øyvind.\n")
    if i == 1:
        e.add_attachment(tilfeldig.randbytes(4000), maintype="application", subtype="octet-stream", filename="lønn.xlsx")
    boks.add(e)
boks.flush()
boks.close()

# uuencoded files inside a plain body and an x-uuencode part.
notat = "Notat om Kari Nordmann, tlf 912 34 567.\n".encode()
uu_tekst = subprocess.run(["uuencode", "notat.txt"], input=notat, capture_output=True, check=True).stdout.decode()
uu_bin = subprocess.run(["uuencode", "bilde.jpg"], input=b"\xff\xd8\xff\xe0" + tilfeldig.randbytes(3000), capture_output=True, check=True).stdout.decode()
e = EmailMessage()
hoder(e, "Uuencode")
e.set_content(f"Her er filene:\n\n{uu_tekst}\nog et bilde:\n\n{uu_bin}\nHilsen Åse\n", cte="8bit")
skriv("uuencode.eml", e)

# Calendar and contact cards made by vobject.
kort = vobject.vCard()
kort.add("n").value = vobject.vcard.Name(family="Nordmann", given="Kari")
kort.add("fn").value = "Kari Nordmann"
kort.add("tel").value = "+47 912 34 567"
kort.add("note").value = "Bor i Bjørnveien 3"
foto = kort.add("photo")
foto.value = b"\xff\xd8\xff\xe0" + tilfeldig.randbytes(6000)
foto.encoding_param = "b"
foto.type_param = "JPEG"
kal = vobject.iCalendar()
ev = kal.add("vevent")
ev.add("uid").value = "m1@eksempel.no"
ev.add("summary").value = "Møte med Kari Nordmann om søknaden"
ev.add("description").value = "Ta med legeerklæringen til Øyvind"
import datetime

ev.add("dtstart").value = datetime.datetime(2026, 12, 16, 10, 0)
ev.add("dtstamp").value = datetime.datetime(2026, 12, 15, 9, 0)
vedlegg = ev.add("attach")
vedlegg.value = tilfeldig.randbytes(3000).decode("latin-1")
vedlegg.encoding_param = "BASE64"
vedlegg.value_param = "BINARY"
e = EmailMessage()
hoder(e, "Kort og kalender")
e.set_content("Se vedlagt kort og invitasjon.\n")
e.add_attachment(kort.serialize().encode(), maintype="text", subtype="vcard", filename="kari.vcf")
e.add_attachment(kal.serialize().encode(), maintype="text", subtype="calendar", filename="mote.ics")
# A vCard 2.1 note in quoted-printable windows-1252.
e.add_attachment(
    b"BEGIN:VCARD\r\nVERSION:2.1\r\nN:Hansen;Per\r\nNOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=WINDOWS-1252:P=E5r=F8rende: =\r\n=C5se Bj=F8rnstad\r\nEND:VCARD\r\n",
    maintype="text",
    subtype="x-vcard",
    filename="per.vcf",
)
skriv("kort.eml", e)

# Charsets: UTF-7, windows-1252 HTML, UTF-16, an undecodable part, PGP blocks.
e = MIMEMultipart("mixed", boundary="tegnsett")
hoder(e, "Tegnsett")
for kodek, navn, tekst, undertype in [
    ("utf-7", "utf-7", "UTF-7: Kari Nordmann bor på Ås + Bø\n", "plain"),
    ("cp1252", "windows-1252", "<html><body><p>Bj\u00f8rn &#x00C5;se &nbsp;\u00ad Nordmann</p></body></html>\n", "html"),
    ("utf-16", "utf-16", "UTF-16: Åse Bjørnstad\n", "plain"),
    ("koi8-r", "koi8-r", "Кари Нордманн\n", "plain"),
]:
    p = Message()
    p["Content-Type"] = f'text/{undertype}; charset="{navn}"'
    p["Content-Transfer-Encoding"] = "base64"
    p.set_payload(base64.encodebytes(tekst.encode(kodek)).decode())
    e.attach(p)
p = Message()
p["Content-Type"] = "text/plain; charset=us-ascii"
p["Content-Transfer-Encoding"] = "base64"
p.set_payload(base64.encodebytes(b"\x00\x01\x02binary\x03\x04" * 20).decode())
e.attach(p)
p = Message()
p["Content-Type"] = "text/plain"
p["Content-Transfer-Encoding"] = "x-rot13"
p.set_payload("Xnev Abeqznaa\n")
e.attach(p)
pgp = (
    "-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\nSignert tekst fra Kari Nordmann.\n"
    "-----BEGIN PGP SIGNATURE-----\n\niQEzBAEBCAAdFiEEabc\n=abcd\n-----END PGP SIGNATURE-----\n"
    "-----BEGIN PGP PUBLIC KEY BLOCK-----\n\nmQINBGabc\n-----END PGP PUBLIC KEY BLOCK-----\n"
)
e.attach(MIMEText(pgp, "plain", "utf-8"))
skriv("tegnsett.eml", e)

# The same kind of message written as UTF-16LE with a byte-order mark, and an Apple Mail .emlx.
e = EmailMessage()
hoder(e, "UTF-16-fil")
e.set_content("Hei Kari Nordmann, her er svaret fra Øyvind.\n")
tekst16 = e.as_bytes(policy=SMTP).decode("utf-8")
(ut / "utf16.eml").write_bytes(b"\xff\xfe" + tekst16.encode("utf-16-le"))
emlx = e.as_bytes(policy=policy.default)
(ut / "apple.emlx").write_bytes(
    str(len(emlx)).encode() + b"        \n" + emlx
    + b'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>sender</key><string>oyvind.as@eksempel.no</string></dict></plist>\n'
)
