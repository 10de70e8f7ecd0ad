#!/usr/bin/python3
# The robustness corpus: documents that Debian packages ship as test data or
# samples (listed in NOTICE, installed by scripts/oppsett), none written here.
# The kinds no package ships (Word, Excel, PowerPoint from elsewhere) are the
# packaged LibreOffice templates and sample tables saved by LibreOffice itself.
# Usage: lag.py <mappe>   (prints the packages whose files are missing, exit 1)
import glob, os, shutil, subprocess, sys, tempfile

PY = "/usr/lib/python3.11/test"
MPL = "/usr/share/matplotlib/mpl-data"
SKI = "/usr/lib/python3/dist-packages/skimage/data"
LO = "/usr/lib/libreoffice/share/template/common"

# (package, source pattern, name in the corpus or None for the file's own name)
KOPIER = [
    ("python3-docx", "/usr/lib/python3/dist-packages/docx/templates/default.docx", "python-docx-mal.docx"),
    ("libpython3.11-testsuite", f"{PY}/test_email/data/msg_*.txt", "epost-{stamme}.eml"),
    ("libpython3.11-testsuite", f"{PY}/imghdrdata/python.png", None),
    ("libpython3.11-testsuite", f"{PY}/imghdrdata/python.jpg", None),
    ("libpython3.11-testsuite", f"{PY}/imghdrdata/python.tiff", None),
    ("libpython3.11-testsuite", f"{PY}/test_zoneinfo/data/zoneinfo_data.json", None),
    ("libpython3.11-testsuite", f"{PY}/cjkencodings/big5.txt", None),
    ("libpython3.11-testsuite", f"{PY}/cjkencodings/iso2022_kr.txt", None),
    ("libpython3.11-testsuite", f"{PY}/mailcap.txt", None),
    ("python-matplotlib-data", f"{MPL}/sample_data/*.csv", None),
    ("python-matplotlib-data", f"{MPL}/sample_data/grace_hopper.jpg", None),
    ("python-matplotlib-data", f"{MPL}/sample_data/logo2.png", None),
    ("python-matplotlib-data", f"{MPL}/images/matplotlib.pdf", None),
    ("python-matplotlib-data", f"{MPL}/images/home.pdf", None),
    ("python3-skimage", f"{SKI}/text.png", None),
    ("python3-skimage", f"{SKI}/hubble_deep_field.jpg", None),
    ("python3-skimage", f"{SKI}/chessboard_GRAY_U16.tif", None),
    ("python3-networkx", "/usr/share/doc/python3-networkx/examples/drawing/unix_email.mbox", None),
    ("libimage-exiftool-perl", "/usr/share/doc/libimage-exiftool-perl/html/MIE1.1-20070121.pdf", None),
    ("shared-mime-info", "/usr/share/doc/shared-mime-info/shared-mime-info-spec.pdf", None),
]
# Saved by LibreOffice in the kinds Vuzuv reads: (package, pattern, target format)
OMGJORTE = [
    ("libreoffice-common", f"{LO}/presnt/*.otp", "pptx"),
    ("libreoffice-common", f"{LO}/officorr/*.ott", "docx"),
    ("libreoffice-common", f"{LO}/personal/*.ott", "docx"),
    ("libreoffice-common", f"{LO}/internal/idxexample.odt", "docx"),
    ("python-matplotlib-data", f"{MPL}/sample_data/*.csv", "xlsx"),
]


def main(mappe):
    os.makedirs(mappe, exist_ok=True)
    mangler = set()
    for pakke, mønster, navn in KOPIER:
        treff = sorted(glob.glob(mønster))
        if not treff:
            mangler.add(pakke)
        for kilde in treff:
            stamme = os.path.splitext(os.path.basename(kilde))[0]
            ut = navn.format(stamme=stamme) if navn else os.path.basename(kilde)
            shutil.copyfile(kilde, os.path.join(mappe, ut))
    profil = tempfile.mkdtemp()
    try:
        for pakke, mønster, art in OMGJORTE:
            treff = sorted(glob.glob(mønster))
            if not treff:
                mangler.add(pakke)
                continue
            subprocess.run(
                ["soffice", "--headless", f"-env:UserInstallation=file://{profil}/p", "--convert-to", art, "--outdir", mappe, *treff],
                check=True, capture_output=True, timeout=900)
    finally:
        shutil.rmtree(profil, ignore_errors=True)
    if mangler:
        print("mangler filer fra pakkene: " + ", ".join(sorted(mangler)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
