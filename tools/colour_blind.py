#!/usr/bin/env python3
"""Looks at art the way a colour-blind player sees it.

    colour_blind.py SHOT.png OUT      writes OUT_protanopia.png, OUT_deuteranopia.png and
                                      OUT_tritanopia.png (full dichromacy)
    colour_blind.py --colours NAME #RRGGBB ...
                                      prints each colour's lightness (CIE L*) and the three
                                      closest pairs (CIEDE2000) as seen normally and in each
                                      simulation

The simulation is the usual linear-RGB matrix model of Machado, Oliveira and Fernandes (2009)
at severity 1. Needs Debian's python3-numpy and python3-pil.
"""
import sys

import numpy as np
from PIL import Image

MATRICES = {
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602], [0.004733, 0.691367, 0.303900]],
}


def linear(c):
    c = np.asarray(c, float) / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def encoded(lin):
    lin = np.clip(lin, 0, 1)
    return np.where(lin <= 0.0031308, 12.92 * lin, 1.055 * lin ** (1 / 2.4) - 0.055) * 255


def simulate(rgb, kind):
    return encoded(linear(rgb) @ np.array(MATRICES[kind]).T)


def lab(rgb):
    xyz = linear(rgb) @ np.array([[0.4124, 0.3576, 0.1805], [0.2126, 0.7152, 0.0722], [0.0193, 0.1192, 0.9505]]).T
    xyz = xyz / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > 0.008856, np.cbrt(xyz), 7.787 * xyz + 16 / 116)
    return np.array([116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])])


def ciede2000(lab1, lab2):
    L1, a1, b1 = lab1
    L2, a2, b2 = lab2
    cbar = (np.hypot(a1, b1) + np.hypot(a2, b2)) / 2
    g = 0.5 * (1 - np.sqrt(cbar**7 / (cbar**7 + 25**7)))
    a1, a2 = (1 + g) * a1, (1 + g) * a2
    c1, c2 = np.hypot(a1, b1), np.hypot(a2, b2)
    h1, h2 = np.degrees(np.arctan2(b1, a1)) % 360, np.degrees(np.arctan2(b2, a2)) % 360
    dh = 0.0 if c1 * c2 == 0 else (h2 - h1 + 180) % 360 - 180
    dH = 2 * np.sqrt(c1 * c2) * np.sin(np.radians(dh / 2))
    lbar, cbarp = (L1 + L2) / 2, (c1 + c2) / 2
    if c1 * c2 == 0:
        hbar = h1 + h2
    elif abs(h1 - h2) <= 180:
        hbar = (h1 + h2) / 2
    else:
        hbar = (h1 + h2 + 360) / 2
    t = (1 - 0.17 * np.cos(np.radians(hbar - 30)) + 0.24 * np.cos(np.radians(2 * hbar))
         + 0.32 * np.cos(np.radians(3 * hbar + 6)) - 0.2 * np.cos(np.radians(4 * hbar - 63)))
    turn = 30 * np.exp(-(((hbar - 275) / 25) ** 2))
    rc = 2 * np.sqrt(cbarp**7 / (cbarp**7 + 25**7))
    sl = 1 + 0.015 * (lbar - 50) ** 2 / np.sqrt(20 + (lbar - 50) ** 2)
    sc, sh = 1 + 0.045 * cbarp, 1 + 0.015 * cbarp * t
    rt = -np.sin(np.radians(2 * turn)) * rc
    dL, dC = L2 - L1, c2 - c1
    return float(np.sqrt((dL / sl) ** 2 + (dC / sc) ** 2 + (dH / sh) ** 2 + rt * (dC / sc) * (dH / sh)))


def compare(names, colours):
    rgb = [[int(h[i:i + 2], 16) for i in (1, 3, 5)] for h in colours]
    for kind in ["normal", *MATRICES]:
        seen = [np.array(c, float) if kind == "normal" else simulate(c, kind) for c in rgb]
        labs = [lab(c) for c in seen]
        pairs = sorted((ciede2000(labs[i], labs[j]), names[i], names[j])
                       for i in range(len(seen)) for j in range(i + 1, len(seen)))
        print(f"{kind:13s} L*: " + " ".join(f"{n}={l[0]:.0f}" for n, l in zip(names, labs)))
        print(f"{'':13s} closest: " + ", ".join(f"{a}-{b} {d:.1f}" for d, a, b in pairs[:3]))


def main(argv):
    if len(argv) >= 3 and argv[0] == "--colours" and len(argv) % 2 == 1:
        compare(argv[1::2], argv[2::2])
        return 0
    if len(argv) == 2:
        image = np.asarray(Image.open(argv[0]).convert("RGB"), float)
        for kind in MATRICES:
            Image.fromarray(simulate(image, kind).round().astype(np.uint8)).save(f"{argv[1]}_{kind}.png")
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
