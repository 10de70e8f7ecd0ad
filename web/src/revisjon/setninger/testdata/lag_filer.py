#!/usr/bin/python3
"""Makes the sentence reader's and the model merge's fixtures with real writers:
a mail message by Python's email package, a workbook by openpyxl and a Word
document with tracked changes by LibreOffice. Run it again to make them anew."""
import email.message
import email.policy
import os
import shutil
import subprocess
import tempfile

import openpyxl

her = os.path.dirname(os.path.abspath(__file__))

m = email.message.EmailMessage(policy=email.policy.SMTP)
m["From"] = "Lise Berg <lise.berg@example.no>"
m["To"] = "Per Olsen <per.olsen@example.no>"
m["Subject"] = "Oppfølging av Ingrid"
m["Date"] = "Mon, 04 Mar 2024 09:15:00 +0100"
m["Message-ID"] = "<oppfolging-1@example.no>"
m.set_content(
    "Hei Per,\n\n"
    "Ingrid Hansen ringte i går og fortalte at hun har sovet dårlig siden operasjonen.\n"
    "Møtet neste uke holdes som vanlig i andre etasje.\n\n"
    "Hilsen Lise\n"
)
with open(os.path.join(her, "oppfolging.eml"), "wb") as f:
    f.write(bytes(m))

wb = openpyxl.Workbook()
ark = wb.active
ark.title = "Logg"
for rad in [
    ("Observasjon", "Beboer"),
    ("Var urolig hele natten og ville ikke spise", "Kari Nordmann"),
    ("Ringte datteren og gråt lenge etterpå", "Ola Hansen"),
    ("Fikk besøk av sønnen sin i helgen", "Ingrid Berg"),
    ("Per Olsen", "Kari Nordmann"),
]:
    ark.append(rad)
wb.properties.creator = "Vuzuv"
wb.properties.created = wb.properties.modified = __import__("datetime").datetime(2024, 3, 4, 9, 0, 0)
wb.save(os.path.join(her, "beboerlogg.xlsx"))

# A name that stands in the shared text of a tracked paragraph: both readings hold it.
FODT = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body>
  <office:text>
   <text:tracked-changes>
    <text:changed-region text:id="ct1">
     <text:insertion><office:change-info><dc:creator>Lise Berg</dc:creator><dc:date>2024-03-04T10:00:00</dc:date></office:change-info></text:insertion>
    </text:changed-region>
    <text:changed-region text:id="ct2">
     <text:deletion><office:change-info><dc:creator>Lise Berg</dc:creator><dc:date>2024-03-04T10:00:00</dc:date></office:change-info><text:p>i forrige uke</text:p></text:deletion>
    </text:changed-region>
   </text:tracked-changes>
   <text:p>Ingrid Hansen ringte <text:change-start text:change-id="ct1"/>i går<text:change-end text:change-id="ct1"/><text:change text:change-id="ct2"/> om vedtaket.</text:p>
  </office:text>
 </office:body>
</office:document>
"""
with tempfile.TemporaryDirectory() as tmp:
    kilde = os.path.join(tmp, "sporet.fodt")
    with open(kilde, "w", encoding="utf-8") as f:
        f.write(FODT)
    subprocess.run(
        ["soffice", "-env:UserInstallation=file://" + os.path.join(tmp, "profil"), "--headless", "--convert-to", "docx", "--outdir", tmp, kilde],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
    )
    shutil.copy(os.path.join(tmp, "sporet.docx"), os.path.join(her, "sporet.docx"))
