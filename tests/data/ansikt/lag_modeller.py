#!/usr/bin/python3
"""Makes the face tests' stand-in models with python3-onnx (no trained weights).

They take and give the tensors of the two real detectors, and their scores
follow bright squares planted in the picture, so a test controls every find:

yunet.onnx  input [1, 3, H, 640] (planes blue, green, red, values 0..255).
            Twelve outputs declared as cls_8, cls_16, cls_32, obj_8, obj_16,
            obj_32, bbox_8, bbox_16, bbox_32, kps_8, kps_16, kps_32 (so a
            reader that sorts them by name takes boxes for scores). At stride
            k cls and obj are the mean over each k × k cell, divided by 255,
            of plane 0 (blue) for strides 8 and 16 and of plane 2 (red) for
            32: a cell filled with value v scores v/255. Boxes are centred on
            their cell, 32 pixels square at every stride.
rfb.onnx    input [1, 3, 480, 640] (planes red, green, blue, (v − 127)/128).
            scores [1, 300, 2] and boxes [1, 300, 4] over 32-pixel cells:
            the face score is (mean of plane 1 + 1)/2, so a green cell of g
            scores (g + 1)/256; each box is its cell as fractions of 640 × 480.

Run: lag_modeller.py <folder>
"""
import math, sys
from pathlib import Path
import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

ut = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
noder, init = [], []


def konst(navn, verdi):
    init.append(numpy_helper.from_array(np.asarray(verdi, dtype=np.float32), navn))
    return navn


def ikonst(navn, verdi):
    init.append(numpy_helper.from_array(np.asarray(verdi, dtype=np.int64), navn))
    return navn


def celle_snitt(navn, plan, k, skala, bias=0.0):
    """Conv k × k, stride k, mean of one plane times skala (+ bias)."""
    w = np.zeros((1, 3, k, k), np.float32)
    w[0, plan] = skala / (k * k)
    noder.append(helper.make_node("Conv", ["inn", konst(navn + "_w", w), konst(navn + "_b", [bias])], [navn],
                                  kernel_shape=[k, k], strides=[k, k]))
    return navn


def konstant_kart(navn, k, verdier):
    """Conv with zero weights: one channel per value, the value everywhere."""
    w = np.zeros((len(verdier), 3, 1, 1), np.float32)
    noder.append(helper.make_node("Conv", ["inn", konst(navn + "_w", w), konst(navn + "_b", verdier)], [navn],
                                  kernel_shape=[1, 1], strides=[k, k]))
    return navn


def til_anker(kilde, ut_navn, c):
    """[1, c, g, g] to [1, g·g, c]."""
    noder.append(helper.make_node("Transpose", [kilde], [kilde + "_t"], perm=[0, 2, 3, 1]))
    noder.append(helper.make_node("Reshape", [kilde + "_t", ikonst(ut_navn + "_form", [1, -1, c])], [ut_navn]))


def yunet():
    noder.clear(), init.clear()
    utganger = []
    for plan, k in ((0, 8), (0, 16), (2, 32)):
        snitt = celle_snitt(f"snitt_{k}", plan, k, 1 / 255)
        til_anker(snitt, f"cls_{k}", 1)
        noder.append(helper.make_node("Identity", [f"cls_{k}"], [f"obj_{k}"]))
        til_anker(konstant_kart(f"boks_{k}", k, [0.5, 0.5, math.log(32 / k), math.log(32 / k)]), f"bbox_{k}", 4)
        til_anker(konstant_kart(f"kps_{k}_k", k, [0.0] * 10), f"kps_{k}", 10)
    for navn in ("cls", "obj", "bbox", "kps"):
        for k in (8, 16, 32):
            c = {"cls": 1, "obj": 1, "bbox": 4, "kps": 10}[navn]
            utganger.append(helper.make_tensor_value_info(f"{navn}_{k}", TensorProto.FLOAT, [1, f"n{k}", c]))
    inn = helper.make_tensor_value_info("inn", TensorProto.FLOAT, [1, 3, "H", 640])
    lagre("yunet.onnx", helper.make_graph(noder, "yunet_etterligning", [inn], utganger, init))


def rfb():
    noder.clear(), init.clear()
    ansikt = celle_snitt("ansikt", 1, 32, 0.5, 0.5)
    bakgrunn = celle_snitt("bakgrunn", 1, 32, -0.5, 0.5)
    noder.append(helper.make_node("Concat", [bakgrunn, ansikt], ["to"], axis=1))
    til_anker("to", "scores", 2)
    # Each cell's own box: a zero map plus the boxes as a constant of its shape.
    celler = np.zeros((1, 4, 15, 20), np.float32)
    for r in range(15):
        for c in range(20):
            celler[0, :, r, c] = [c * 32 / 640, r * 32 / 480, (c + 1) * 32 / 640, (r + 1) * 32 / 480]
    null = konstant_kart("null", 32, [0.0] * 4)
    noder.append(helper.make_node("Add", [null, konst("celler", celler)], ["bokskart"]))
    til_anker("bokskart", "boxes", 4)
    inn = helper.make_tensor_value_info("inn", TensorProto.FLOAT, [1, 3, 480, 640])
    utganger = [helper.make_tensor_value_info(n, TensorProto.FLOAT, [1, 300, c]) for n, c in (("scores", 2), ("boxes", 4))]
    lagre("rfb.onnx", helper.make_graph(noder, "rfb_etterligning", [inn], utganger, init))


def lagre(navn, graf):
    modell = helper.make_model(graf, opset_imports=[helper.make_opsetid("", 11)], producer_name="vuzuv-tester")
    modell.ir_version = 6
    onnx.checker.check_model(modell)
    onnx.save(modell, str(ut / navn))


yunet()
rfb()
