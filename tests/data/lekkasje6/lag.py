#!/usr/bin/python3
"""The rarer kinds Vuzuv reads, with Norwegian personal data planted where
their writers put it:
A mailbox (.mbox) of eleven messages: «From » separators and «>From » and
«>>From » quoting in bodies, base64, quoted-printable (a soft line break
inside a name), Windows-1252 and flowed bodies, RFC 2047 names in From, To,
Cc, Sender and Reply-To in both B and Q forms, one encoded word split over
folded lines and an identity number split over two encoded words,
Return-Path, Received and Thread-Topic, a forwarded message (message/rfc822)
with its own attachment, a saved message attached as octet-stream with its
own base64 body, an RTF attachment, attachment names in RFC 2231 form
(filename*=utf-8''…, also in continuations) and as an encoded word, a
winmail.dat (TNEF) part, an HTML part with the name in an attribute, and
calendar invites with ORGANIZER and ATTENDEE names (CN=) and mailto
addresses, folded lines and an escaped description.
Apple Mail's .emlx: the byte count line, the message and the trailing plist
with sender and subject.
RTF as Word writes it: the info group (author, operator, title, company),
hidden text, a HYPERLINK mailto field, bookmarks, an annotation with its
author, header, footer, footnote, a table, user properties, names written
with \\'f8, \\u248? and \\uc2 escapes, a name split by formatting groups, a
picture.
Office variants: .docm and .xlsm with a macro part (vbaProject.bin holding a
name in the clear), .dotx and .xltx templates, .potx and .ppsx made from a
LibreOffice presentation.
JSON with names and numbers in keys, \\u-escaped letters (an @ too) and
nested arrays, an identity number typed as a number; Markdown with YAML front
matter (a list, quoted names, a block scalar), an HTML comment and a link
definition.

    lag.py <mappe> [--utvalg]

Writes the documents into <mappe> and <mappe>/../plantet.json: per file the
planted values ({art, verdi}) and the words that must survive ({art: "behold", verdi}).
Deterministic. Only python-docx and openpyxl are run; --utvalg makes the
same files (the corpus is small enough to run whole)."""
import base64, pathlib, quopri, shutil, sys
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent))
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "kontorkorpus"))
from plantering import Person, CT, XML, behold, endre_pakke, esc, legg_til, mellom, n, noter, skriv_plantet, standard

HER = pathlib.Path(__file__).parent
ut = pathlib.Path(sys.argv[1])
ut.mkdir(parents=True, exist_ok=True)


FOLK = [Person(i, *v, (300, 11), (1506_44_0000, 4127), (38261570, 7019), "bydel.example.no") for i, v in enumerate([
    ("Synnøve", "Brekkhus", 14, 2, 1971), ("Åsmund", "Vetlesen", 3, 9, 1983), ("Gunnvor", "Lidal", 22, 6, 1958),
    ("Bjørnar", "Eidsvåg", 8, 11, 1990), ("Hildegunn", "Strømsæther", 30, 1, 1966), ("Torstein", "Kvåle", 17, 4, 1979),
    ("Ingebjørg", "Sørhaug", 5, 12, 1961), ("Eirik", "Mæhlum", 26, 3, 1995), ("Randveig", "Åkre", 11, 7, 1949),
    ("Sigbjørn", "Nesvold", 19, 10, 1974), ("Kristin", "Fløtten", 2, 5, 1988), ("Audgunn", "Hegseth", 24, 8, 1963),
    ("Leiv", "Tørresdal", 9, 2, 1956), ("Marta", "Øyås", 15, 11, 2001), ("Halstein", "Bjørkli", 28, 6, 1969),
    ("Oddveig", "Rimstad", 7, 1, 1977), ("Torgeir", "Haldorsen", 20, 9, 1984), ("Bodil", "Kjøsnes", 13, 3, 1952),
    ("Vebjørn", "Lunåsmo", 4, 7, 1992), ("Gudrun", "Teigland", 25, 10, 1960), ("Asle", "Fjørtoft", 1, 4, 1973),
    ("Ranveig", "Hovdenak", 18, 12, 1981), ("Sølvi", "Granum", 10, 5, 1967), ("Ketil", "Aurdal", 29, 8, 1955),
    ("Jofrid", "Mykland", 6, 6, 1986), ("Arnfinn", "Sæbø", 23, 2, 1970), ("Ellinor", "Vassbotn", 16, 9, 1994),
    ("Trygve", "Husebø", 12, 1, 1962), ("Borghild", "Kvernmo", 27, 5, 1976), ("Rolv", "Ødegaard", 3, 3, 1959),
])]


def tlf(m):
    return f"{m[:3]} {m[3:5]} {m[5:]}"


def b_ord(s):
    return "=?utf-8?B?" + base64.b64encode(s.encode()).decode() + "?="


def q_ord(s, tegnsett="iso-8859-1"):
    b = s.encode(tegnsett)
    return f"=?{tegnsett}?Q?" + "".join("_" if c == 32 else chr(c) if chr(c).isalnum() and c < 128 else f"={c:02X}" for c in b) + "?="


def b64_linjer(data):
    t = base64.b64encode(data).decode()
    return "\n".join(t[i:i + 76] for i in range(0, len(t), 76))


# ============================================================ a mailbox


def postboks():
    fil = "Postkasse barnevern.mbox"
    F = FOLK
    meldinger = []
    # 1: «From » quoting in a plain body, names in B and Q forms, a Q word split over folded lines.
    meldinger.append(
        "From saksbehandler@bydel.example.no Mon Mar  4 09:12:44 2024\n"
        f"From: {b_ord(n(fil, F[0]))} <{noter(fil, 'epost', F[0].epost)}>\n"
        f"To: =?iso-8859-1?Q?Bj=F8rnar_Eids?=\n =?iso-8859-1?Q?v=E5g?= <{noter(fil, 'epost', F[3].epost)}>\n"
        f"Cc: {q_ord(F[4].navn)} <postmottak@bydel.example.no>,\n {b_ord(F[5].navn)} <{noter(fil, 'epost', F[5].epost)}>\n"
        "Subject: Oppfølging etter hjemmebesøk\n"
        "Date: Mon, 4 Mar 2024 09:12:44 +0100\n"
        "Message-ID: <a1@bydel.example.no>\n"
        "MIME-Version: 1.0\n"
        "Content-Type: text/plain; charset=utf-8\n"
        "Content-Transfer-Encoding: 8bit\n\n"
        "Hei,\n\nreferat fra hjemmebesøket:\n"
        f">From {n(fil, F[6])} kom det en bekymringsmelding i februar.\n"
        f"Gutten har fødselsnummer {noter(fil, 'fnr', mellom(F[6].fnr))} og bor hos mor.\n"
        "Tiltaksplanen sendes innen fredag.\n")
    n(fil, F[3]), n(fil, F[4]), n(fil, F[5])
    # 2: a base64 body and a Q name in To.
    tekst2 = (f"Vedtak om tiltak for {n(fil, F[7])}, fødselsnummer {noter(fil, 'fnr', F[7].fnr)}.\n"
              f"Kontonummer for refusjon: {noter(fil, 'konto', F[7].konto)}.\nSaken drøftes i teammøtet.\n")
    meldinger.append(
        "From postmottak@bydel.example.no Tue Mar  5 14:02:10 2024\n"
        f"From: {q_ord(n(fil, F[8]), 'utf-8')} <{noter(fil, 'epost', F[8].epost)}>\n"
        f"To: {q_ord(n(fil, F[9]))} <{noter(fil, 'epost', F[9].epost)}>\n"
        "Subject: =?utf-8?B?" + base64.b64encode("Vedtak – tiltak".encode()).decode() + "?=\n"
        "Date: Tue, 5 Mar 2024 14:02:10 +0100\n"
        "MIME-Version: 1.0\n"
        "Content-Type: text/plain; charset=utf-8\n"
        "Content-Transfer-Encoding: base64\n\n" + b64_linjer(tekst2.encode()) + "\n")
    # 3: quoted-printable with a soft line break inside the name and the phone number.
    navn3 = n(fil, F[10])
    tekst3 = (f"Mor {navn3} ringte fra {noter(fil, 'telefon', tlf(F[10].mobil))} og ba om nytt møte.\n"
              "Hun ønsker tolk til samtalen.\n")
    qp = quopri.encodestring(tekst3.encode(), quotetabs=False).decode()
    # A writer breaks lines at 76; here inside the surname, as long lines do.
    i = qp.index("Fl")
    qp = qp[:i + 2] + "=\n" + qp[i + 2:]
    meldinger.append(
        "From teamleder@bydel.example.no Wed Mar  6 08:30:00 2024\n"
        f"From: Teamleder <teamleder@bydel.example.no>\n"
        f"To: {n(fil, F[11])} <{noter(fil, 'epost', F[11].epost)}>\n"
        "Subject: Telefon fra mor\n"
        "Date: Wed, 6 Mar 2024 08:30:00 +0100\n"
        "MIME-Version: 1.0\n"
        "Content-Type: text/plain; charset=utf-8\n"
        "Content-Transfer-Encoding: quoted-printable\n\n" + qp)
    # 4: a forwarded message with its own attachment.
    vedlegg4 = f"Journalnotat\n{n(fil, F[12])} ({noter(fil, 'fnr', F[12].fnr)}) møtte til samtale.\n"
    meldinger.append(
        "From leder@bydel.example.no Thu Mar  7 11:45:00 2024\n"
        "From: Avdelingsleder <leder@bydel.example.no>\n"
        "To: Arkiv <arkiv@bydel.example.no>\n"
        "Subject: VS: Journalnotat\n"
        "Date: Thu, 7 Mar 2024 11:45:00 +0100\n"
        "MIME-Version: 1.0\n"
        'Content-Type: multipart/mixed; boundary="ytre4"\n\n'
        "--ytre4\nContent-Type: text/plain; charset=utf-8\n\nVideresendt til arkivering.\n\n"
        "--ytre4\nContent-Type: message/rfc822\nContent-Disposition: inline\n\n"
        f"From: {b_ord(n(fil, F[13]))} <{noter(fil, 'epost', F[13].epost)}>\n"
        "To: Avdelingsleder <leder@bydel.example.no>\n"
        f"Subject: Journalnotat om {n(fil, F[12])}\n"
        "Date: Wed, 6 Mar 2024 16:20:00 +0100\n"
        "MIME-Version: 1.0\n"
        'Content-Type: multipart/mixed; boundary="indre4"\n\n'
        "--indre4\nContent-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: 8bit\n\n"
        f"Vedlagt notatet. Ring meg på {noter(fil, 'telefon', tlf(F[13].mobil))}.\n\n"
        '--indre4\nContent-Type: text/plain; charset=utf-8; name="journalnotat.txt"\n'
        'Content-Disposition: attachment; filename="journalnotat.txt"\nContent-Transfer-Encoding: base64\n\n'
        + b64_linjer(vedlegg4.encode()) + "\n--indre4--\n\n--ytre4--\n")
    # 5: an attachment named in RFC 2231 form, and a winmail.dat.
    vedleggsnavn = f"Sakkyndig vurdering {F[14].navn}.txt"
    noter(fil, "navn", F[14].navn), noter(fil, "etternavn", F[14].etternavn)
    rfc2231 = "".join(c if c.isascii() and (c.isalnum() or c in ".-_") else "".join(f"%{b:02X}" for b in c.encode()) for c in vedleggsnavn)
    tnef = (b"\x78\x9f\x3e\x22\x01\x00" + b"\x01\x06\x90\x08\x00\x04\x00\x00\x00\x00\x00\x01\x00"
            + b"\x02\x10\x80" + f"Samtale med {F[15].navn}, mobil {F[15].mobil}\x00".encode("cp1252") + b"\x00\x00")
    noter(fil, "navn", F[15].navn), noter(fil, "etternavn", F[15].etternavn), noter(fil, "telefon", F[15].mobil)
    meldinger.append(
        "From fagleder@bydel.example.no Fri Mar  8 10:00:00 2024\n"
        f"From: {n(fil, F[16])} <{noter(fil, 'epost', F[16].epost)}>\n"
        "To: Arkiv <arkiv@bydel.example.no>\n"
        "Subject: Sakkyndig vurdering\n"
        "Date: Fri, 8 Mar 2024 10:00:00 +0100\n"
        "MIME-Version: 1.0\n"
        'Content-Type: multipart/mixed; boundary="del5"\n\n'
        "--del5\nContent-Type: text/plain; charset=utf-8\n\nVurderingen ligger vedlagt.\n\n"
        f"--del5\nContent-Type: text/plain; charset=utf-8\nContent-Disposition: attachment;\n filename*=utf-8''{rfc2231}\n"
        "Content-Transfer-Encoding: base64\n\n" + b64_linjer(f"Vurdering av {F[14].navn}\n".encode()) + "\n\n"
        '--del5\nContent-Type: application/ms-tnef; name="winmail.dat"\nContent-Disposition: attachment; filename="winmail.dat"\n'
        "Content-Transfer-Encoding: base64\n\n" + b64_linjer(tnef) + "\n--del5--\n")
    # 6: a calendar invite.
    org, delt = F[17], F[18]
    n(fil, org), n(fil, delt), noter(fil, "epost", org.epost), noter(fil, "epost", delt.epost)
    attendee = f'ATTENDEE;CN="{delt.navn}";ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION:mailto:{delt.epost}'
    folded = attendee[:40] + "\r\n " + attendee[40:]
    ics = ("BEGIN:VCALENDAR\r\nPRODID:-//Microsoft Corporation//Outlook 16.0 MIMEDIR//EN\r\nVERSION:2.0\r\nMETHOD:REQUEST\r\n"
           "BEGIN:VEVENT\r\n"
           f'ORGANIZER;CN="{org.navn}":mailto:{org.epost}\r\n{folded}\r\n'
           "DTSTART:20240312T090000Z\r\nDTEND:20240312T100000Z\r\n"
           f"SUMMARY:Ansvarsgruppemøte for {n(fil, F[19])}\r\nLOCATION:Møterom Furu\r\n"
           "UID:040000008200E00074C5B7101A82E008\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
    meldinger.append(
        "From kalender@bydel.example.no Mon Mar 11 07:55:00 2024\n"
        f"From: {b_ord(org.navn)} <{org.epost}>\n"
        f"To: {q_ord(delt.navn)} <{delt.epost}>\n"
        "Subject: Invitasjon: Ansvarsgruppemøte\n"
        "Date: Mon, 11 Mar 2024 07:55:00 +0100\n"
        "MIME-Version: 1.0\n"
        'Content-Type: multipart/alternative; boundary="kal6"\n\n'
        "--kal6\nContent-Type: text/plain; charset=utf-8\n\nVelkommen til ansvarsgruppemøte tirsdag.\n\n"
        '--kal6\nContent-Type: text/calendar; charset=utf-8; method=REQUEST\nContent-Transfer-Encoding: 8bit\n\n'
        + ics.replace("\r\n", "\n") + "\n--kal6--\n")
    # 7: routing and threading headers, an attachment name as an encoded word, a Latin-1 QP attachment.
    R7, S7 = F[20], F[24]
    n(fil, R7), n(fil, S7), noter(fil, "epost", R7.epost), noter(fil, "epost", S7.epost)
    vedlegg7 = f"Klage fra {S7.navn}, telefon {tlf(S7.mobil)}.\n"
    noter(fil, "telefon", tlf(S7.mobil))
    meldinger.append(
        f"From {R7.epost} Tue Mar 12 15:40:00 2024\n"
        f"Return-Path: <{R7.epost}>\n"
        f"Received: from mx.bydel.example.no by mail.bydel.example.no\n for <{S7.epost}>; Tue, 12 Mar 2024 15:40:00 +0100\n"
        f"From: {b_ord(R7.navn)} <{R7.epost}>\n"
        f"Sender: {q_ord(R7.navn, 'utf-8')} <{R7.epost}>\n"
        f"Reply-To: {b_ord(S7.navn)} <{S7.epost}>\n"
        f"Disposition-Notification-To: <{R7.epost}>\n"
        "To: Arkiv <arkiv@bydel.example.no>\n"
        f"Thread-Topic: {q_ord('Klage fra ' + S7.navn, 'utf-8')}\n"
        "Subject: Klage\n"
        "Date: Tue, 12 Mar 2024 15:40:00 +0100\n"
        "MIME-Version: 1.0\n"
        'Content-Type: multipart/mixed; boundary="del7"\n\n'
        "--del7\nContent-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: base64\n\n"
        + b64_linjer(f"<html><body><p>Klagen fra <b>{esc(S7.fornavn)}</b> <i>{esc(S7.etternavn)}</i> er registrert.</p></body></html>".encode()) + "\n\n"
        f'--del7\nContent-Type: text/plain; charset=iso-8859-1; name="{b_ord("Klage " + S7.navn + ".txt")}"\n'
        f'Content-Disposition: attachment; filename="{b_ord("Klage " + S7.navn + ".txt")}"\nContent-Transfer-Encoding: quoted-printable\n\n'
        + quopri.encodestring(vedlegg7.encode("iso-8859-1")).decode() + "\n--del7--\n")
    # 8: an invite whose description is escaped and folded inside a name.
    O8 = F[26]
    beskrivelse = f"DESCRIPTION:Møte om oppfølging\\, ta med papirer.\\nKontakt: {O8.navn}\\, {tlf(O8.mobil)}"
    n(fil, O8), noter(fil, "telefon", tlf(O8.mobil))
    i = beskrivelse.index(O8.etternavn) + 3
    ics8 = ("BEGIN:VCALENDAR\nVERSION:2.0\nMETHOD:REQUEST\nBEGIN:VEVENT\n"
            + beskrivelse[:i] + "\n " + beskrivelse[i:] + "\n"
            "SUMMARY:Oppfølgingsmøte\nDTSTART:20240320T080000Z\nEND:VEVENT\nEND:VCALENDAR\n")
    meldinger.append(
        "From kalender@bydel.example.no Wed Mar 13 07:00:00 2024\n"
        "From: Kalender <kalender@bydel.example.no>\nTo: Arkiv <arkiv@bydel.example.no>\nSubject: Invitasjon\n"
        "MIME-Version: 1.0\nContent-Type: text/calendar; charset=utf-8; method=REQUEST\nContent-Transfer-Encoding: base64\n\n"
        + b64_linjer(ics8.replace("\n", "\r\n").encode()) + "\n")
    # 9: an attachment name in RFC 2231 continuations, a flowed body with a doubly quoted «>>From ».
    A9, V9 = F[27], F[28]
    n(fil, A9), noter(fil, "epost", A9.epost), noter(fil, "navn", V9.navn), noter(fil, "etternavn", V9.etternavn)
    navn9 = f"Uttalelse om {V9.navn}.txt"
    kodet9 = "".join(c if c.isascii() and (c.isalnum() or c in ".-_") else "".join(f"%{b:02X}" for b in c.encode()) for c in navn9)
    biter9 = [kodet9[i:i + 18] for i in range(0, len(kodet9), 18)]
    param9 = ";\n".join(f" filename*{i}*={'utf-8' + chr(39) * 2 if i == 0 else ''}{b}" for i, b in enumerate(biter9))
    meldinger.append(
        f"From {A9.epost} Thu Mar 14 09:00:00 2024\n"
        f"From: {n(fil, A9)} <{A9.epost}>\n"
        "To: Arkiv <arkiv@bydel.example.no>\n"
        "Subject: Uttalelse\n"
        "MIME-Version: 1.0\n"
        'Content-Type: multipart/mixed; boundary="del9"\n\n'
        "--del9\nContent-Type: text/plain; charset=utf-8; format=flowed\n\n"
        f"Uttalelsen fra skolen gjelder {V9.fornavn} \n{V9.etternavn} og er lagt ved.\n"
        f">>From {V9.navn} sitt eget brev: se vedlegget.\n\n"
        f"--del9\nContent-Type: text/plain; charset=utf-8\nContent-Disposition: attachment;\n{param9}\n"
        "Content-Transfer-Encoding: base64\n\n" + b64_linjer(f"Uttalelse: {V9.navn} trives.\n".encode()) + "\n--del9--\n")
    # 10: a Windows-1252 body in a UTF-8 mailbox, a number split over two encoded words, a raw UTF-8 header,
    # an HTML part with the name in an attribute and a mailto link.
    A10, B10, C10 = F[29], F[6], F[16]
    n(fil, A10), n(fil, B10), n(fil, C10), noter(fil, "fnr", B10.fnr), noter(fil, "epost", C10.epost)
    fnr10 = B10.fnr
    meldinger.append(
        (f"From arkiv@bydel.example.no Fri Mar 15 12:00:00 2024\n"
         f"From: {A10.navn} <arkiv@bydel.example.no>\n"
         "To: Arkiv <arkiv@bydel.example.no>\n"
         f"Subject: =?utf-8?Q?Journal_f=C3=B8dt_{fnr10[:4]}?= =?utf-8?Q?{fnr10[4:]}?=\n"
         "MIME-Version: 1.0\n"
         'Content-Type: multipart/alternative; boundary="del10"\n\n'
         "--del10\nContent-Type: text/plain; charset=windows-1252\nContent-Transfer-Encoding: 8bit\n\n").encode("utf-8").decode("utf-8")
        + "\x00CP1252\x00"
        + "\n--del10\nContent-Type: text/html; charset=utf-8\nContent-Transfer-Encoding: BASE64\n\n"
        + b64_linjer(f'<p title="Sendt av {esc(C10.navn)}">Se <a href="mailto:{C10.epost}">saksbehandleren</a>.</p>'.encode()).replace("\n", "\r\n")
        + "\n--del10--\n")
    # 11: a message saved as a file and attached as octet-stream, its own body in base64, and an RTF attachment.
    A11, B11, C11 = F[8], F[12], F[14]
    indre = (f"From: {b_ord(A11.navn)} <{A11.epost}>\nTo: Arkiv <arkiv@bydel.example.no>\nSubject: Melding\n"
             "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\nContent-Transfer-Encoding: base64\n\n"
             + b64_linjer(f"Melding om {B11.navn}, fødselsnummer {B11.fnr}.\n".encode()) + "\n")
    rtf11 = ("{\\rtf1\\ansi\\ansicpg1252{\\info{\\author " + rtf_esc(C11.navn) + "}}\\pard Notat om "
             + "{\\b " + rtf_esc(C11.fornavn) + "} " + rtf_esc(C11.etternavn) + ", tlf " + tlf(C11.mobil) + ".\\par}")
    n(fil, A11), n(fil, B11), n(fil, C11), noter(fil, "epost", A11.epost), noter(fil, "fnr", B11.fnr), noter(fil, "telefon", tlf(C11.mobil))
    meldinger.append(
        "From arkiv@bydel.example.no Sat Mar 16 09:30:00 2024\n"
        "From: Arkiv <arkiv@bydel.example.no>\nTo: Arkiv <arkiv@bydel.example.no>\nSubject: Lagret melding\n"
        "MIME-Version: 1.0\n"
        'Content-Type: multipart/mixed; boundary="del11"\n\n'
        "--del11\nContent-Type: text/plain; charset=utf-8\n\nTo filer til journalen.\n\n"
        '--del11\nContent-Type: application/octet-stream; name="melding.eml"\nContent-Disposition: attachment; filename="melding.eml"\n'
        "Content-Transfer-Encoding: base64\n\n" + b64_linjer(indre.encode()) + "\n\n"
        '--del11\nContent-Type: application/rtf; name="notat.rtf"\nContent-Disposition: attachment; filename="notat.rtf"\n'
        "Content-Transfer-Encoding: base64\n\n" + b64_linjer(rtf11.encode("ascii")) + "\n--del11--\n")
    cp1252 = f"Barnet {B10.navn} skal ha samvær hver helg.\n".encode("cp1252")
    (ut / fil).write_bytes("\n".join(meldinger).encode("utf-8").replace(b"\x00CP1252\x00", cp1252))
    behold(fil, "hjemmebesøket", "Tiltaksplanen", "teammøtet", "arkivering", "Vurderingen", "Velkommen", "Uttalelsen", "helg", "journalen", "Thu Mar", "Thu, 07 Mar", "20240312T090000Z", "20240320T080000Z")


def apple_mail():
    fil = "Melding fra Mail.emlx"
    A, B, C = FOLK[20], FOLK[21], FOLK[22]
    melding = (f"From: {b_ord(n(fil, A))} <{noter(fil, 'epost', A.epost)}>\n"
               f"To: {n(fil, B)} <{noter(fil, 'epost', B.epost)}>\n"
               f"Subject: Innkalling for {n(fil, C)}\n"
               "Date: Tue, 12 Mar 2024 13:14:15 +0100\n"
               "MIME-Version: 1.0\n"
               "Content-Type: text/plain; charset=utf-8\n"
               "Content-Transfer-Encoding: 8bit\n\n"
               f"Innkalling til avklaringsmøte. Adressen er {noter(fil, 'adresse', 'Kløverveien 23 B')}.\n"
               f"Fødselsnummer {noter(fil, 'fnr', C.fnr)}.\n").encode()
    plist = (XML.replace(' standalone="yes"', "") + '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
             '<plist version="1.0">\n<dict>\n\t<key>date-received</key>\n\t<integer>1710245655</integer>\n'
             '\t<key>flags</key>\n\t<integer>8590195713</integer>\n'
             f"\t<key>sender</key>\n\t<string>{esc(A.navn)} &lt;{A.epost}&gt;</string>\n"
             f"\t<key>subject</key>\n\t<string>Innkalling for {esc(C.navn)}</string>\n"
             f"\t<key>to</key>\n\t<string>{esc(B.navn)} &lt;{B.epost}&gt;</string>\n</dict>\n</plist>\n").encode()
    (ut / fil).write_bytes(f"{len(melding)}\n".encode() + melding + plist)
    behold(fil, "avklaringsmøte", "Innkalling")


# ============================================================ RTF


def rtf_esc(s, u=False):
    """Non-ASCII as Word writes it: \\'xx in the code page, or \\uN? with a fallback."""
    return "".join(c if ord(c) < 128 else (f"\\u{ord(c)}?" if u else f"\\'{c.encode('cp1252')[0]:02x}") for c in s)


def rtf():
    fil = "Notat fra Word.rtf"
    F = FOLK
    SPLITT, SKJULT, LENKE, MERK, BOKM, INFO, OPER = F[23], F[24], F[25], F[26], F[27], F[28], F[29]
    n(fil, INFO), n(fil, OPER), noter(fil, "epost", LENKE.epost)
    png = ("89504e470d0a1a0a0000000d49484452000000010000000108020000009077"
           "53de0000000c4944415408d763f8cfc0000003010100c9fe92ef0000000049454e44ae426082")
    tekst = (
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1044{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\n"
        "{\\colortbl ;\\red0\\green0\\blue255;}\n"
        f"{{\\*\\generator Riched20 10.0.19041}}{{\\info{{\\title Notat om {rtf_esc(SPLITT.navn)}}}{{\\author {rtf_esc(INFO.navn)}}}"
        f"{{\\operator {rtf_esc(OPER.navn)}}}{{\\company Fyllingsdalen {rtf_esc(INFO.etternavn)} AS}}"
        "{\\creatim\\yr2024\\mo3\\dy13\\hr9\\min5}}\n"
        "\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang1044 Samtalenotat fra oppf\\'f8lgingsm\\'f8tet.\\par\n"
        f"Klient: {{\\b {rtf_esc(SPLITT.fornavn)}}} {{\\i {rtf_esc(SPLITT.etternavn)}}}, f\\'f8dt {noter(fil, 'fnr', SPLITT.fnr)}.\\par\n"
        f"Kontaktperson {rtf_esc('Åsmund', u=True)} {rtf_esc(F[1].etternavn, u=True)} m\\'f8tte ogs\\'e5.\\par\n"
        f"{{\\v Intern merknad: {rtf_esc(SKJULT.navn)} tlf {noter(fil, 'telefon', tlf(SKJULT.mobil))}}}Tiltaket videref\\'f8res.\\par\n"
        f"Sp\\'f8rsm\\'e5l sendes til {{\\field{{\\*\\fldinst{{HYPERLINK \"mailto:{LENKE.epost}\" }}}}{{\\fldrslt{{\\ul\\cf1 saksbehandler}}}}}}.\\par\n"
        f"{{\\*\\bkmkstart {rtf_esc(BOKM.etternavn)}}}Vedtaket{{\\*\\bkmkend {rtf_esc(BOKM.etternavn)}}} gjelder fra april.\\par\n"
        f"Evaluering{{\\*\\atnid {MERK.fornavn[0]}{MERK.etternavn[0]}}}{{\\*\\atnauthor {rtf_esc(MERK.navn)}}}\\chatn"
        f"{{\\*\\annotation{{\\*\\atndate 1710320700}}\\pard\\plain \\f0\\fs20 Sjekk med {rtf_esc(MERK.navn)} f\\'f8rst.}} etter seks uker.\\par\n"
        f"{{\\pict\\pngblip\\picw1\\pich1\\picwgoal1440\\pichgoal1440 {png}}}\\par\n"
        "Neste gjennomgang i juni.\\par\n"
        f"{{\\header \\pard\\plain Saksbehandler {rtf_esc(F[0].navn)}\\par}}{{\\footer \\pard\\plain Tlf {noter(fil, 'telefon', tlf(F[0].mobil))}\\par}}\n"
        f"Se fotnote{{\\super\\chftn}}{{\\footnote\\pard\\plain\\chftn Opplyst av {rtf_esc(F[2].navn, u=True)}.}}.\\par\n"
        f"\\trowd\\cellx3000\\cellx6000\\intbl Verge\\cell {rtf_esc(F[5].navn)}\\cell\\row\\pard\n"
        f"{{\\*\\userprops {{\\propname Saksbehandler}}\\proptype30{{\\staticval {rtf_esc(F[3].navn)}}}}}\n"
        f"\\uc2 Fullmektig {rtf_esc(F[7].fornavn)} M\\u230\\'e6\\'e6hlum\\uc1 .\\par\n}}\n")
    n(fil, SPLITT), n(fil, SKJULT), n(fil, MERK), noter(fil, "etternavn", BOKM.etternavn), n(fil, F[1], "Åsmund " + F[1].etternavn), n(fil, F[0]), n(fil, F[2]), n(fil, F[5]), n(fil, F[3]), n(fil, F[7]), noter(fil, "navn", F[7].fornavn)
    (ut / fil).write_bytes(tekst.encode("ascii"))
    behold(fil, "Samtalenotat", "Verge", "Fullmektig", "Tiltaket", "saksbehandler", "Evaluering", "gjennomgang", "april")


# ============================================================ Office variants

VBA_REL = "http://schemas.microsoft.com/office/2006/relationships/vbaProject"


def vba_prosjekt(p):
    """A macro part: an OLE file's bytes where a module's source and the project's author stand in the clear."""
    return (b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + b"\x00" * 24 + b"\x3e\x00\x03\x00\xfe\xff\x09\x00" + b"\x00" * 472
            + f'Attribute VB_Name = "Modul1"\r\nSub Fyll()\r\n  Range("A1").Value = "{p.navn}"\r\n  Range("A2").Value = "{p.fnr}"\r\nEnd Sub\r\n'.encode("cp1252")
            + b"\x00" * 64 + f"Forfatter={p.navn}\r\n".encode("cp1252") + b"\x00" * 32)


def word_base(fil, tekster):
    import docx
    d = docx.Document()
    for t in tekster:
        d.add_paragraph(t)
    d.save(str(ut / fil))


def word_makro():
    fil = "Skjema med makro.docm"
    A, B = FOLK[2], FOLK[9]
    word_base(fil, ["Søknad om støttekontakt", f"Søker: {n(fil, A)}, fødselsnummer {noter(fil, 'fnr', A.fnr)}.", "Makroen fyller ut feltene."])
    med_makro(fil, "word/document.xml", f"{CT}.wordprocessingml.document.main+xml", "application/vnd.ms-word.document.macroEnabled.main+xml", B)
    behold(fil, "støttekontakt", "Makroen")


def med_makro(fil, hoveddel, type_fra, type_til, p):
    """The package made macro-enabled: its main part's type, a vbaProject.bin beside it holding p in the clear."""
    mappe, navn_ = hoveddel.rsplit("/", 1)
    noter(fil, "navn", p.navn), noter(fil, "etternavn", p.etternavn), noter(fil, "fnr", p.fnr)

    def endre(navn, x):
        if navn == "[Content_Types].xml":
            return standard(x.replace(type_fra, type_til), "bin", "application/vnd.ms-office.vbaProject")
        if navn == f"{mappe}/_rels/{navn_}.rels":
            return legg_til(x, "</Relationships>", f'<Relationship Id="rIdVba" Type="{VBA_REL}" Target="vbaProject.bin"/>')
        return x
    endre_pakke(ut / fil, endre, {f"{mappe}/vbaProject.bin": vba_prosjekt(p)})


def excel_base(fil, rader):
    import openpyxl
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Oversikt"
    for r in rader:
        ws.append(r)
    wb.save(str(ut / fil))


def excel_makro():
    fil = "Beregning med makro.xlsm"
    A, B = FOLK[4], FOLK[11]
    excel_base(fil, [["Navn", "Fødselsnummer", "Timer"], [n(fil, A), noter(fil, "fnr", A.fnr), 12], ["Sum", None, 12]])
    med_makro(fil, "xl/workbook.xml", f"{CT}.spreadsheetml.sheet.main+xml", "application/vnd.ms-excel.sheet.macroEnabled.main+xml", B)
    behold(fil, "Timer", "Sum")


def bytt_type(fil, fra, til):
    endre_pakke(ut / fil, lambda navn, x: x.replace(fra, til) if navn == "[Content_Types].xml" else x)


def maler():
    fil = "Brevmal vedtak.dotx"
    A = FOLK[6]
    word_base(fil, ["Vedtak om praktisk bistand", f"Saksbehandler: {n(fil, A)}, telefon {noter(fil, 'telefon', tlf(A.mobil))}.", "Vedtaket kan påklages."])
    bytt_type(fil, f"{CT}.wordprocessingml.document.main+xml", f"{CT}.wordprocessingml.template.main+xml")
    behold(fil, "bistand", "påklages")

    fil = "Timeliste mal.xltx"
    B = FOLK[8]
    excel_base(fil, [["Ansatt", "E-post", "Uke"], [n(fil, B), noter(fil, "epost", B.epost), 11]])
    bytt_type(fil, f"{CT}.spreadsheetml.sheet.main+xml", f"{CT}.spreadsheetml.template.main+xml")
    behold(fil, "Ansatt", "Uke")

    for fil, typ, p in (("Presentasjonsmal.potx", "template", FOLK[10]), ("Lysbildefremvisning.ppsx", "slideshow", FOLK[12])):
        shutil.copyfile(HER.parent / "kontor" / "libreoffice-presentasjon.pptx", ut / fil)

        def endre(navn, x, p=p, fil=fil, typ=typ):
            if navn == "[Content_Types].xml":
                return x.replace(f"{CT}.presentationml.presentation.main+xml", f"{CT}.presentationml.{typ}.main+xml")
            if navn == "ppt/slides/slide1.xml":
                return (x.replace("Klient: Ola </a:t>", f"Klient: {esc(p.fornavn)} </a:t>").replace(">Nord</a:t>", f">{esc(p.etternavn[:3])}</a:t>")
                        .replace(">mann</a:t>", f">{esc(p.etternavn[3:])}</a:t>").replace("Adresse: Storgata 5", "Adresse: " + noter(fil, "adresse", "Myrveien 9 A")))
            return x
        n(fil, p)
        endre_pakke(ut / fil, endre)
        behold(fil, "Klient")


# ============================================================ JSON and Markdown


def json_fil():
    fil = "Eksport fra fagsystem.json"
    A, B, C, D = FOLK[13], FOLK[15], FOLK[17], FOLK[27]
    n(fil, D), noter(fil, "fnr", D.fnr), noter(fil, "epost", D.epost)
    epost_esc = D.epost.replace("@", "\\u0040")
    u = lambda s: "".join(c if ord(c) < 128 else f"\\u{ord(c):04x}" for c in s)
    n(fil, A), n(fil, B), n(fil, C), noter(fil, "fnr", A.fnr), noter(fil, "fnr", B.fnr), noter(fil, "telefon", C.mobil), noter(fil, "epost", C.epost)
    tekst = ("{\n"
             '  "eksportert": "2024-03-14",\n'
             f'  "{u(A.navn)}": {{"rolle": "klient", "saker": [[2024, "Tiltak"], [2023, "Undersøkelse"]]}},\n'
             f'  "{B.fnr}": "{u(B.navn)}",\n'
             '  "kontakter": [\n'
             f'    {{"navn": "{u(C.navn)}", "telefon": ["{C.mobil}", null], "epost": "{C.epost}"}},\n'
             f'    [["merknad", "Fødselsnummer {A.fnr} hentet fra folkeregisteret"]],\n'
             f'    {{"fnr": {D.fnr}, "epost": "{epost_esc}", "navn": "{u(D.fornavn)}\\u0020{u(D.etternavn)}", "sti": "C:\\\\Users\\\\{D.fornavn.lower()}\\/{u(D.etternavn)}"}}\n'
             "  ]\n}\n")
    (ut / fil).write_text(tekst, encoding="utf-8")
    behold(fil, "eksportert", "Tiltak", "folkeregisteret")


def markdown():
    fil = "Referat med forside.md"
    A, B = FOLK[19], FOLK[21]
    tekst = ("---\n"
             "tittel: Referat fra ansvarsgruppemøte\n"
             f"forfatter: {n(fil, A)}\n"
             f"epost: {noter(fil, 'epost', A.epost)}\n"
             "dato: 2024-03-15\n"
             "deltakere:\n"
             f"  - '{n(fil, FOLK[23])}'\n"
             f"  - navn: \"{n(fil, FOLK[25])}\"\n    telefon: {noter(fil, 'telefon', FOLK[25].mobil)}\n"
             "notat: |\n"
             f"  Ring {n(fil, FOLK[1])} etter møtet,\n  fødselsnummer {noter(fil, 'fnr', FOLK[1].fnr)}.\n"
             "---\n\n"
             f"<!-- utkast: sjekk med {n(fil, FOLK[3])} -->\n"
             "# Referat\n\n"
             f"Til stede: {n(fil, B)} og skolen. Neste møte avtales senere.\n\n"
             f"Spørsmål: [skriv til sekretæren](mailto:{noter(fil, 'epost', FOLK[29].epost)}) eller [lederen][1].\n\n"
             f"[1]: mailto:{noter(fil, 'epost', FOLK[5].epost)} \"{n(fil, FOLK[5])}\"\n")
    (ut / fil).write_text(tekst, encoding="utf-8")
    behold(fil, "Referat", "skolen", "avtales")


postboks()
apple_mail()
rtf()
word_makro()
excel_makro()
maler()
json_fil()
markdown()
skriv_plantet(ut)
