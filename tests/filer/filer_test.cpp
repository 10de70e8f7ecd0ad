/*
 * Runs the file functions against real temporary trees: listing, reading, saving, and the calls
 * that show or open a folder. One source tree is listed twice, for what is read and for what is
 * not, so an entry missing from both lists counts as silently skipped. Saving takes a callback
 * that approves the path, and the tests vary its answer to separate that refusal from the others.
 * The closing test goes through the command table instead, where results arrive as JSON or raw
 * bytes.
 */
#include "filer/filer.hpp"
#include "grunn/utf8.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdlib>
#include <unistd.h>

#include <fstream>
#include <random>

#include "grunn/base64.hpp"
#include "lib/kommandoer.hpp"

using namespace vuzuv;
namespace fs = std::filesystem;

namespace {

// Owns one temporary tree for the life of a test. Pass it by reference, as lag_kilde does, since a
// copy's destructor would remove the same tree.
struct Tremappe {
  fs::path rot;
  Tremappe() {
    rot = fs::temp_directory_path() / ("vuzuv-filer-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    fs::create_directories(rot);
  }
  // remove_all deletes a symlink itself and not its target, so links planted in the tree cannot
  // lead the cleanup elsewhere.
  ~Tremappe() { fs::remove_all(rot); }
  // Makes missing parent folders first, so "a/b/c.pdf" needs no setup. An existing file is
  // truncated.
  fs::path fil(const std::string& rel, const std::string& innhold = "x") const {
    const fs::path p = rot / rel;
    fs::create_directories(p.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // before the path is returned.
    std::ofstream(p, std::ios::binary) << innhold;
    return p;
  }
  // The empty case is separate because joining an empty path would add a trailing slash to the
  // root.
  std::string s(const std::string& rel = "") const { return rel.empty() ? rot.string() : (rot / rel).string(); }
};

// A file that cannot be opened reads as an empty string, so compare with non-empty text or check
// existence separately.
std::string les(const fs::path& p) {
  std::ifstream inn(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(inn), {}};
}

std::string b64(std::string_view s) {
  return base64::skriv({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
}

// A source as an office leaves it: documents beside system files, packages,
// links, placeholders and kinds that are not read.
void lag_kilde(const Tremappe& t) {
  t.fil("a.TXT", "hei");
  t.fil("fil.json", "{}");
  t.fil("notat.doc");
  t.fil("utenendelse");
  // This entry and the next four are system files, expected in neither list.
  t.fil("~$rapport.docx");
  t.fil("._bilde.png");
  t.fil("Thumbs.db");
  t.fil("desktop.ini");
  t.fil(".~lock.brev.docx#");
  t.fil("Bilder.photoslibrary/inni.txt");
  // Program has no telling extension; it must be recognised as a package by the
  // Contents/Info.plist inside it.
  t.fil("Program/Contents/Info.plist");
  t.fil("Program/inni.txt");
  t.fil("a/b/c.pdf", "%PDF-");
  t.fil("a/b/.rapport.pdf.icloud");
  t.fil(".brev.docx.icloud");
  t.fil(".skjult/d.md");
  // If links were followed, a.TXT would be listed twice and c.pdf would turn up again below
  // lenkemappe.
  fs::create_symlink(t.rot / "a.TXT", t.rot / "lenke.txt");
  fs::create_symlink(t.rot / "a", t.rot / "lenkemappe");
}

}  // namespace

TEST(Filer, ListerBareDokumenterSomLesesSortert) {
  Tremappe t;
  lag_kilde(t);
  auto r = filer::list_documents(t.s());
  ASSERT_TRUE(r) << r.feil();
  std::vector<std::string> rel;
  for (const auto& d : *r) rel.push_back(d.relative);
  // The order is by byte value: "a.TXT" comes before "a/b/c.pdf" because '.' (0x2E) sorts before
  // '/' (0x2F).
  EXPECT_EQ(rel, (std::vector<std::string>{".skjult/d.md", "a.TXT", "a/b/c.pdf", "fil.json"}));
  const auto& a = (*r)[1];
  EXPECT_EQ(a.path, t.s("a.TXT"));
  EXPECT_EQ(a.name, "a.TXT");
  // Only the extension is lowered; path and name keep the case found on disk.
  EXPECT_EQ(a.ext, "txt");
  EXPECT_EQ(a.size, 3u);
  // Compared as text, so the order of the JSON fields is fixed too.
  EXPECT_EQ(poster::dokument_skriv_json(a),
            R"({"path":")" + t.s("a.TXT") + R"(","name":"a.TXT","ext":"txt","size":3,"relative":"a.TXT"})");
}

TEST(Filer, RapportererDetSomIkkeLesesMedGrunn) {
  Tremappe t;
  lag_kilde(t);
  auto r = filer::list_ukjente(t.s());
  ASSERT_TRUE(r) << r.feil();
  // A package is reported once and nothing inside it is named. An iCloud placeholder appears under
  // the real name, so ".brev.docx.icloud" becomes "brev.docx". Capitals sort first, as in the
  // document list.
  EXPECT_EQ(*r, (std::vector<std::string>{
                    "Bilder.photoslibrary (pakke, kan ikke leses)",
                    "Program (pakke, kan ikke leses)",
                    "a/b/rapport.pdf (ligger bare i iCloud, ikke lastet ned)",
                    "brev.docx (ligger bare i iCloud, ikke lastet ned)",
                    "lenke.txt (lenke, ikke fulgt)",
                    "lenkemappe (lenke, ikke fulgt)",
                    "notat.doc (filtypen leses ikke)",
                    "utenendelse (filtypen leses ikke)",
                }));
}

TEST(Filer, RotSomIkkeErEnMappe) {
  Tremappe t;
  t.fil("en.txt");
  // A plain file and a missing path must give the same answer from both listings.
  for (const std::string& rot : {t.s("en.txt"), t.s("borte")}) {
    EXPECT_EQ(filer::list_documents(rot).feil(), "Mappen finnes ikke.");
    EXPECT_EQ(filer::list_ukjente(rot).feil(), "Mappen finnes ikke.");
  }
}

TEST(Filer, NavnSomIkkeErUtf8FarTapsfriTekst) {
  Tremappe t;
  // The literal is split because 'd' is a hex digit and would otherwise be read as part of the
  // \xE5 escape.
  t.fil("r\xE5" "d.txt");
  auto r = filer::list_documents(t.s());
  ASSERT_TRUE(r);
  ASSERT_EQ(r->size(), 1u);
  // U+F7E5 stands for the byte 0xE5; it reads back into the same bytes.
  EXPECT_EQ((*r)[0].name, "r\xEF\x9F\xA5" "d.txt");
  EXPECT_EQ(sti_fra_tekst((*r)[0].name), "r\xE5" "d.txt");
  EXPECT_NO_THROW(poster::som_verdi(poster::dokument_skriv_json((*r)[0])).dump());
}

TEST(Filer, SystemfilerOgPakker) {
  // Case does not matter here: lag_kilde has "desktop.ini" and "Thumbs.db", this list the other
  // spellings. The Icon name counts only with its trailing carriage return.
  for (const char* navn : {"~$a.docx", "._x", ".~lock.a#", "Icon\r", "DESKTOP.INI", ".DS_Store", "thumbs.db"})
    EXPECT_TRUE(filer::er_systemfil(navn)) << navn;
  for (const char* navn : {"~", ".", ".~lock", "Icon", "rapport.docx", ".skjult"})
    EXPECT_FALSE(filer::er_systemfil(navn)) << navn;
  // The extension alone is enough, in either case, for a path with nothing behind it.
  EXPECT_TRUE(filer::er_pakke("/x/Noe.APP"));
  EXPECT_FALSE(filer::er_pakke("/finnes/ikke/mappe"));
  // Only the text after the last dot counts. A name whose sole dot comes first, or a dot at the
  // end, gives no extension.
  EXPECT_EQ(filer::endelse("rapport.Tar.GZ"), "gz");
  EXPECT_EQ(filer::endelse(".bashrc"), "");
  EXPECT_EQ(filer::endelse("a."), "");
}

TEST(Filer, LeserFilenSomBase64) {
  Tremappe t;
  // The length 6 is given because the text holds a NUL; without it the string would stop after
  // four bytes.
  const std::string innhold("bl\xC3\xA5\0\xFF", 6);
  t.fil("f.txt", innhold);
  t.fil("tom.txt", "");
  EXPECT_EQ(*filer::les_fil(t.s("f.txt")), innhold);
  // An empty file is a successful read of nothing, not an error.
  EXPECT_EQ(*filer::les_fil(t.s("tom.txt")), "");
  EXPECT_EQ(filer::les_fil(t.s("borte.txt")).feil(),
            "Kunne ikke lese " + t.s("borte.txt") + ": Filen eller mappen finnes ikke.");
  EXPECT_EQ(filer::les_fil(t.s()).feil(), "Kunne ikke lese " + t.s() + ": Det er en mappe, ikke en fil.");
}

TEST(Filer, LeserIkkeGjennomLenkerRorEllerEnheter) {
  Tremappe t;
  t.fil("privat.txt", "hemmelig");
  // The target is readable to the test itself, so the refusal must come from the link and not from
  // permissions.
  fs::create_symlink(t.s("privat.txt"), t.s("referat.txt"));
  EXPECT_EQ(filer::les_fil(t.s("referat.txt")).feil(),
            "Kunne ikke lese " + t.s("referat.txt") + ": Stien er en lenke eller går gjennom for mange lenker.");
  // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a plain
  // blocking open would hang the test.
  ASSERT_EQ(::mkfifo(t.s("ror.txt").c_str(), 0600), 0);
  EXPECT_EQ(filer::les_fil(t.s("ror.txt")).feil(), "Kunne ikke lese " + t.s("ror.txt") + ": ikke en vanlig fil");
  // This device never reaches an end of file, so its type has to be checked before reading.
  EXPECT_EQ(filer::les_fil("/dev/zero").feil(), "Kunne ikke lese /dev/zero: ikke en vanlig fil");
}

// A shared, group-writable case folder: another user (a real uid) swaps a
// listed document for a link to our private file between listing and reading.
TEST(Filer, AnnenBrukersLenkeILesesIkke) {
  // Switching to another uid needs root, so the test is skipped for ordinary users.
  if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "trenger root og setpriv";
  Tremappe t;
  const fs::path privat = t.fil("privat/hemmelig.txt", "hemmelig");
  // Mode 0600 keeps the other user out, while the process that calls les_fil could open the file.
  fs::permissions(privat, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  const fs::path delt = t.rot / "delt";
  fs::create_directories(delt);
  // The other user must be able to pass through the root and replace names in delt. Mode 0777
  // without the sticky bit allows removing a file someone else owns.
  fs::permissions(t.rot, fs::perms::all, fs::perm_options::replace);
  fs::permissions(delt, fs::perms::all, fs::perm_options::replace);
  t.fil("delt/referat.txt", "referat");
  ASSERT_EQ(filer::list_documents(delt.string())->size(), 1u);
  // Joined with && so that a failed rm or ln shows up as a non-zero status in the assertion below.
  const std::string bytt = "setpriv --reuid=65534 --regid=65534 --clear-groups sh -c 'rm -f \"" + (delt / "referat.txt").string() +
                           "\" && ln -s \"" + privat.string() + "\" \"" + (delt / "referat.txt").string() + "\"'";
  ASSERT_EQ(std::system(bytt.c_str()), 0);
  // Confirms the swap happened; otherwise the refusal below could have another cause.
  ASSERT_TRUE(fs::is_symlink(delt / "referat.txt"));
  const auto r = filer::les_fil((delt / "referat.txt").string());
  EXPECT_FALSE(r);
  EXPECT_EQ(r.feil(), "Kunne ikke lese " + (delt / "referat.txt").string() + ": Stien er en lenke eller går gjennom for mange lenker.");
}

TEST(Filer, ForStorFilLesesIkke) {
  Tremappe t;
  t.fil("stor.txt", std::string(11, 'a'));
  // The limit is inclusive: 11 bytes pass with a limit of 11 and fail with 10.
  EXPECT_TRUE(filer::les_fil(t.s("stor.txt"), 11));
  EXPECT_EQ(filer::les_fil(t.s("stor.txt"), 10).feil(),
            "Kunne ikke lese " + t.s("stor.txt") + ": for stor til å leses (over 512 MiB)");
}

TEST(Filer, LagrerBareValgteTekstfiler) {
  Tremappe t;
  // Approves every path, so each refusal below comes from the path's own form.
  const auto alle = [](const std::string&) { return true; };
  const std::string avvist = "Vuzuv lagrer bare .txt, .docx, .doc, .morvaord og .csv her.";
  struct Tilfelle {
    std::string sti;
    bool godtatt;
  };
  // The extension is matched without regard to case, and a relative path is refused even when it
  // ends in .txt.
  for (const auto& [sti, godtatt] : std::vector<Tilfelle>{{t.s("liste.MORVAORD"), true},
                                                          {t.s("a.TXT"), true},
                                                          {t.s("a.md"), true},
                                                          {t.s("a.rtf"), true},
                                                          {t.s("liste.pdf"), false},
                                                          {"relativ/liste.txt", false},
                                                          {t.s("utenendelse"), false}}) {
    auto r = filer::lagre_tekstfil(sti, b64("innhold"), alle);
    EXPECT_EQ(bool(r), godtatt) << sti;
    if (godtatt) EXPECT_EQ(les(sti), "innhold");
    else EXPECT_EQ(r.feil(), avvist);
  }
  EXPECT_FALSE(fs::exists(t.rot / "liste.pdf"));
}

TEST(Filer, StiSidenIkkeValgteAvvisesOgIngentingSkrives) {
  Tremappe t;
  const std::string sti = t.s("eksport.txt");
  auto r = filer::lagre_tekstfil(sti, b64("x"), [](const std::string&) { return false; });
  EXPECT_EQ(r.feil(), "Kunne ikke lagre " + sti + ": filen er ikke valgt i Vuzuvs lagringsvindu");
  EXPECT_FALSE(fs::exists(sti));
}

TEST(Filer, UgyldigBase64GirDekoderensTekst) {
  Tremappe t;
  const std::string sti = t.s("eksport.txt");
  auto r = filer::lagre_tekstfil(sti, "ab$=", [](const std::string&) { return true; });
  // Compared with the decoder's own message, so its wording is pinned in the Base64 tests and not
  // here.
  EXPECT_EQ(r.feil(), base64::les("ab$=").feil());
  EXPECT_FALSE(fs::exists(sti));
}

TEST(Filer, LagringErstatterLenkenIkkeMaalet) {
  Tremappe t;
  const fs::path maal = t.fil("hemmelig.txt", "urørt");
  const fs::path sti = t.rot / "eksport.txt";
  // The chosen name is itself a link. Saving has to replace that directory entry with a regular
  // file and leave the target's bytes alone.
  fs::create_symlink(maal, sti);
  // The old fixed sibling name, planted as a link to a private file: never written through.
  const fs::path privat = t.fil("privat.txt", "mitt");
  fs::create_symlink(privat, t.rot / "eksport.txt.vuzuv-ny");
  ASSERT_TRUE(filer::lagre_tekstfil(sti.string(), b64("ny"), [](const std::string&) { return true; }));
  EXPECT_EQ(les(maal), "urørt");
  EXPECT_EQ(les(privat), "mitt");
  EXPECT_FALSE(fs::is_symlink(sti));
  EXPECT_EQ(les(sti), "ny");
  // No temporary file with this extension may remain beside the result.
  for (const auto& e : fs::directory_iterator(t.rot))
    EXPECT_FALSE(e.path().extension() == ".tmp") << e.path();
  // Replacing an existing file.
  ASSERT_TRUE(filer::lagre_tekstfil(sti.string(), b64("nyere"), [](const std::string&) { return true; }));
  EXPECT_EQ(les(sti), "nyere");
}

TEST(Filer, VisOgApneAvviserFeilSti) {
  Tremappe t;
  t.fil("f.txt");
  // An existing folder, refused only because its extension marks it as a package.
  t.fil("Ting.bundle/x");
  EXPECT_EQ(filer::vis_i_finder(t.s("borte")).feil(), "Finner ikke " + t.s("borte"));
  EXPECT_EQ(filer::open_export_dir(t.s("f.txt")).feil(), "Ikke en mappe: " + t.s("f.txt"));
  EXPECT_EQ(filer::open_export_dir(t.s("borte")).feil(), "Ikke en mappe: " + t.s("borte"));
  EXPECT_EQ(filer::open_export_dir(t.s("Ting.bundle")).feil(), "Pakker åpnes ikke: " + t.s("Ting.bundle"));
}

// No file manager on the bus and no handler for folders: an error the page
// can show (with the path), never a silent nothing.
TEST(Filer, VisIFilbehandlerenUtenFilbehandlerErFeil) {
  Tremappe t;
  t.fil("kopier/brev.txt");
  const fs::path tom = t.rot / "ingen-programmer";
  fs::create_directories(tom);
  // An empty optional means the variable was unset, which differs from being set to an empty
  // string when it is put back.
  std::vector<std::pair<std::string, std::optional<std::string>>> gamle;
  for (const char* navn : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
    const char* v = std::getenv(navn);
    // The value is copied, since later setenv and unsetenv calls may invalidate the pointer from
    // getenv.
    gamle.emplace_back(navn, v ? std::optional<std::string>(v) : std::nullopt);
  }
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  unsetenv("DISPLAY");
  // An existing but empty folder replaces the search paths, so the machine's own handlers are not
  // found.
  for (const char* navn : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) setenv(navn, tom.c_str(), 1);
  const auto svar = filer::vis_i_finder(t.s("kopier/brev.txt"));
  // The environment belongs to the whole process, so it is restored before the result is checked
  // and later tests see the old values.
  for (const auto& [navn, v] : gamle)
    if (v) setenv(navn.c_str(), v->c_str(), 1);
    else unsetenv(navn.c_str());
  EXPECT_FALSE(svar);
}

namespace {

// Runs a command by name from a table built on the first call and kept for later ones. An unknown
// name becomes an error answer, but exceptions from the command body pass through to the caller.
ipc::Svar kall(const std::string& navn, ipc::Json args) {
  static ipc::Kommandotabell tabell = [] {
    ipc::Kommandotabell t;
    kommandoer::registrer_filer(t);
    return t;
  }();
  const auto* k = tabell.finn(navn);
  if (k == nullptr) return ipc::Svar::feil("mangler " + navn);
  ipc::Argumenter a(navn, std::move(args), false, "main");
  return k->kropp(a);
}

}  // namespace

TEST(Filkommandoer, SvarerSomVertenLoverSiden) {
  Tremappe t;
  t.fil("b.csv", "a;b");
  auto liste = kall("list_documents", {{"root", t.s()}});
  ASSERT_TRUE(liste.ok);
  ASSERT_EQ(liste.verdi.size(), 1u);
  EXPECT_EQ(liste.verdi[0]["relative"], "b.csv");
  // Nothing to report is an empty array, not null.
  EXPECT_EQ(kall("list_ukjente", {{"root", t.s()}}).verdi, ipc::Json::array());
  // The bytes travel as bytes; only a JSON answer turns them into Base64.
  const auto lest = kall("read_file_b64", {{"path", t.s("b.csv")}});
  ASSERT_TRUE(lest.ok && lest.bytes);
  EXPECT_EQ(*lest.bytes, "a;b");
  EXPECT_EQ(kall("list_documents", {{"root", t.s("b.csv")}}).feiltekst(), "Mappen finnes ikke.");
  // The page cannot save where the host's own dialog did not point.
  auto lagret = kall("lagre_tekstfil", {{"sti", t.s("x.txt")}, {"b64", b64("x")}});
  EXPECT_FALSE(lagret.ok);
  EXPECT_FALSE(fs::exists(t.rot / "x.txt"));
  EXPECT_EQ(kall("velg_mappe_eller_dokumenter", {{"tittel", "Velg"}}).feiltekst(), "ikke på dette systemet");
  // Asked twice to show that the first question does not change the answer to the second.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(kall("apne_ventende", ipc::Json::object()).verdi, ipc::Json::array());
    EXPECT_EQ(kall("egne_ventende", ipc::Json::object()).verdi, nullptr);
  }
  // A missing argument is thrown as an exception, unlike the failures above, which come back in
  // the answer.
  EXPECT_THROW(kall("read_file_b64", ipc::Json::object()), ipc::ArgumentFeil);
}
