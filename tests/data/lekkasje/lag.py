#!/usr/bin/python3
"""Documents the way Norwegian offices write them (case notes, minutes, letters,
GP referrals, child-welfare and NAV decisions, HR sheets, e-mail threads, CSV
exports), with personal data planted as people write it: names of many origins
in capitals, reversed, with initials, particles and genitive; identity numbers,
D- and H-numbers; phone numbers in every grouping; addresses with flat numbers.

    lag.py <mappe> [--utvalg]

Writes the documents into <mappe> and <mappe>/../plantet.json: per file the
planted values ({art, opphav, verdi}) and the ordinary words that must survive
({art: "behold", verdi}). Deterministic. --utvalg writes only the small slice
the command-line test runs."""
import datetime, email.message, email.policy, email.utils, json, pathlib, subprocess, sys, tempfile
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "kontorkorpus"))
import verdier  # the identity and account numbers' check digits

ut = pathlib.Path(sys.argv[1])
utvalg = "--utvalg" in sys.argv
ut.mkdir(parents=True, exist_ok=True)
plantet = {}


def fnr(dato, ind, d_nummer=False, h_nummer=False):
    """A valid identity number for ddmmyy (D-number: day + 40, H-number: month + 40)."""
    dag, mnd, aar = int(dato[:2]) + (40 if d_nummer else 0), int(dato[2:4]) + (40 if h_nummer else 0), int(dato[4:])
    return next(f for i in range(ind, ind + 60) if (f := verdier.fnr(dag, mnd, aar, i)))


def mellom(f):
    return f"{f[:6]} {f[6:]}"


class Person:
    def __init__(self, fornavn, etternavn, opphav, dato, nr):
        self.fornavn, self.etternavn, self.opphav = fornavn, etternavn, opphav
        self.navn = f"{fornavn} {etternavn}"
        self.dato = dato
        self.fnr = fnr(dato, 100 + 37 * nr)
        self.konto = verdier.konto(1503_10_0000 + 7919 * nr)
        m = 91234500 + 1117 * nr
        self.mobil = str(m)


FOLK = {k: Person(*v, i) for i, (k, v) in enumerate({
    "kari": ("Kari", "Nordmann", "norsk", "030387"),
    "annemarie": ("Anne-Marie", "Haugen Berg", "norsk", "120766"),
    "pieter": ("Pieter", "van der Meulen", "nederlandsk", "250971"),
    "elle": ("Elle Márjá", "Utsi", "samisk", "170492"),
    "ante": ("Ánte", "Gaup", "samisk", "080863"),
    "tuula": ("Tuula", "Kemppainen", "kvensk", "291058"),
    "malgorzata": ("Małgorzata", "Wiśniewska", "polsk", "140281"),
    "ruta": ("Rūta", "Kazlauskienė", "litauisk", "140279"),
    "hodan": ("Hodan", "Abdullahi Farah", "somalisk", "030315"),
    "abdirahman": ("Abdirahman", "Mohamed Yusuf", "somalisk", "011080"),
    "fatima": ("Fatima", "Al-Hassan", "arabisk", "220690"),
    "yonas": ("Yonas", "Tesfamariam", "eritreisk", "050588"),
    "lan": ("Nguyễn Thị", "Lan", "vietnamesisk", "190874"),
    "siriporn": ("Siriporn", "Chaiyaporn", "thai", "300985"),
    "oksana": ("Oksana", "Kovalenko", "ukrainsk", "110293"),
    "torjus": ("Torjus", "Eikeland", "norsk", "060577"),
    "minh": ("Trần Văn", "Minh", "vietnamesisk", "210468"),
    "kanya": ("Kanya", "Srisuk", "thai", "130791"),
    "selam": ("Selam", "Gebremedhin", "eritreisk", "030387"),
    "xasan": ("Xasan Cali", "Warsame", "somalisk", "090979"),
    "amina": ("Amina", "Abu Khalil", "arabisk", "271195"),
}.items())}


def noter(fil, art, verdi, opphav=""):
    plantet.setdefault(fil, []).append({"art": art, "opphav": opphav, "verdi": verdi})


def navn(fil, p, skrevet=None, art="navn"):
    """A name as written, and its surname: a half-replaced name leaks the surname."""
    skrevet = skrevet or p.navn
    noter(fil, art, skrevet, p.opphav)
    if skrevet != p.etternavn and p.etternavn.casefold() in skrevet.casefold():
        noter(fil, "etternavn", p.etternavn, p.opphav)
    return skrevet


def behold(fil, *ord_):
    for o in ord_:
        noter(fil, "behold", o)


def v(fil, art, verdi):
    noter(fil, art, verdi)
    return verdi


# ---------------------------------------------------------------- texts
def saksnotat(fil):
    k, t, a = FOLK["kari"], FOLK["torjus"], FOLK["annemarie"]
    d = fnr("150585", 311, d_nummer=True)
    return [
        "SAKSNOTAT",
        "Sak 2024/1187 – oppfølging i bolig",
        f"Bruker: {navn(fil, k, k.navn.upper())}, fnr. {v(fil, 'fnr', mellom(k.fnr))}",
        f"Adresse: {v(fil, 'adresse', 'Storgata 12 B, H0201')}, 0182 Oslo",
        f"Telefon: {v(fil, 'telefon', '+47 912 34 500')}",
        "",
        f"Samtale 14.03.2024. {navn(fil, k, 'Kari')} møtte presis. Hun fortalte at {navn(fil, k, 'Nordmanns', 'genitiv')} "
        "tidligere samboer har flyttet ut. Hun sover dårlig og har fått resept på Sobril.",
        f"Naboen, {navn(fil, t, 'Eikeland, Torjus')}, har ringt inn bekymring. Han kan nås på {v(fil, 'telefon', '0047 48 12 34 56')}.",
        f"Ny leietaker i samme oppgang er registrert med D-nummer {v(fil, 'dnummer', d)}.",
        f"Saken er drøftet med {navn(fil, a, 'A.-M. Haugen Berg')} i boligkontoret i Oslo.",
        "",
        "Saksbehandler: Rådgiver ved NAV Grünerløkka",
    ]


def referat(fil):
    a, p, e, tu, k = FOLK["annemarie"], FOLK["pieter"], FOLK["elle"], FOLK["tuula"], FOLK["kari"]
    return [
        "Møtereferat – samarbeidsmøte",
        "Dato: tirsdag 9. april 2024, kl. 09.00–10.30, Teams",
        f"Til stede: {navn(fil, a, a.navn.upper())} (leder), {navn(fil, p)}, {navn(fil, e)}, "
        f"{navn(fil, tu, 'T. Kemppainen')}",
        f"Forfall: {navn(fil, k, 'Kari N.')}",
        f"Referent: {navn(fil, p, 'van der Meulen, Pieter')}",
        "",
        "Sak 12/24 Budsjett",
        f"{navn(fil, a, 'Anne-Marie')} la fram forslag til budsjett. Økonomisjefen var enig.",
        "Sak 13/24 Tolketjeneste",
        f"{navn(fil, e, 'Elle Márjás')} forslag om samisk tolk ble vedtatt. {navn(fil, tu, 'Tuula')} følger opp "
        "med kvensk språksenter i Tromsø.",
        "Neste møte: tirsdag 7. mai 2024.",
    ]


def brev(fil):
    l, o = FOLK["lan"], FOLK["oksana"]
    return [
        navn(fil, l),
        v(fil, "adresse", "Tollbugata 7, leil. 304"),
        "0152 OSLO",
        "",
        "Vår ref.: 24/3307                                  Oslo, 2. mai 2024",
        "",
        "Svar på søknad om startlån",
        "",
        f"Hei {navn(fil, l, 'Lan')},",
        f"Vi viser til søknaden din datert 12. april. Du er født {v(fil, 'fodselsdato', '19. august 1974')} "
        f"og har fødselsnummer {v(fil, 'fnr', l.fnr)}.",
        f"Lånet utbetales til konto {v(fil, 'konto', l.konto)} når pantedokumentet er tinglyst.",
        f"Ring meg gjerne på {v(fil, 'telefon', '22 05 46 81')} om noe er uklart.",
        "",
        "Med vennlig hilsen",
        navn(fil, o),
        "rådgiver, Husbanken",
        v(fil, "epost", "oksana.kovalenko@husbanken.no"),
    ]


def henvisning(fil):
    r, t = FOLK["ruta"], FOLK["torjus"]
    return [
        "HENVISNING TIL DISTRIKTSPSYKIATRISK SENTER",
        f"Pasient: {navn(fil, r, 'KAZLAUSKIENĖ, RŪTA')}",
        f"Fødselsnummer: {v(fil, 'fnr', r.fnr)}",
        f"Adresse: {v(fil, 'adresse', 'Postboks 412')}, 9008 Tromsø",
        f"Mobil: {v(fil, 'telefon', '915 55 210')}",
        "",
        f"Problemstilling: {navn(fil, r, 'Rūta')} har hatt nedstemthet i et halvt år. "
        "Diagnose: F32.1 Moderat depressiv episode. Hun har også diabetes type 2.",
        "Medisiner: Sertralin 50 mg x 1, Metformin 500 mg x 2.",
        f"Hun er katolikk og ønsker at presten i menigheten informeres. {navn(fil, r, 'Rūtas')} ektefelle er "
        "medlem av Fagforbundet.",
        "",
        "Vennlig hilsen",
        f"{navn(fil, t, 'Torjus Eikeland')}, fastlege",
        "Legesenteret, Storgata 1, 9008 Tromsø",
    ]


def barnevern(fil):
    h, ab, f = FOLK["hodan"], FOLK["abdirahman"], FOLK["fatima"]
    return [
        "VEDTAK OM HJELPETILTAK",
        "Barneverntjenesten i Bydel Søndre Nordstrand",
        f"Barnet: {navn(fil, h)}, født {v(fil, 'fodselsdato', '03.03.2015')}",
        f"Mor: {navn(fil, f)}, {v(fil, 'adresse', 'Mortensrudveien 40 H0305')}, 1283 Oslo",
        f"Far: {navn(fil, ab, 'ABDIRAHMAN MOHAMED YUSUF')}, tlf. {v(fil, 'telefon', '46 81 22 09')}",
        "",
        f"Barneverntjenesten har vurdert {navn(fil, h, 'Hodans')} skolesituasjon. Mor er muslim og ønsker at "
        "barnet får halal mat på skolen. Far har somalisk bakgrunn og snakker lite norsk.",
        f"{navn(fil, ab, 'Yusuf')} har uttalt at han er enig i tiltaket.",
        "Vedtaket er fattet etter barnevernsloven § 3-1.",
        "Du kan klage på vedtaket til Statsforvalteren i Oslo og Viken.",
    ]


def nav(fil):
    y, s = FOLK["yonas"], FOLK["siriporn"]
    h = fnr("050588", 200, h_nummer=True)
    return [
        "# Vedtak om arbeidsavklaringspenger",
        "",
        f"**Til:** {navn(fil, y)}  ",
        f"**H-nummer:** {v(fil, 'hnummer', h)}  ",
        f"**Kontonummer:** {v(fil, 'konto', y.konto)}",
        "",
        f"NAV har innvilget arbeidsavklaringspenger fra 1. juni 2024. {navn(fil, y, 'Yonas')} har vært sykmeldt "
        "etter en skulderskade og er under behandling hos fysioterapeut.",
        "",
        "| Navn | Rolle | Telefon |",
        "|---|---|---|",
        f"| {navn(fil, y)} | Søker | {v(fil, 'telefon', '930 12 874')} |",
        f"| {navn(fil, s)} | Veileder | {v(fil, 'telefon', '55 55 33 33')} |",
        "",
        f"Spørsmål kan rettes til veileder {navn(fil, s, 'S. Chaiyaporn')}, "
        f"{v(fil, 'epost', 'siriporn.chaiyaporn@nav.no')}.",
        f"Bilen din ({v(fil, 'bilnummer', 'EL 48213')}) er ikke tatt med i vurderingen.",
        f"Passnummer oppgitt i søknaden: {v(fil, 'pass', 'FK3917264')}.",
    ]


def eposttekst(fil):
    m, o, k = FOLK["malgorzata"], FOLK["oksana"], FOLK["kari"]
    return "\n".join([
        "Hei Oksana,",
        "",
        f"takk for raskt svar. Jeg har snakket med {navn(fil, k, 'Kari')} igjen, og hun ønsker et møte neste uke.",
        f"Hun er gravid og har svangerskapsdiabetes, så vi bør ta hensyn til det. Hun bor nå i "
        f"{v(fil, 'adresse', 'Kirkeveien 64 A')}, 0364 Oslo.",
        "",
        "Vennlig hilsen",
        navn(fil, m),
        "Seniorrådgiver | Oslo kommune",
        f"Mob: {v(fil, 'telefon', '+4790412377')}",
        "",
        f"Fra: {navn(fil, o)} <{v(fil, 'epost', 'oksana.kovalenko@husbanken.no')}>",
        "Sendt: mandag 6. mai 2024 14:02",
        f"Til: {navn(fil, m, 'Wiśniewska, Małgorzata')}",
        "Emne: SV: Kari",
        "",
        f"> Hei {navn(fil, m, 'Małgorzata')},",
        f"> jeg har fått saken til {navn(fil, k, 'Kari Nordmann')} ({v(fil, 'fnr', mellom(k.fnr))}).",
        "> Kan du sende meg referatet fra forrige møte?",
        ">",
        f"> Hilsen {navn(fil, o, 'Oksana')}",
    ])


def journal(fil):
    mi, ka, se, xa, am, an = FOLK["minh"], FOLK["kanya"], FOLK["selam"], FOLK["xasan"], FOLK["amina"], FOLK["annemarie"]
    return [
        "Journalnotat 22.05.2024",
        f"Til stede: {navn(fil, mi)}, {navn(fil, ka)} og tolk.",
        f"{navn(fil, mi, 'Minh')} fortalte at {navn(fil, ka, 'Kanyas', 'genitiv')} bror har flyttet. "
        f"{navn(fil, se)} (f. {v(fil, 'fodselsdato', '03.03.87')}) møtte også.",
        f"{navn(fil, se, 'Selams', 'genitiv')} telefon er {v(fil, 'telefon', '22-33-44-55')}, alternativt "
        f"{v(fil, 'telefon', '(+47) 915 55 210')}. Hun skriver fra {v(fil, 'epost', 'Selam.G@Gmail.com')}.",
        f"Hun bor hos {navn(fil, xa)}, {v(fil, 'adresse', 'Skogveien 3A')}, 1410 Kolbotn.",
        f"{navn(fil, am)} er Jehovas vitne. {navn(fil, am, 'Amina')} er lesbisk og medlem av LO.",
        f"{navn(fil, an, 'Anne-Maries', 'genitiv')} sønn går på Kolbotn skole.",
        f"Bilen har skiltnummer {v(fil, 'bilnummer', 'AB12345')}. Konto {v(fil, 'konto', '1503 19 50284')}.",
        f"{navn(fil, am, 'amina abu khalil')} skrev i chatten: ok",
    ]


HR_KOLONNER = ["Navn", "Fødselsnr.", "Adresse", "Telefon", "Kontonr.", "Stilling"]
HR = [("kari", "Storgata 12 B, 0182 Oslo", "Konsulent"), ("pieter", "Havnegata 3, 7010 Trondheim", "Avdelingsleder"),
      ("elle", "Báktevárri 8, 9520 Kautokeino", "Sykepleier"), ("malgorzata", "Nedre Storgate 19, 3015 Drammen", "Renholder"),
      ("ruta", "Sjøgata 4 C, 8006 Bodø", "Lærer"), ("abdirahman", "Tvetenveien 150, 0671 Oslo", "Sjåfør"),
      ("fatima", "Jerikoveien 22 H0402, 1067 Oslo", "Helsefagarbeider"), ("lan", "Kongens gate 31, 7011 Trondheim", "Kokk"),
      ("siriporn", "Strandgaten 88, 5013 Bergen", "Controller"), ("oksana", "Lillehammervegen 2, 2615 Lillehammer", "Tolk"),
      ("ante", "Sandgata 5, 9730 Karasjok", "Rådgiver"), ("tuula", "Elvegata 11, 9800 Vadsø", "Vaktmester")]


def hr_rader(fil, snudd=False):
    rader = []
    for i, (nøkkel, adr, stilling) in enumerate(HR):
        p = FOLK[nøkkel]
        skrevet = f"{p.etternavn}, {p.fornavn}" if snudd else p.navn
        f = p.fnr if i % 2 else mellom(p.fnr)
        tlf = [f"{p.mobil[:3]} {p.mobil[3:5]} {p.mobil[5:]}", f"+47 {p.mobil}", f"{p.mobil[:2]} {p.mobil[2:4]} {p.mobil[4:6]} {p.mobil[6:]}"][i % 3]
        rader.append([navn(fil, p, skrevet), v(fil, "fnr", f), v(fil, "adresse", adr.split(",")[0]) + adr[len(adr.split(",")[0]):],
                      v(fil, "telefon", tlf), v(fil, "konto", p.konto), stilling])
        behold(fil, stilling)
    return rader


# ---------------------------------------------------------------- writers
def docx_fil(fil, linjer, tittel=None):
    import docx
    d = docx.Document()
    for i, l in enumerate(linjer):
        if i == 0:
            d.add_heading(l, 1)
        else:
            d.add_paragraph(l)
    d.core_properties.author = "Saksbehandler"
    d.save(str(ut / fil))


def pdf_reportlab(fil, linjer):
    from reportlab.lib.pagesizes import A4
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    from reportlab.pdfgen import canvas
    pdfmetrics.registerFont(TTFont("DejaVu", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
    c = canvas.Canvas(str(ut / fil), pagesize=A4, invariant=1)
    c.setTitle("Brev")
    y = 800
    for l in linjer:
        c.setFont("DejaVu", 10)
        # Long lines wrap at words, as a letter template does.
        ord_, linje = l.split(" "), ""
        for o in ord_:
            if len(linje) + len(o) > 95:
                c.drawString(60, y, linje)
                y -= 15
                linje = ""
            linje = (linje + " " + o).strip()
        c.drawString(60, y, linje)
        y -= 15
    c.save()


def pdf_libreoffice(fil, linjer):
    with tempfile.TemporaryDirectory() as t:
        kilde = pathlib.Path(t) / (pathlib.Path(fil).stem + ".docx")
        import docx
        d = docx.Document()
        for l in linjer:
            d.add_paragraph(l)
        d.save(str(kilde))
        profil = pathlib.Path(t) / "profil"
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profil}", "--headless", "--convert-to", "pdf",
                        "--outdir", str(ut), str(kilde)], check=True, capture_output=True, timeout=180)


def xlsx_fil(fil):
    import openpyxl
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Ansatte"
    ws.append(HR_KOLONNER)
    for r in hr_rader(fil):
        ws.append(r)
    behold(fil, "Stilling", "Kontonr.")
    ws2 = wb.create_sheet("Fravær")
    ws2.append(["Ansatt", "Periode", "Årsak"])
    for nøkkel, periode, årsak in [("malgorzata", "uke 12–14", "Brudd i håndleddet"), ("lan", "uke 20", "Sykt barn"),
                                   ("ante", "uke 30–33", "Innlagt på psykiatrisk avdeling")]:
        p = FOLK[nøkkel]
        ws2.append([navn(fil, p, p.navn.upper()), periode, årsak])
    wb.properties.creator = "Personalavdelingen"
    wb.save(str(ut / fil))


def csv_fil(fil):
    linjer = [";".join(HR_KOLONNER)]
    for r in hr_rader(fil, snudd=True):
        linjer.append(";".join(f'"{c}"' if "," in c else c for c in r))
    behold(fil, "Stilling")
    (ut / fil).write_text("\n".join(linjer) + "\n", encoding="utf-8")


def eml_fil(fil):
    m, o = FOLK["malgorzata"], FOLK["oksana"]
    msg = email.message.EmailMessage(policy=email.policy.SMTP)
    msg["From"] = email.utils.formataddr((navn(fil, m, "Wiśniewska, Małgorzata"), v(fil, "epost", "malgorzata.wisniewska@oslo.kommune.no")))
    msg["To"] = email.utils.formataddr((o.navn, "oksana.kovalenko@husbanken.no"))
    msg["Subject"] = "SV: Kari"
    msg["Date"] = email.utils.format_datetime(datetime.datetime(2024, 5, 6, 15, 11, tzinfo=datetime.timezone.utc))
    msg["Message-ID"] = "<20240506151100.4711@oslo.kommune.no>"
    msg.set_content(eposttekst(fil))
    (ut / fil).write_bytes(msg.as_bytes())


def txt_fil(fil, linjer):
    (ut / fil).write_text("\n".join(linjer) + "\n", encoding="utf-8")


# Ordinary words each document holds that a clean copy must keep (outside the
# sentences about a person's private matters, which go whole: «… tidligere samboer har flyttet ut»).
BEHOLD = {
    "saksnotat.docx": ["Saksbehandler", "Rådgiver", "boligkontoret i Oslo"],
    "møtereferat.docx": ["Budsjett", "Økonomisjefen", "Tolketjeneste", "Tromsø", "Teams", "tirsdag"],
    "svarbrev.pdf": ["Husbanken", "startlån", "pantedokumentet", "rådgiver", "hilsen"],
    "henvisning.pdf": ["DISTRIKTSPSYKIATRISK SENTER", "Problemstilling", "Legesenteret", "hilsen"],
    "vedtak barnevern.docx": ["Statsforvalteren", "barnevernsloven", "Bydel Søndre Nordstrand"],
    "nav-vedtak.md": ["Veileder", "Søker", "vurderingen"],
    "epost tråd.eml": ["Seniorrådgiver", "Oslo kommune", "referatet", "hilsen"],
    "ansatte.xlsx": [],
    "ansatte eksport.csv": [],
    "notat fra samtale.txt": ["Saksbehandler", "boligkontoret i Oslo"],
    "journalnotat.docx": ["Journalnotat", "Kolbotn skole", "chatten", "skiltnummer"],
}

FILER = {
    "saksnotat.docx": lambda f: docx_fil(f, saksnotat(f)),
    "møtereferat.docx": lambda f: docx_fil(f, referat(f)),
    "svarbrev.pdf": lambda f: pdf_reportlab(f, brev(f)),
    "henvisning.pdf": lambda f: pdf_libreoffice(f, henvisning(f)),
    "vedtak barnevern.docx": lambda f: docx_fil(f, barnevern(f)),
    "nav-vedtak.md": lambda f: txt_fil(f, nav(f)),
    "epost tråd.eml": eml_fil,
    "ansatte.xlsx": xlsx_fil,
    "ansatte eksport.csv": csv_fil,
    "notat fra samtale.txt": lambda f: txt_fil(f, saksnotat(f)),
    "journalnotat.docx": lambda f: docx_fil(f, journal(f)),
}
# The slice the command-line test runs: one of each reader, no LibreOffice start.
UTVALG = ["saksnotat.docx", "journalnotat.docx", "svarbrev.pdf", "nav-vedtak.md", "epost tråd.eml", "ansatte.xlsx", "ansatte eksport.csv"]

for fil, lag in FILER.items():
    if utvalg and fil not in UTVALG:
        continue
    lag(fil)
    behold(fil, *BEHOLD[fil])
(ut.parent / "plantet.json").write_text(json.dumps(plantet, ensure_ascii=False, indent=1), encoding="utf-8")
