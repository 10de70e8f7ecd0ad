#!/usr/bin/python3
"""Writes the sentence encoder's test models into a folder, with one
tokenizer.json in the full layout of a byte-level WordPiece tokenizer and the
float64/float32 references the host's tests compare with (forventet.json).

  lag_modell.py <mappe>

Models (each a one-input [1, T] int64 -> [1, T, W] graph):
  samle.onnx       Gather of known rows (W 384): the pooling and head, bit for bit
  bert.onnx        embedding, positions, layer norms, one attention layer, Erf-GELU
  bred.onnx        Gather with 768 columns
  dobbel.onnx      Gather of float64 rows
  kort.onnx        Gather with fewer rows than the vocabulary
  nan.onnx         Gather whose row for "Ġhei" is NaN
  flyttall.onnx    a float input
"""
import json
import math
import sys
from pathlib import Path

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

B = 384


def bytetabell():
    selv = list(range(33, 127)) + list(range(161, 173)) + list(range(174, 256))
    tabell, neste = {}, 256
    for b in range(256):
        if b in selv:
            tabell[b] = chr(b)
        else:
            tabell[b] = chr(neste)
            neste += 1
    return tabell


TABELL = bytetabell()


def tegn(tekst):
    return "".join(TABELL[b] for b in tekst.encode("utf-8"))


def ordliste():
    liste = ["[UNK]", "[CLS]", "[SEP]", "[PAD]"]
    # Single byte characters: printable ASCII, the blank, tab, CR, LF and the
    # lead and trail bytes of æ ø å Æ Ø Å ², but not those of 一, emoji or U+0301's trail.
    for b in list(range(33, 127)) + [32, 9, 10, 13, 0xC3, 0xA5, 0xA6, 0xB8, 0x85, 0x86, 0x98, 0xC2, 0xB2, 0xCC]:
        if TABELL[b] not in liste:
            liste.append(TABELL[b])
    ord_ = [" hei", " og", " er", " det", " på", " blå", "bær", " s", " syk", "dom", " han", "'s", " mor",
            " gr", " gråt", "ing", "en", "et", "er", " 1", "23", " Kari", " møtet", " hele", " sa", " at",
            " hun", " var", " lei", " seg", " ær", "øy", " Ø", "st", "re", "ab", "abc", " abc", " ikke",
            " " + "a" * 98, " " + "a" * 99, "a" * 100, "  ", "\n\n", " \n"]
    for o in ord_:
        t = tegn(o)
        if t not in liste:
            liste.append(t)
    return {t: i for i, t in enumerate(liste)}


def tokenizer_json(vocab):
    spesielle = [{"id": vocab[t], "content": t, "single_word": False, "lstrip": False, "rstrip": False,
                  "normalized": False, "special": True} for t in ["[UNK]", "[CLS]", "[SEP]", "[PAD]"]]
    return {
        "version": "1.0",
        "truncation": {"direction": "Right", "max_length": 256, "strategy": "LongestFirst", "stride": 0},
        "padding": None,
        "added_tokens": spesielle,
        "normalizer": None,
        "pre_tokenizer": {"type": "ByteLevel", "add_prefix_space": True, "trim_offsets": True, "use_regex": True},
        "post_processor": {
            "type": "TemplateProcessing",
            "single": [{"SpecialToken": {"id": "[CLS]", "type_id": 0}}, {"Sequence": {"id": "A", "type_id": 0}},
                       {"SpecialToken": {"id": "[SEP]", "type_id": 0}}],
            "pair": [{"SpecialToken": {"id": "[CLS]", "type_id": 0}}, {"Sequence": {"id": "A", "type_id": 0}},
                     {"SpecialToken": {"id": "[SEP]", "type_id": 0}}, {"Sequence": {"id": "B", "type_id": 1}},
                     {"SpecialToken": {"id": "[SEP]", "type_id": 1}}],
            "special_tokens": {
                "[CLS]": {"id": "[CLS]", "ids": [vocab["[CLS]"]], "tokens": ["[CLS]"]},
                "[SEP]": {"id": "[SEP]", "ids": [vocab["[SEP]"]], "tokens": ["[SEP]"]},
            },
        },
        "decoder": {"type": "ByteLevel", "add_prefix_space": True, "trim_offsets": True, "use_regex": True},
        "model": {"type": "WordPiece", "unk_token": "[UNK]", "continuing_subword_prefix": "",
                  "max_input_chars_per_word": 100, "vocab": vocab},
    }


def inngang(type_=TensorProto.INT64):
    return helper.make_tensor_value_info("ider", type_, [1, "T"])


def utgang(bredde, type_=TensorProto.FLOAT):
    return helper.make_tensor_value_info("vektorer", type_, [1, "T", bredde])


def lagre(graf, fil):
    modell = helper.make_model(graf, opset_imports=[helper.make_opsetid("", 17)], producer_name="vuzuv-tester")
    modell.ir_version = 8
    onnx.checker.check_model(modell)
    onnx.save(modell, str(fil))


def samle(fil, rader, type_=TensorProto.FLOAT, inn=TensorProto.INT64):
    tabell = numpy_helper.from_array(rader, "rader")
    noder = [helper.make_node("Gather", ["rader", "ider"], ["vektorer"], axis=0)]
    if inn != TensorProto.INT64:
        noder = [helper.make_node("Cast", ["ider"], ["heltall"], to=TensorProto.INT64),
                 helper.make_node("Gather", ["rader", "heltall"], ["vektorer"], axis=0)]
    graf = helper.make_graph(noder, "samle", [inngang(inn)], [utgang(rader.shape[1], type_)], [tabell])
    lagre(graf, fil)


def bert(fil, v, rng):
    d, h, f = B, 32, 64
    w = {
        "E": rng.normal(0, 0.5, (v, d)), "P": rng.normal(0, 0.1, (256, d)),
        "Wq": rng.normal(0, 0.2, (d, h)), "Wk": rng.normal(0, 0.2, (d, h)), "Wv": rng.normal(0, 0.2, (d, h)),
        "Wo": rng.normal(0, 0.2, (h, d)), "W1": rng.normal(0, 0.1, (d, f)), "b1": rng.normal(0, 0.1, (f,)),
        "W2": rng.normal(0, 0.1, (f, d)), "b2": rng.normal(0, 0.1, (d,)),
    }
    for i in range(3):
        w[f"g{i}"] = 1 + rng.normal(0, 0.1, (d,))
        w[f"s{i}"] = rng.normal(0, 0.1, (d,))
    w = {k: a.astype(np.float32) for k, a in w.items()}
    konst = {"null": np.array(0, np.int64), "en": np.array(1, np.int64),
             "rot": np.array(1 / math.sqrt(h), np.float32), "halv": np.array(0.5, np.float32),
             "enf": np.array(1.0, np.float32), "rot2": np.array(math.sqrt(2.0), np.float32)}
    init = [numpy_helper.from_array(a, k) for k, a in {**w, **konst}.items()]
    n = helper.make_node
    noder = [
        n("Shape", ["ider"], ["form"]),
        n("Gather", ["form", "en"], ["t"], axis=0),
        n("Range", ["null", "t", "en"], ["plasser"]),
        n("Gather", ["E", "ider"], ["ord"], axis=0),
        n("Gather", ["P", "plasser"], ["pos"], axis=0),
        n("Add", ["ord", "pos"], ["x0"]),
        n("LayerNormalization", ["x0", "g0", "s0"], ["x1"], axis=-1, epsilon=1e-5),
        n("MatMul", ["x1", "Wq"], ["q"]), n("MatMul", ["x1", "Wk"], ["k"]), n("MatMul", ["x1", "Wv"], ["vv"]),
        n("Transpose", ["k"], ["kt"], perm=[0, 2, 1]),
        n("MatMul", ["q", "kt"], ["s"]), n("Mul", ["s", "rot"], ["sr"]),
        n("Softmax", ["sr"], ["a"], axis=-1),
        n("MatMul", ["a", "vv"], ["av"]), n("MatMul", ["av", "Wo"], ["o"]),
        n("Add", ["x1", "o"], ["x2"]),
        n("LayerNormalization", ["x2", "g1", "s1"], ["x3"], axis=-1, epsilon=1e-5),
        n("MatMul", ["x3", "W1"], ["h0"]), n("Add", ["h0", "b1"], ["h1"]),
        n("Div", ["h1", "rot2"], ["h2"]), n("Erf", ["h2"], ["h3"]), n("Add", ["h3", "enf"], ["h4"]),
        n("Mul", ["h1", "h4"], ["h5"]), n("Mul", ["h5", "halv"], ["h6"]),
        n("MatMul", ["h6", "W2"], ["y0"]), n("Add", ["y0", "b2"], ["y1"]),
        n("Add", ["x3", "y1"], ["x4"]),
        n("LayerNormalization", ["x4", "g2", "s2"], ["vektorer"], axis=-1, epsilon=1e-5),
    ]
    graf = helper.make_graph(noder, "bert", [inngang()], [utgang(d)], init)
    lagre(graf, fil)
    return {k: a.astype(np.float64) for k, a in w.items()}


def bert_ref(w, ider):
    def ln(x, g, s):
        m = x.mean(-1, keepdims=True)
        v = ((x - m) ** 2).mean(-1, keepdims=True)
        return (x - m) / np.sqrt(v + 1e-5) * g + s
    t = len(ider)
    x = ln(w["E"][ider] + w["P"][:t], w["g0"], w["s0"])
    q, k, vv = x @ w["Wq"], x @ w["Wk"], x @ w["Wv"]
    s = q @ k.T / math.sqrt(q.shape[1])
    a = np.exp(s - s.max(-1, keepdims=True))
    a /= a.sum(-1, keepdims=True)
    x = ln(x + (a @ vv) @ w["Wo"], w["g1"], w["s1"])
    h = x @ w["W1"] + w["b1"]
    erf = np.vectorize(math.erf)
    h = 0.5 * h * (1 + erf(h / math.sqrt(2)))
    x = ln(x + h @ w["W2"] + w["b2"], w["g2"], w["s2"])
    return x.mean(0)


def main():
    ut = Path(sys.argv[1])
    ut.mkdir(parents=True, exist_ok=True)
    rng = np.random.default_rng(53)
    vocab = ordliste()
    v = len(vocab)
    (ut / "tokenizer.json").write_text(json.dumps(tokenizer_json(vocab), ensure_ascii=False, indent=1))

    rader = rng.normal(0, 1, (v, B)).astype(np.float32)
    samle(ut / "samle.onnx", rader)
    samle(ut / "bred.onnx", rng.normal(0, 1, (v, 768)).astype(np.float32))
    samle(ut / "dobbel.onnx", rader.astype(np.float64), TensorProto.DOUBLE)
    samle(ut / "kort.onnx", rader[:10])
    nan = rader.copy()
    nan[vocab[tegn(" hei")]] = np.nan
    samle(ut / "nan.onnx", nan)
    samle(ut / "flyttall.onnx", rader, inn=TensorProto.FLOAT)
    wb = bert(ut / "bert.onnx", v, rng)

    vekter = rng.uniform(-0.15, 0.15, B)
    skjaering = -1.872127601556944
    # The ids are given, so the references do not rest on the host's tokenizer.
    tilfeller = []
    for lengde in [3, 4, 7, 20, 64, 255, 256]:
        ider = [vocab["[CLS]"]] + [int(i) for i in rng.integers(4, v, lengde - 2)] + [vocab["[SEP]"]]
        sum32 = np.zeros(B, np.float32)
        for i in ider:
            sum32 = (sum32 + rader[i]).astype(np.float32)
        vektor = (sum32 / np.float32(len(ider))).astype(np.float32)
        logit = -0.0
        for i in range(B):
            logit += float(vektor[i]) * float(vekter[i])
        logit += skjaering
        bvektor = bert_ref(wb, ider)
        blogit = float(bvektor @ vekter) + skjaering
        tilfeller.append({"ider": ider, "vektor": [float(x) for x in vektor], "logit": logit,
                          "bert_vektor": [float(x) for x in bvektor], "bert_logit": blogit})
    (ut / "forventet.json").write_text(json.dumps(
        {"vekter": [float(x) for x in vekter], "skjaering": skjaering, "tilfeller": tilfeller}))


if __name__ == "__main__":
    main()
