"""A WebKitWebDriver session on the e2e harness's own window, and the steps the
webdriver tests share: waiting for the page, clicking through the first screen,
opening a folder and comparing screenshots loosely with committed references.

Run under xvfb-run; exits 77 (skipped) when WebKitWebDriver is not installed."""
import io
import os
import shutil
import sys
import tempfile
import time

DRIVER = shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver"
REFERANSER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "referanser")
NYE_REFERANSER = "--nye-referanser" in sys.argv
# A limit is for a quiet machine, times VUZUV_TIDSFAKTOR on a busy one
# (web/testoppsett/tidsfaktor.ts).
try:
    TIDSFAKTOR = max(1.0, float(os.environ.get("VUZUV_TIDSFAKTOR", "1")))
except ValueError:
    TIDSFAKTOR = 1.0


class Feil(AssertionError):
    pass


class Okt:
    """One run: a fresh home, the driver, the harness as its browser."""

    def __init__(self, harness):
        if not os.access(DRIVER, os.X_OK):
            print("HOPPET OVER: WebKitWebDriver er ikke installert (Debian-pakken webkit2gtk-driver)")
            sys.exit(77)
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options

        self.hjem = tempfile.mkdtemp(prefix="vuzuv-webdriver.")
        # The driver hands its environment to the harness it starts.
        os.environ.update(
            HOME=self.hjem, XDG_DATA_HOME=f"{self.hjem}/data", XDG_CONFIG_HOME=f"{self.hjem}/config",
            XDG_CACHE_HOME=f"{self.hjem}/cache", XDG_RUNTIME_DIR="", WEBKIT_DISABLE_DMABUF_RENDERER="1",
            GDK_BACKEND="x11", NO_AT_BRIDGE="1")
        valg = Options()
        valg.binary_location = os.path.abspath(harness)
        valg.add_argument("--automation")
        valg.set_capability("browserName", "vuzuv_e2e")
        self.logg = os.path.join(self.hjem, "driver.log")
        self.feil = []
        try:
            self.d = webdriver.WebKitGTK(executable_path=DRIVER, options=valg, service_log_path=self.logg)
        except Exception:
            if os.path.exists(self.logg):
                with open(self.logg, errors="replace") as f:
                    print("--- driverens logg ---\n" + f.read()[-3000:], file=sys.stderr)
            shutil.rmtree(self.hjem, ignore_errors=True)
            raise
        self.d.set_script_timeout(120 * TIDSFAKTOR)

    def slutt(self):
        try:
            self.d.quit()
        except Exception as e:  # the harness may already be gone
            print("driveren avsluttet med:", e, file=sys.stderr)
        shutil.rmtree(self.hjem, ignore_errors=True)

    # Page helpers.
    def js(self, kode, *arg):
        return self.d.execute_script(kode, *arg)

    def vent(self, kode, sekunder=20, tekst=None, *arg, diagnose=None):
        """Waits until the JS expression (a function body's return) is truthy;
        the diagnose script's answer goes into the failure."""
        from selenium.common.exceptions import NoSuchFrameException
        slutt = time.monotonic() + sekunder * TIDSFAKTOR
        while True:
            try:
                verdi = self.js(kode, *arg)
            except NoSuchFrameException:
                # The page unloaded while the script ran (a reload the test asked for): not there yet.
                verdi = None
            if verdi:
                return verdi
            if time.monotonic() > slutt:
                raise Feil((tekst or f"ventet forgjeves på: {kode}") + (f" ({self.js(diagnose, *arg)})" if diagnose else ""))
            time.sleep(0.05)

    def sjekk(self, betingelse, tekst):
        if not betingelse:
            self.feil.append(tekst)
            print("FEIL:", tekst, file=sys.stderr)

    def kall(self, kommando, **arg):
        """A host command through the page's message handler (the harness's test commands too)."""
        return self.d.execute_async_script(
            "const ferdig = arguments[arguments.length - 1];"
            "window.webkit.messageHandlers.vuzuv.postMessage(JSON.stringify({ k: arguments[0], a: arguments[1] }))"
            ".then((s) => ferdig(JSON.parse(s)), (e) => ferdig({ ok: false, feil: String(e) }));",
            kommando, arg)

    def element(self, css, sekunder=20):
        from selenium.webdriver.common.by import By
        self.vent(f"return !!document.querySelector({css!r})", sekunder, f"fant ikke {css}")
        return self.d.find_element(By.CSS_SELECTOR, css)

    def knapp(self, tekst, sekunder=20):
        """The button whose text starts with tekst."""
        self.vent("return [...document.querySelectorAll('button')].some((b) => b.textContent.trim().startsWith(arguments[0]))",
                  sekunder, f"ingen knapp «{tekst}»", tekst)
        return self.js("return [...document.querySelectorAll('button')].find((b) => b.textContent.trim().startsWith(arguments[0]))", tekst)

    def trykk(self, finn, sekunder=10):
        """Clicks the element finn() gives, again while something still lies
        over it (a screen fading in) or the page drew it anew between finding
        and clicking (a dialog rendering its next state)."""
        from selenium.common.exceptions import ElementClickInterceptedException, StaleElementReferenceException
        slutt = time.monotonic() + sekunder * TIDSFAKTOR
        while True:
            try:
                return finn().click()
            except (ElementClickInterceptedException, StaleElementReferenceException):
                if time.monotonic() > slutt:
                    raise
                time.sleep(0.1)

    def velg(self, css, sekunder=10):
        """Clicks a radio button or a check box until it is checked: a page
        that draws the control anew between the press and the release (a
        trial finishing) gets no click, and the choice would silently not be
        made."""
        slutt = time.monotonic() + sekunder * TIDSFAKTOR
        while True:
            self.trykk(lambda: self.element(css))
            try:
                return self.vent("return document.querySelector(arguments[0])?.checked === true", 1, None, css)
            except Feil:
                pass
            if time.monotonic() > slutt:
                raise Feil(f"{css} ble ikke valgt")

    def handling(self):
        from selenium.webdriver.common.action_chains import ActionChains
        return ActionChains(self.d)

    def klikk_pa(self, el, knapp="venstre"):
        """A click where the element is hit, scrolled into view first. The
        pointer goes to a point, not to the element: under the document's CSS
        zoom WebKit's client rectangles are not where hit testing finds the
        word, and the driver would call it not interactable."""
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        punkt = self.treffpunkt(el)
        handling = ActionBuilder(self.d)
        handling.pointer_action.move_to_location(*punkt)
        if knapp == "høyre":
            handling.pointer_action.context_click()
        else:
            handling.pointer_action.click()
        handling.perform()

    def treffpunkt(self, el, rull=True):
        """A window point where hit testing finds the element (a page expression or an element),
        scrolled into view first unless rull is false (a tool shown only while the pointer is over its shape)."""
        # Until the view has settled (fonts arrive, the page is fitted to the width).
        # A page expression is found again on every try: a view built anew drops the old spans.
        finn = f"({el})" if isinstance(el, str) else "arguments[0]"
        return self.vent("const el = " + finn + "; if (!el) return null;" + (" el.scrollIntoView({ block: 'center' });" if rull else "") + """
            const r = el.getBoundingClientRect(), cx = r.left + r.width / 2, cy = r.top + r.height / 2;
            const doc = el.closest('.doc'), z = doc ? Number(getComputedStyle(doc).zoom) || 1 : 1;
            const d = doc ? doc.getBoundingClientRect() : { left: 0, top: 0 };
            const kandidater = [[cx, cy], [cx * z, cy * z], [d.left + (cx - d.left) * z, d.top + (cy - d.top) * z], [cx / z, cy / z]];
            for (const [x, y] of kandidater) if (document.elementFromPoint(x, y) === el) return [Math.round(x), Math.round(y)];
            // Else a search around them, in steps of 2 px.
            const xs = kandidater.map((k) => k[0]), ys = kandidater.map((k) => k[1]);
            for (let y = Math.max(0, Math.min(...ys) - 40); y <= Math.min(innerHeight - 1, Math.max(...ys) + 40); y += 2)
              for (let x = Math.max(0, Math.min(...xs) - 80); x <= Math.min(innerWidth - 1, Math.max(...xs) + 80); x += 2)
                if (document.elementFromPoint(x, y) === el) return [x, y];
            return null;""", 15, f"fant ikke et punkt som treffer {el if isinstance(el, str) else el.get_attribute('outerHTML')[:120]}", el,
            diagnose="const el = " + finn + "; const r = el && el.getBoundingClientRect(); const doc = el && el.closest('.doc');"
                     "const t = r && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
                     "return JSON.stringify({ r, zoom: doc && getComputedStyle(doc).zoom, treff: t && t.outerHTML.slice(0, 160), vindu: [innerWidth, innerHeight] })")
        return punkt

    def godta_vilkar(self, innstillinger):
        """Clicks through the terms as a user does; the settings go in first."""
        self.vent("return document.readyState === 'complete' && !!document.querySelector('.velkomst')", 60,
                  "startskjermen med vilkårene kom ikke")
        for nokkel, verdi in innstillinger.items():
            self.js("localStorage.setItem(arguments[0], arguments[1])", "vuzuv.editor." + nokkel, verdi)
        rulle = self.element(".vilkår-rulle")
        self.js("arguments[0].scrollTop = arguments[0].scrollHeight; arguments[0].dispatchEvent(new Event('scroll'))", rulle)
        self.vent("return !document.querySelector('.vk-kryss input').disabled", 10, "avkryssingen ble ikke mulig")
        self.trykk(lambda: self.element(".vk-kryss input"))
        self.vent("return document.querySelector('.vk-kryss input').checked", 10, "avkryssingen tok ikke")
        self.trykk(lambda: self.knapp("Godta og fortsett"))
        # A new machine's key is introduced after the terms: leave those steps as «Senere» does.
        self.vent("return document.querySelectorAll('.start-kort').length === 3"
                  " || !!document.querySelector('.velkomst[aria-label=\"Nøkkelen din\"]')", 20, "startkortene kom ikke")
        for _ in range(8):
            if not self.js("return !!document.querySelector('.velkomst[aria-label=\"Nøkkelen din\"]')"):
                break
            self.js("const b = [...document.querySelectorAll('.velkomst button')]"
                    ".find((x) => ['Neste', 'Start', 'Senere'].includes(x.textContent.trim()) || x.textContent.startsWith('Ingen av disse'));"
                    " if (b) b.click();")
            time.sleep(0.05)
        self.vent("return document.querySelectorAll('.start-kort').length === 3", 20, "startkortene kom ikke")

    def apne_mappe(self, mappe, skann):
        """Drops the folder on the start screen (the web view's drop, as the OS hands it) and starts it;
        with skann None the folder is known and its project goes on with the choices it has."""
        self.js("const dt = new DataTransfer(); dt.setData('text/uri-list', 'file://' + encodeURI(arguments[0]));"
                "window.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: dt }));", mappe)
        if skann is None:
            return
        self.element('[aria-label="Før skanningen"]')
        valg = self.d.find_elements("css selector", ".forvalg-valg input")
        valg[0 if skann else 1].click()
        self.trykk(lambda: self.knapp("Skann" if skann else "Åpne"))

    # Screenshots.
    def skjermbilde(self, css=None):
        """The window as the screen shows it (the harness reads it from the X
        server: the driver's own screenshot waits for a paint that a page with
        running animations may not give it), cut to the element when named."""
        import base64
        from PIL import Image
        svar = self.kall("test_skjermbilde")
        if not svar.get("ok") or not svar.get("v"):
            raise Feil(f"test_skjermbilde: {svar}")
        bilde = Image.open(io.BytesIO(base64.b64decode(svar["v"])))
        if css:
            # The web view sits under the menu bar, at the window's bottom.
            r = self.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                        "return [r.left, r.top, r.right, r.bottom, innerHeight]", css)
            topp = bilde.height - r[4]
            bilde = bilde.crop((round(r[0]), round(r[1] + topp), round(r[2]), round(r[3] + topp)))
        ut = io.BytesIO()
        bilde.save(ut, "PNG")
        return ut.getvalue()

    def sammenlign(self, navn, png, toleranse=10.0):
        """Compares a screenshot with its reference, both downscaled to 128 px wide
        in grey: the mean difference must stay within toleranse (0..255). With
        --nye-referanser the reference is written instead."""
        from PIL import Image, ImageChops, ImageStat
        bilde = Image.open(io.BytesIO(png)).convert("L")
        hoyde = max(1, round(bilde.height * 128 / bilde.width))
        lite = bilde.resize((128, hoyde), Image.LANCZOS)
        sti = os.path.join(REFERANSER, navn + ".png")
        if NYE_REFERANSER or not os.path.exists(sti):
            os.makedirs(REFERANSER, exist_ok=True)
            lite.save(sti, optimize=True)
            print(f"referanse skrevet: {sti}")
            return
        ref = Image.open(sti).convert("L")
        if ref.size != lite.size:
            self.sjekk(False, f"skjermbildet {navn}: {lite.size} mot referansens {ref.size}")
            return
        avvik = ImageStat.Stat(ImageChops.difference(ref, lite)).mean[0]
        print(f"skjermbildet {navn}: avvik {avvik:.2f}")
        if avvik > toleranse:
            lite.save(os.path.join(tempfile.gettempdir(), f"vuzuv-{navn}-nå.png"))
        self.sjekk(avvik <= toleranse, f"skjermbildet {navn} avviker {avvik:.1f} fra referansen (grense {toleranse})")


def kjor(harness, tilfeller):
    """Runs the cases in order in one session; prints the verdict; exits 0 or 1."""
    import faulthandler
    import threading
    start = time.monotonic()
    okt = Okt(harness)

    # A command that never answers shows where it hung before ctest's limit,
    # and takes the driver (and with it the harness) down.
    def vakt():
        faulthandler.dump_traceback()
        try:
            okt.d.service.process.terminate()
        finally:
            shutil.rmtree(okt.hjem, ignore_errors=True)
            os._exit(1)

    klokke = threading.Timer(int(os.environ.get("VUZUV_WD_GRENSE", "270")), vakt)
    klokke.daemon = True
    klokke.start()
    try:
        for tilfelle in tilfeller:
            t0 = time.monotonic()
            print(f"{tilfelle.__name__} …", flush=True)
            try:
                tilfelle(okt)
            except Feil as e:
                okt.feil.append(f"{tilfelle.__name__}: {e}")
                print("FEIL:", e, file=sys.stderr)
                break
            print(f"{tilfelle.__name__}: {time.monotonic() - t0:.1f} s")
    except Exception:
        okt.feil.append("unntak")
        import traceback
        traceback.print_exc()
    finally:
        # The next session in this process sets a watchdog of its own.
        klokke.cancel()
        if okt.feil and os.path.exists(okt.logg):
            with open(okt.logg, errors="replace") as f:
                print("--- driverens logg (slutten) ---\n" + f.read()[-3000:], file=sys.stderr)
        okt.slutt()
    varighet = time.monotonic() - start
    if okt.feil:
        print(f"FEILET etter {varighet:.0f} s: " + "; ".join(okt.feil))
        sys.exit(1)
    print(f"BESTÅTT på {varighet:.0f} s")
