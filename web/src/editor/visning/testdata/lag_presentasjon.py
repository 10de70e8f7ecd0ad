#!/usr/bin/python3
# A presentation for the slide view's tests: a flat ODP written here,
# converted to .pptx by LibreOffice (text boxes, a list, a table, a group, a
# picture with alt text, speaker notes, a hidden slide).
#   /usr/bin/python3 lag_presentasjon.py   (in this folder)
import base64, os, subprocess, sys, tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from smaabilde import png


bilde = base64.b64encode(png(60, 40, b"\x20\x60\xa0")).decode()
boks = lambda x, y, w, h, tekst, ekstra="": (
    f'<draw:frame {ekstra} svg:x="{x}cm" svg:y="{y}cm" svg:width="{w}cm" svg:height="{h}cm"><draw:text-box>{tekst}</draw:text-box></draw:frame>'
)
notat = lambda t: f'<presentation:notes><draw:frame presentation:class="notes" svg:x="2cm" svg:y="14cm" svg:width="17cm" svg:height="10cm"><draw:text-box><text:p>{t}</text:p></draw:text-box></draw:frame></presentation:notes>'

fodp = f'''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.presentation">
 <office:automatic-styles>
  <style:page-layout style:name="PM1"><style:page-layout-properties fo:page-width="28cm" fo:page-height="15.75cm" style:print-orientation="landscape"/></style:page-layout>
  <style:style style:name="skjult" style:family="drawing-page"><style:drawing-page-properties presentation:visibility="hidden"/></style:style>
 </office:automatic-styles>
 <office:master-styles><style:master-page style:name="Standard" style:page-layout-name="PM1"/></office:master-styles>
 <office:body><office:presentation>
  <draw:page draw:name="Forside" draw:master-page-name="Standard">
   {boks(2, 1, 24, 2.5, "<text:p>Møteplan for saken</text:p>", 'presentation:class="title"')}
   {boks(2, 4, 24, 2, "<text:p>Kontakt Kari Nordmann om vedtaket</text:p>")}
   {boks(2, 7, 24, 5, "<text:list><text:list-item><text:p>Første punkt</text:p></text:list-item><text:list-item><text:p>Andre punkt</text:p></text:list-item></text:list>")}
   {notat("Bare i notatene: ring Ola")}
  </draw:page>
  <draw:page draw:name="Skjult" draw:style-name="skjult" draw:master-page-name="Standard">
   {boks(2, 2, 24, 3, "<text:p>Innhold på et skjult lysbilde</text:p>")}
  </draw:page>
  <draw:page draw:name="Tabell" draw:master-page-name="Standard">
   <draw:frame svg:x="2cm" svg:y="1cm" svg:width="12cm" svg:height="3cm"><table:table>
    <table:table-column/><table:table-column/>
    <table:table-row><table:table-cell><text:p>Navn</text:p></table:table-cell><table:table-cell><text:p>Rolle</text:p></table:table-cell></table:table-row>
    <table:table-row><table:table-cell><text:p>Per Hansen</text:p></table:table-cell><table:table-cell><text:p>Leder</text:p></table:table-cell></table:table-row>
   </table:table></draw:frame>
   <draw:g>
    {boks(2, 6, 8, 2, "<text:p>I gruppen venstre</text:p>")}
    {boks(12, 6, 8, 2, "<text:p>I gruppen høyre</text:p>")}
   </draw:g>
   <draw:frame svg:x="20cm" svg:y="9cm" svg:width="6cm" svg:height="4cm"><draw:image><office:binary-data>{bilde}</office:binary-data></draw:image>
    <svg:title>Bildetittel</svg:title><svg:desc>Bildebeskrivelse av Ola</svg:desc></draw:frame>
  </draw:page>
 </office:presentation></office:body>
</office:document>
'''

with tempfile.TemporaryDirectory() as t:
    kilde = os.path.join(t, "presentasjon.fodp")
    with open(kilde, "w", encoding="utf-8") as f:
        f.write(fodp)
    env = dict(os.environ, HOME=t)
    subprocess.run(["soffice", "--headless", "--convert-to", "pptx", "--outdir", t, kilde], check=True, env=env, capture_output=True)
    os.replace(os.path.join(t, "presentasjon.pptx"), os.path.join(here, "presentasjon.pptx"))
