"""Writes the Word fixtures of the view tests: one with python-docx, one by
LibreOffice from a small flat ODF text (text box, footnote, tracked change,
hidden text, external image, javascript: link)."""
import copy
import os
import shutil
import subprocess
import sys
import tempfile

from docx import Document
from docx.oxml import parse_xml
from docx.oxml.ns import nsdecls
from docx.shared import Pt

ut = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))

# Five pages under one header, a hidden run, a Wingdings check mark and a legacy check box checked by default.
d = Document()
d.sections[0].header.paragraphs[0].text = "Topptekst for saken"
for i in range(5):
    p = d.add_paragraph(f"Side {i + 1}: Ola Nordmann bor i Storgata {i + 1}.")
    p.runs[0].font.name = "Calibri"
    if i == 0:
        skjult = p.add_run(" Skjult merknad om Kari.")
        skjult.font.hidden = True
        sym = p.add_run()
        sym._r.append(parse_xml(f'<w:sym {nsdecls("w")} w:font="Wingdings" w:char="F0FC"/>'))
        boks = d.add_paragraph("Samtykke: ")
        for xml in (
            f'<w:r {nsdecls("w")}><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="Kryss1"/><w:enabled/>'
            '<w:checkBox><w:sizeAuto/><w:default w:val="1"/></w:checkBox></w:ffData></w:fldChar></w:r>',
            f'<w:r {nsdecls("w")}><w:instrText xml:space="preserve"> FORMCHECKBOX </w:instrText></w:r>',
            f'<w:r {nsdecls("w")}><w:fldChar w:fldCharType="end"/></w:r>',
        ):
            boks._p.append(parse_xml(xml))
    if i < 4:
        d.add_page_break()
d.save(os.path.join(ut, "fem_sider.docx"))

FODT = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:automatic-styles>
  <style:style style:name="Skjult" style:family="text"><style:text-properties text:display="none"/></style:style>
  <style:style style:name="Ramme" style:family="graphic"><style:graphic-properties style:wrap="parallel" style:horizontal-pos="right" style:horizontal-rel="paragraph" fo:border="0.5pt solid #000000"/></style:style>
 </office:automatic-styles>
 <office:body><office:text>
  <text:tracked-changes>
   <text:changed-region text:id="ct1"><text:insertion><office:change-info><dc:creator>Kari</dc:creator><dc:date>2026-03-01T10:00:00</dc:date></office:change-info></text:insertion></text:changed-region>
  </text:tracked-changes>
  <text:p>Brev til Ola Nordmann<text:note text:id="n1" text:note-class="footnote"><text:note-citation>1</text:note-citation><text:note-body><text:p>Fotnote om fødselsnummer 01017012345.</text:p></text:note-body></text:note>.</text:p>
  <text:p><draw:frame draw:style-name="Ramme" draw:name="Boks" text:anchor-type="paragraph" svg:width="5cm" svg:height="2cm" svg:x="10cm" svg:y="0cm"><draw:text-box><text:p>Tekstboks: Kari Hansen</text:p></draw:text-box></draw:frame>Avsnitt med tekstboks.</text:p>
  <text:p>Endret: <text:change-start text:change-id="ct1"/>lagt til tekst<text:change-end text:change-id="ct1"/>.</text:p>
  <text:p>Synlig <text:span text:style-name="Skjult">skjult tekst</text:span> her.</text:p>
  <text:p><text:a xlink:type="simple" xlink:href="javascript:alert(1)">Klikk her</text:a> og <draw:frame draw:name="Bilde" text:anchor-type="as-char" svg:width="2cm" svg:height="2cm"><draw:image xlink:href="https://eksempel.invalid/bilde.png" xlink:type="simple" xlink:show="embed"/></draw:frame> slutt.</text:p>
 </office:text></office:body>
</office:document>
"""
mappe = tempfile.mkdtemp()
try:
    kilde = os.path.join(mappe, "lo.fodt")
    with open(kilde, "w", encoding="utf-8") as f:
        f.write(FODT)
    subprocess.run(["soffice", f"-env:UserInstallation=file://{mappe}/profil", "--headless", "--convert-to", "docx", "--outdir", mappe, kilde],
                   check=True, capture_output=True, timeout=180)
    shutil.copy(os.path.join(mappe, "lo.docx"), os.path.join(ut, "lo.docx"))
finally:
    shutil.rmtree(mappe, ignore_errors=True)
