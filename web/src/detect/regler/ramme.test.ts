import { describe, expect, it } from "vitest";
import { bokstavord, finnes, forste, ingenForan, ordForBlanke, reForan, treff, treffBak, treffDer } from "./ramme";
import { ELLEVE_FORAN, ELLEVE_SPREDTE, FNR_DATO, FNR_DATO_FORAN } from "./identer";
import { SNUDD_VERSAL } from "./navn";
import { TELEFON_BAK } from "../kontekst/navnekolonner";
import { bitTekst, tilfeldig } from "../provetall";

const som = (ms: RegExpExecArray[]) => ms.map((m) => ({ i: m.index, s: [...m], g: m.groups, d: m.indices }));

describe("treff gir det matchAll gir", () => {
  it.each([
    ["tomme treff", /x*/g, "axxb"],
    ["tomme treff over et surrogatpar", /(?:)/gu, "a😀b"],
    ["tomme treff uten u-flagget", /(?:)/g, "a😀b"],
    ["grupper og indekser", /(?<a>\d)(\d)?/gd, "1 23 456"],
    ["klistrete", /\d/gy, "12a3"],
    ["ingen treff", /\d/g, "abc"],
    // Look-behinds: at the start, on a surrogate pair, on the previous match's last character.
    ["blikk bakover inne i ord", /(?<![\p{L}\p{N}])\p{L}+/gu, "abc def 12ab ø-æ"],
    ["blikk bakover på et surrogatpar", /(?<![\p{L}\p{N}])bc/gu, "𝐀bc abc bc \ud835bc"],
    ["blikk bakover uten u-flagget", /(?<![\udc00-\udfff])bc/g, "𝐀bc abc bc"],
    ["blikk bakover med i-flagget", /(?<![a-z])x\d/gi, "Ax1 x2 X3 ax4"],
    ["blikk bakover med m-flagget", /(?<![a-z])\d/gm, "a\n1b2 3"],
    ["blikk bakover og tomme treff", /(?<!\d)x*/g, "1x x2xx"],
    ["blikk bakover på forrige treffs siste tegn", /(?<![a-z])\d[a-z]?/g, "1a2 3 4b5"],
    ["blikk bakover med grupper og indekser", /(?<![\p{L}\p{N}])(?<v>\d+)-(\d)/dgu, "a1-2 3-4 55-6"],
    ["blikk bakover foran alternativer", /(?<![\p{L}])ab|cd/gu, "xab xcd ab"],
    ["blikk bakover som skal stå", /(?<=\d)x/g, "1x x 2x"],
    ["blikk bakover og telt gruppe", /(?<![\p{L}])(?:\d-){2}/gu, "a1-2-3-4- 5-6-"],
  ])("%s", (_, monster, tekst) => {
    expect(som(treff(monster, tekst))).toEqual(som([...tekst.matchAll(monster)]));
    expect(monster.lastIndex).toBe(0);
  });

  it("starter der mønsterets lastIndex står, og lar det stå", () => {
    const monster = /\d/g;
    monster.lastIndex = 2;
    const ventet = som([..."1234".matchAll(monster)]);
    expect(som(treff(monster, "1234"))).toEqual(ventet);
    expect(monster.lastIndex).toBe(2);
    const bakover = /(?<![a-z])\d/g;
    bakover.lastIndex = 2;
    expect(som(treff(bakover, "1a2 3"))).toEqual(som([..."1a2 3".matchAll(bakover)]));
    expect(bakover.lastIndex).toBe(2);
  });

  it("gir det matchAll gir på tilfeldig tekst for mønstre med blikk bakover", () => {
    const tegn = ["a", "B", "ø", "1", "2", " ", "-", ".", "𝐀", "\n"];
    let frø = 7;
    const neste = () => (frø = (frø * 1103515245 + 12345) % 2147483648) / 2147483648;
    const monstre = [/(?<![\p{L}\p{N}])\p{L}+\d?/gu, /(?<![\p{L}\p{N}.-])(?:\d|B)[ .-]?\d*/giu, /(?<!\d)\d{1,2}(?!\d)/g, /(?<![a-z])[a-z]*/gi];
    for (let n = 0; n < 300; n++) {
      const tekst = Array.from({ length: 1 + Math.floor(neste() * 30) }, () => tegn[Math.floor(neste() * tegn.length)]).join("");
      for (const monster of monstre) expect(som(treff(monster, tekst)), `${monster} på ${JSON.stringify(tekst)}`).toEqual(som([...tekst.matchAll(monster)]));
    }
  });

  it("avviser et mønster uten g-flagget, som matchAll", () => {
    expect(() => treff(/\d/, "1")).toThrow(TypeError);
  });
});

describe("reForan finner det mønsteret med blikket bakover finner", () => {
  // Every search, as a rule or a precheck would make it: global, sticky from each start, or plain.
  const alleSvar = (monster: RegExp, tekst: string) => {
    const ut: unknown[] = [];
    if (monster.global) ut.push(som(treff(monster, tekst)));
    else if (monster.sticky) {
      for (let i = 0; i <= tekst.length; i++) {
        monster.lastIndex = i;
        const m = monster.exec(tekst);
        ut.push(m && som([m]), monster.lastIndex);
      }
    } else ut.push(som([forste(monster, tekst)].filter((m) => m !== null)), finnes(monster, tekst), monster.test(tekst));
    return ut;
  };
  const sammenlign = (kilde: string, flagg: string, tekst: string) =>
    expect(alleSvar(reForan(kilde, flagg), tekst), `/${kilde}/${flagg} på ${JSON.stringify(tekst)}`).toEqual(alleSvar(new RegExp(kilde, flagg), tekst));

  it.each([
    ["merkelapp etter ord", "(?<![\\p{L}\\p{N}])(?:kid|ref)\\d+", "gu", "kid1 xkid2 ref3 aref4-kid5"],
    ["store og små bokstaver", "(?<![\\p{L}\\p{N}])kid\\d", "giu", "KID1 xKid2 Kid3"],
    ["surrogatpar foran", "(?<![\\p{L}\\p{N}])bc", "gu", "𝐀bc abc bc \ud835bc 😀bc"],
    ["uten u-flagget", "(?<![\\udc00-\\udfff])bc", "g", "𝐀bc abc bc"],
    ["to blikk bakover", "(?<![0-9])(?<![0-9][./-])\\d{2}", "g", "12 1.34 5-67 8a90"],
    ["variabel lengde", "(?<![0-9][ ]?)\\d\\d", "g", "1 23 45 6 78"],
    ["forrige treffs siste tegn", "(?<![a-z])\\d[a-z]?", "g", "1a2 3 4b5"],
    ["grupper og indekser", "(?<![\\p{L}\\p{N}])(?<v>\\d+)-(\\d)", "dgu", "a1-2 3-4 55-6"],
    ["tilbakereferanse", "(?<![0-9])(\\d)([-.])\\d\\2\\1", "g", "1-2-1 31.2.3 4.5.4"],
    ["tomme treff", "(?<!\\d)x*", "g", "1x x2xx"],
    ["m-flagget", "(?<![a-z])^\\d", "gm", "a\n1b\n2 3"],
    ["klistrete", "(?<![\\p{L}])\\d+", "yu", "1a2 34 b5"],
    ["klistrete og global", "(?<![\\p{L}])\\d", "gyu", "12a3 4"],
    ["uten g-flagget", "(?<![\\p{L}\\p{N}])nr\\d", "u", "xnr1 nr2"],
    ["ordpar med avviste starter inne i ord", "(?<![\\p{L}\\p{N}@._-])(\\p{Ll}+)[ ._-](\\p{Ll}+)", "gu", "Kari hansen abc.def xy-z øæ å Bø-x"],
    ["løpet går til tekstens slutt", "(?<![a-z])\\d", "g", "a1b2c3"],
    ["løpet ender på et surrogatpar", "(?<![\\p{L}\\p{N}])x", "gu", "ax😀x a𝐀x"],
    ["tegnklasse som unntak", "(?<![^ ])\\d+", "g", "1 a2 34 5b6"],
    ["skråstrek-klasse", "(?<!\\d)\\d{2}", "g", "123 45 6789"],
    ["parentes og klamme i klassen", "(?<![(\\]])[)\\]]\\d", "g", "()1 ]2 )3 x]4"],
    ["linjestart som unntak", "(?<![^\\n\\t])[ \\t]*(\\p{Lu}+):", "gud", "A: x\n B:\tC:\r\nD: xE:\n\n𝐀F:"],
    // Searched at the text's word edges: a letter right after a digit, astral letters, case folding.
    ["ordgrense rett etter et siffer", "(?<![\\p{L}])(?:Kari|[Oo]la)s?", "gu", "5Kari xKari Kari 12Ola ola3ola"],
    ["ordgrense med sifre først", "(?<![\\p{L}\\p{N}.])[1-3A-C]\\p{L}*", "gu", "1a 21 .2b Ab bA 3"],
    ["ordgrense ved astrale bokstaver", "(?<![\\p{L}\\p{N}])\\p{L}+", "gu", "𝐀bc a𝐀b 1𝐀 𝐀"],
    ["ordgrense med i-flagget", "(?<![\\p{L}\\p{N}])(?:kari|[s]ol)", "giu", "\u212Aari Kari xkari \u017Fol SOL"],
    // And there only where the first three characters may begin a match.
    ["tre første tegn", "(?<![\\p{L}\\p{N}])(?:mor|mamma|ab|[xy]z[0-9]?)", "gu", "mot mor mamma mam mo ab a xz yz1 zz m"],
    ["tegnpar fra ord og klasser", "(?<![\\p{L}\\p{N}])(?:[Bb]est(?:e|a)mor|tante|x?y|o{2}k|a\\.b|(?=m)mo\\b)", "gu", "Bestemor bestamor tanter y xy ook ok a.b mo mor ab"],
    ["tegnpar med i-flagget", "(?<![\\p{L}\\p{N}])(?:sk|ki|tl[f])\\p{L}*", "giu", "\u017Fkrev \u212Ail K\u212A TLF Skrev xsk"],
    ["tegnpar ved tekstens slutt", "(?<![\\p{L}])(?:a|bc)", "gu", "b a bc b"],
    // A list of words at the start: the word there is looked up, folded as the i flag folds it.
    ["ordliste med i-flagget", "(?<![\\p{L}\\p{N}])(?=[gsøk])(?:(?:gift|søster|ørn)[ \\t]+med|(?:kjæresten?|søsteren)(?![\\p{L}]))", "giu",
      "Gift med SØSTER med søsteren ØRN\tmed gifte med \u017Føster med \u212Ajæreste KJÆRESTEN søsterenes x-søsteren 2søsteren"],
    ["ordliste uten i-flagget", "(?<![\\p{L}])(?:tlf|telefon)\\.?[ ]?\\d", "gu", "tlf 1 Tlf 2 telefon3 telefonen 4 xtlf 5 tlf.6"],
    ["ord som åpner", "(?<![\\p{L}\\p{N}])(?:mobil|telefon)\\p{L}*", "giu", "Mobilnummer telefonen TELEFON mob telefo"],
    ["navngitt gruppe og siffer ved ordgrensene", "(?<![\\p{L}\\p{N}])(?:(?<lapp>pass|nr)\\s*\\d+|\\d{2}-\\d)", "dgiu", "pass 12 xpass 3 Nr4 12-3 a12-3 112-3 ø12-3 1-12-3"],
    ["siffer bak et blikk som bare avviser bokstaver", "(?<![\\p{L}])\\d{2}", "gu", "123 a12 1a23 4567"],
    ["ordliste foran et surrogatpar", "(?<![\\p{L}])(?:ab|abc)\\P{L}", "gu", "ab𝐀 abc😀 ab\ud835 abc1"],
    // The look-behind written as bare properties, the form the rules use: searched as the one class.
    ["egenskaper som alternativer", "(?<!\\p{L}|\\p{N})(?:kid|ref)\\d+", "gu", "kid1 xkid2 ref3 aref4-kid5 𝐀kid6"],
    ["egenskap og siffer", "(?<!\\p{L}|\\d)[1-3A-C]\\p{L}*", "giu", "1a 21 .2b Ab bA 3 ٣a"],
    ["én egenskap uten klamme", "(?<!\\p{L})(?:Kari|[Oo]la)s?", "gu", "5Kari xKari Kari 12Ola ola3ola"],
    // A capitalised word first: tried only where what follows its small letters may go on with the rest.
    ["stort ord og komma", "(?<!\\p{L}|\\p{N})\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?,[ ]\\p{Lu}", "gu",
      "Kari, Ola Anne-Lise, Per Anne-lise, Per Anne-, Per Anne -Lise, Per Anne-𝐋ise, Per K𝐚ri, Per Å, Per Ås, Åse,Per 5Kari, Per"],
    ["stort ord med minst to små i en gruppe", "(?<!\\p{L}|\\p{N})(\\p{Lu}\\p{Ll}{2,})[ \\u00a0]+og", "gud", "Ås og Åse og Åse\u00a0og Åseog Åse  og Åse-Lise og ÅSE og Åse og"],
    ["stort ord og linjeskift", "(?<!\\p{L}|\\p{N})(\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?)[ \\t]*\\n", "gu", "Kari\nOla \nAnne-Lise\nPer-Ola-Lise \n Kari-l\n Kari-\n"],
    ["resten kan begynne med en bokstav", "(?<!\\p{L}|\\p{N})\\p{Lu}\\p{Ll}+s\\b", "gu", "Karis Kari Olas Os"],
    // A class among the first three characters: the second and third asked each in its class.
    ["klasser på andre og tredje plass", "(?<!\\p{L}|\\p{N})\\p{Lu}\\.\\p{Lu}\\.(?:\\p{Lu}\\.)?", "gu", "A.B. A.b. AB. A. A.B A.𝐁. Ø.Å.Ø. xA.B. A.B"],
    ["talt klasse og sifre", "(?<!\\p{L}|\\p{N})(?:[A-Z]{2}|[a-z]{2}) ?\\d{2}[ ]?[A-Za-z0-9]", "gu", "NO 12 3 AB 123 ab12c aB12c A 12 ABC12 ab1 ab12 øa12x"],
    ["talt klasse bare av minst", "(?<!\\p{L}|\\p{N})[A-HJ-NPR-Z]{2,}[ \\u00a0]?\\d{5}", "gu", "AB 12345 ABC12345 AI 12345 AB1234 A 12345 Ab 12345"],
    ["klasse med i-flagget", "(?<![\\p{L}\\p{N}])k[a-c]\\d", "giu", "ka1 KB2 \u212Ac3 kd4 kA5 xka6"],
    ["punktum, blank og utelukket klasse", "(?<![\\p{L}\\p{N}])x.\\s[^a]", "gu", "xy b xy a x\n\tc x  x𝐀 d"],
    ["klasse og surrogatpar på andre plass", "(?<![\\p{L}\\p{N}])a\\p{L}\\d", "gu", "a𝐀1 ab2 a-3 ab ab"],
  ])("%s", (_, kilde, flagg, tekst) => sammenlign(kilde, flagg, tekst));

  it("gir det samme på tilfeldig tekst", () => {
    const tegn = ["a", "B", "ø", "1", "2", " ", "-", ".", "𝐀", "\n", "Ø"];
    let frø = 11;
    const neste = () => (frø = (frø * 1103515245 + 12345) % 2147483648) / 2147483648;
    const monstre: [string, string][] = [
      ["(?<![\\p{L}\\p{N}])\\p{L}+\\d?", "gu"], ["(?<![\\p{L}\\p{N}.-])(?:\\d|B)[ .-]?\\d*", "giu"],
      ["(?<![\\p{L}])[aBø]\\d*", "gu"], ["(?<!\\p{L}|\\p{N})\\p{L}+\\d?", "gu"], ["(?<![\\p{L}\\p{N}-])[B1ø]\\p{L}*", "gu"],
      ["(?<!\\d)\\d{1,2}(?!\\d)", "g"], ["(?<![a-z])[a-z]*", "gi"], ["(?<![0-9][ .]?)\\d(?:[ .]\\d)*", "y"], ["(?<!ø)B\\d", "i"],
      ["(?<!\\p{L}|\\p{N})(\\p{Lu}\\p{Ll}+(?:-\\p{Lu}\\p{Ll}+)?)[ -]?[\\n1]", "gu"], ["(?<!\\p{L}|\\p{N})\\p{Lu}\\p{Ll}{2,}[ .]B", "gu"],
      ["(?<!\\p{L}|\\p{N})\\p{Lu}[.-]\\p{L}\\d?", "gu"], ["(?<![\\p{L}\\p{N}])(?:[a-z]{2}|B) ?\\d{2}", "giu"], ["(?<!\\p{L})\\p{L}[^.]\\s", "gu"],
    ];
    for (let n = 0; n < 300; n++) {
      const tekst = Array.from({ length: 1 + Math.floor(neste() * 30) }, () => tegn[Math.floor(neste() * tegn.length)]).join("");
      for (const [kilde, flagg] of monstre) sammenlign(kilde, flagg, tekst);
    }
  });

  // A long text is searched by the pattern's own scan; a rest that opens with a digit by the rest's search, the class tested before each match.
  it("gir det samme på lang tekst for mønstre som begynner med et siffer", () => {
    const tegn = ["1", "2", "0", "9", " ", "-", ".", "a", "Ø", "𝐀", "\n", "٣", "\u00a0"];
    let frø = 5;
    const neste = () => (frø = (frø * 1103515245 + 12345) % 2147483648) / 2147483648;
    const tekst = Array.from({ length: 30_000 }, () => tegn[Math.floor(neste() * tegn.length)]).join("");
    const monstre: [string, string][] = [
      ["(?<!\\p{L}|\\p{N})(?:\\d{2}[ .-]?\\d{2}|\\d[.]\\d)(?!\\d)", "gu"], ["(?<![\\p{L}\\p{N}])(?:19|20)\\d[ \\u00a0]?\\d", "gdu"],
      ["(?<!\\p{L}|\\p{N}|[.-])[0-2]\\d?", "gu"], ["(?<!\\p{L})\\d{3}", "u"], ["(?<![0-9])\\d\\d", "g"],
    ];
    for (const [kilde, flagg] of monstre) sammenlign(kilde, flagg, tekst);
  });

  it("matchAll, replace og split gir det samme", () => {
    const kilde = "(?<![\\p{L}])\\d+", tekst = "1 a2 34 b5 6";
    const [med, uten] = [reForan(kilde, "gu"), new RegExp(kilde, "gu")];
    expect(som([...tekst.matchAll(med)])).toEqual(som([...tekst.matchAll(uten)]));
    expect(tekst.replace(med, "#")).toBe(tekst.replace(uten, "#"));
    expect(tekst.split(med)).toEqual(tekst.split(uten));
  });

  it("finner ved linjestart det en linjestart med blikk bakover finner", () => {
    const tekst = "A: x\n B:\tC:\r\nD: xE:\n\nF:";
    const linjestart = reForan("(?<![^\\n\\t])[ \\t]*(\\p{Lu}+):", "gud");
    expect(som(treff(linjestart, tekst))).toEqual(som([...tekst.matchAll(/(?:^|(?<=[\n\t]))[ \t]*(\p{Lu}+):/dgu)]));
  });

  it("er et vanlig RegExp, og en kopi av det søkes som det", () => {
    // V8 keeps its fast paths (matchAll, replace, test) only for a RegExp with the built-in exec.
    const monster = reForan("(?<![\\p{L}])\\d+", "gu");
    expect(Object.getPrototypeOf(monster)).toBe(RegExp.prototype);
    expect(Object.getOwnPropertyNames(monster)).toEqual(["lastIndex"]);
    const kopi = new RegExp(monster);
    expect(som(treff(kopi, "1 a2 34"))).toEqual(som(treff(monster, "1 a2 34")));
    expect(forste(new RegExp(monster.source, "u"), "a2 34")?.index).toBe(3);
  });

  it.each([
    ["treff uten g-flagget", () => treff(reForan("(?<!a)b", "u"), "b")],
    ["forste med g-flagget", () => forste(reForan("(?<!a)b", "g"), "b")],
    ["finnes med y-flagget", () => finnes(reForan("(?<!a)b", "y"), "b")],
  ])("avviser %s", (_, sok) => {
    expect(sok).toThrow(TypeError);
  });

  it.each([
    ["uten blikk bakover", "\\d+"],
    ["blikket gjelder bare første alternativ", "(?<![a-z])\\d|x"],
  ])("avviser et mønster %s", (_, kilde) => {
    expect(() => reForan(kilde)).toThrow(SyntaxError);
  });
});

describe("treffBak gir det blikket bakover gir", () => {
  // [A(B) as searched, (?<=A)B as it stands for, flags, text]: A's start fixes B's, and an A may lie in the B before.
  it.each([
    ["ord foran", "(?<![\\p{L}])(?:som|er)[ ]+(\\p{Ll}+)", "(?<=(?<![\\p{L}])(?:som|er)[ ]+)\\p{Ll}+", "gu", "er som lærer er 𝐀er kokk som"],
    ["uten blikk bakover foran", "(?:nr|id)[:=] *(\\d+)", "(?<=(?:nr|id)[:=] *)\\d+", "gd", "nr: 12 id=3nr:4 xnr=5"],
    ["ledeord i treffet før", "(?<![a-z])(?:ab|abc) (\\w+)", "(?<=(?<![a-z])(?:ab|abc) )\\w+", "g", "ab abc ab x abc"],
    ["grupper i ledeordet", "(?<![\\p{L}])(\\p{L}{4,}) (\\d+mg)", "(?<=(?<![\\p{L}])(\\p{L}{4,}) )\\d+mg", "gu", "Ibux 400mg Paracet 2mg x 3mg"],
  ])("%s", (_, soktes, bak, flagg, tekst) => {
    const svar = (l: Iterable<RegExpMatchArray>) => [...l].map((m) => [m.index, m[0]]);
    const bakre = new RegExp(bak, flagg);
    for (const monster of [new RegExp(soktes, flagg), ...(soktes.startsWith("(?<!") ? [reForan(soktes, flagg)] : [])]) {
      expect(svar(treffBak(monster, tekst))).toEqual(svar(tekst.matchAll(bakre)));
      expect(monster.lastIndex).toBe(0);
    }
  });
});

describe("treffDer med ingenForan gir det blikket bakover gir", () => {
  // [the look-behind form, the pattern searched, its test]: the rules' patterns.
  const former: [string, RegExp, RegExp, (t: string, i: number) => boolean][] = [
    ["fødselsdato", new RegExp(`(?<![0-9])(?<![0-9][./-])${FNR_DATO.source}`, "gu"), FNR_DATO, FNR_DATO_FORAN],
    ["elleve spredte sifre", new RegExp(`(?<![0-9][ \\u00a0]?)${ELLEVE_SPREDTE.source}`, "gu"), ELLEVE_SPREDTE, ELLEVE_FORAN],
    ["snudd navn i versaler", new RegExp(`(?<![\\p{L}\\p{N},][ \\u00a0]?)${SNUDD_VERSAL.source}`, "gud"), SNUDD_VERSAL, ingenForan("[\\p{L}\\p{N},]", "[ \\u00a0]")],
  ];
  const svar = (l: Iterable<RegExpMatchArray>) => [...l].map((m) => [m.index, ...m]);
  const sammenlign = (tekst: string) => {
    for (const [navn, bak, monster, godta] of former) expect([navn, tekst, svar(treffDer(monster, tekst, godta))]).toEqual([navn, tekst, svar(tekst.matchAll(bak))]);
  };

  it.each([
    ["1.010185 12345 x010185 12345 5-01018512345 a01.01.85 12345"],
    ["1 0 1 0 1 8 5 1 2 3 4 5, 91 0 1 0 1 8 5 1 2 3 4 5\u00a00 1 0 1 8 5 1 2 3 4 5 6"],
    ["𝐀 HOLE, EINAR 1HOLE, EINAR ,\u00a0HOLE, EINAR"],
  ])("%s", (tekst) => sammenlign(tekst));

  it("gir det samme på tilfeldig tekst", () => {
    const r = tilfeldig(67);
    const biter = ["010185", "12345", "0", "1", "8", " ", " ", "\u00a0", ".", "/", "-", "a", "HOLE, EINAR", ",", "𝐀"];
    let funnet = 0;
    for (let n = 0; n < 3000; n++) {
      const tekst = bitTekst(r, biter, 14);
      for (const [, bak] of former) funnet += [...tekst.matchAll(bak)].length;
      sammenlign(tekst);
    }
    expect(funnet).toBeGreaterThan(300);
  });

  it("lar mønsterets lastIndex stå", () => {
    FNR_DATO.lastIndex = 3;
    treffDer(FNR_DATO, "010185 12345", FNR_DATO_FORAN);
    expect(FNR_DATO.lastIndex).toBe(3);
    FNR_DATO.lastIndex = 0;
  });
});

describe("gjentatt skriver ut en telt gruppe", () => {
  // The phone number ending a name cell, with the counted group the web view refuses to compile.
  const telt = /\s*(?:[,;:/–-]\s*)?\(?(?:\+47\s?)?\d(?: ?\d){7}\)?[\s"'.]*$/u;
  const svar = (m: RegExpExecArray | null) => m && [m.index, m[0]];
  it.each([["Kari Hansen 912 34 567"], ["Ola, +47 91234567."], ["Per (9 1 2 3 4 5 6 7)"], ["Liv 1234567"], ["Anne 91234567 x"], ["123456789"]])("%j", (tekst) =>
    expect(svar(TELEFON_BAK.exec(tekst))).toEqual(svar(telt.exec(tekst))));
  it("finner det samme på tilfeldig tekst", () => {
    const r = tilfeldig(71);
    const biter = ["9", "1", "23", "4567", "912 34 567", " ", "+47", "(", ")", ",", "-", "\"", ".", "Kari", "\n"];
    let funnet = 0;
    for (let n = 0; n < 3000; n++) {
      const tekst = bitTekst(r, biter, 16);
      funnet += Number(telt.test(tekst));
      expect([tekst, svar(TELEFON_BAK.exec(tekst))]).toEqual([tekst, svar(telt.exec(tekst))]);
    }
    expect(funnet).toBeGreaterThan(200);
  });
});

describe("bokstavord finner det mønstrene finner", () => {
  const somMonstrene = (tekst: string) =>
    [...tekst.matchAll(/[\p{L}\p{N}-]{3,}/gu)].filter((m) => /^\p{L}{3,5}$/u.test(m[0])).map((m) => [m.index, m.index + m[0].length]);
  it.each([["abc abcdef ab-cd abc1 𝐀bc a𝐀𝐀 ab\ud835c Ø-ø-Ø \u00e9t\u0301e"], ["abcde"], ["-abc- abc"]])("%j", (tekst) =>
    expect(bokstavord(tekst, 3, 5)).toEqual(somMonstrene(tekst)));
  it("gir det samme på tilfeldig tekst", () => {
    const tegn = ["a", "B", "ø", "1", "٣", " ", "-", ".", "𝐀", "\ud835", "\u0301", "\n"];
    let frø = 3;
    const neste = () => (frø = (frø * 1103515245 + 12345) % 2147483648) / 2147483648;
    for (let n = 0; n < 2000; n++) {
      const tekst = Array.from({ length: 1 + Math.floor(neste() * 40) }, () => tegn[Math.floor(neste() * tegn.length)]).join("");
      expect(bokstavord(tekst, 3, 5), JSON.stringify(tekst)).toEqual(somMonstrene(tekst));
    }
  });
});

describe("ordForBlanke leser det siste ordet som mønstrene bakfra", () => {
  // What the readers of ordForBlanke stood for: the word, and the capitalised word with no digit before it.
  const ORD_SIST = /(\p{L}+)[ \u00a0]+$/u;
  const STOR_SIST = /(?<![\p{L}\p{N}])(\p{Lu}\p{L}*)[ \u00a0]+$/u;
  const sammenlign = (tekst: string) => {
    const o = ordForBlanke(tekst);
    const ord = o && o.start < o.blanke ? tekst.slice(o.start, o.blanke) : undefined;
    expect(ord, JSON.stringify(tekst)).toBe(ORD_SIST.exec(tekst)?.[1]);
    expect(ord !== undefined && o!.stor && !o!.sifferForan ? ord : undefined, JSON.stringify(tekst)).toBe(STOR_SIST.exec(tekst)?.[1]);
    // The blanks are the text's end from the last character that is none.
    expect(o?.blanke, JSON.stringify(tekst)).toBe(/[ \u00a0]+$/u.exec(tekst)?.index);
  };
  it.each([
    ["ingen blank til slutt", "sa Kari"], ["bare blanke", "  \u00a0"], ["tom", ""], ["ord ved starten", "Kari  "],
    ["tegn foran ordet", "(Kari "], ["siffer foran", "3Kari "], ["punktum foran blanke", "St. "], ["linjeskift er ingen blank", "Kari\n"],
    ["bokstav utenfor BMP", "sa 𝐀ri "], ["ensomt surrogat", "sa \ud835ri "], ["lite ord", "og ingrid "], ["æøå og Ø", "på Ørsta\u00a0 "],
  ])("%s", (_, tekst) => sammenlign(tekst));

  it("gir det samme på tilfeldig tekst", () => {
    const r = tilfeldig(7);
    for (let n = 0; n < 2000; n++) sammenlign(bitTekst(r, ["a", "B", "ø", "Ø", "1", " ", "\u00a0", ".", "𝐀", "\n", "\ud835", "-"], 12));
  });
});
