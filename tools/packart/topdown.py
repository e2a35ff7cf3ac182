"""The top-down pack: 24 pieces seen from straight above, light from the top left.

Run: python3 tools/packart/topdown.py resources/demo-assets/topdown
"""
import math
import os
import random
import sys

from manifest import write_manifest
from svgkit import INK, Svg, blob, n, ring_points, scallop, shade, star

LIGHT = -3 * math.pi / 4  # direction the light comes from (top left)

WOOD = "#93603a"
WOOD_DARK = "#5e3b22"
WOOD_LIGHT = "#c08a56"
STONE = "#8e9196"
IRON = "#565d66"
GOLD = "#d9a437"


def facet_colour(dark, light, angle):
    """Colour of a rock facet whose outward direction is `angle`."""
    t = 0.5 + 0.5 * math.cos(angle - LIGHT)
    r0, g0, b0 = (int(dark[i:i + 2], 16) for i in (1, 3, 5))
    r1, g1, b1 = (int(light[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (round(r0 + (r1 - r0) * t), round(g0 + (g1 - g0) * t), round(b0 + (b1 - b0) * t))


def rock(s, cx, cy, r, seed, count=9, dark="#55585e", light="#c3c6ca", squash=1.0, sw=3.0):
    rng = random.Random(seed)
    outer = ring_points(cx, cy, r, r * squash, count, jitter=0.22, rng=rng, phase=rng.uniform(0, 1))
    tx, ty = cx - r * 0.18, cy - r * 0.2
    inner = [(tx + (x - cx) * 0.42, ty + (y - cy) * 0.42) for x, y in outer]
    s.poly(outer, fill=dark, sw=sw, so=0.6)
    for i in range(count):
        a, b = outer[i], outer[(i + 1) % count]
        c, d = inner[(i + 1) % count], inner[i]
        mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        col = facet_colour(dark, light, math.atan2(my, mx))
        s.poly([a, b, c, d], fill=col, stroke=col, sw=0.8, so=1)
    top = facet_colour(dark, light, LIGHT + 0.3)
    s.poly(inner, fill=s.lin([(0, shade(top, 0.12)), (1, shade(top, -0.08))], 0, 0, 1, 1), stroke=None)
    # ridge lines between facets, faint
    for i in range(0, count, 2):
        s.line(outer[i][0], outer[i][1], inner[i][0], inner[i][1], sw=sw * 0.45, so=0.25)
    s.poly(outer, fill="none", sw=sw, so=0.6)
    # a little moss in the shaded side
    return outer


def oak(s):
    s.shadow(268, 280, 226, 214, 0.36)
    rng = random.Random(11)
    s.path(scallop(256, 256, 196, 12, bump=0.2, rng=rng, jitter=0.28), fill=s.ball("#30612a", 0.1, -0.3), sw=4)
    for i in range(7):
        a = 2 * math.pi * i / 7 + 0.3
        cx, cy = 246 + math.cos(a) * 104, 246 + math.sin(a) * 104
        s.path(scallop(cx, cy, 64, 7, bump=0.24, rng=rng, jitter=0.3), fill=s.ball("#3f7d31", 0.18, -0.3), sw=3.5,
               so=0.45)
    s.path(scallop(236, 236, 92, 9, bump=0.22, rng=rng, jitter=0.3), fill=s.ball("#4b8e37", 0.2, -0.25), sw=3.5,
           so=0.45)
    for cx, cy, r in ((196, 190, 46), (262, 170, 38), (176, 262, 36), (232, 226, 30)):
        s.path(scallop(cx, cy, r, 6, bump=0.26, rng=rng, jitter=0.3), fill=s.ball("#6aa845", 0.25, -0.15),
               sw=3, so=0.35)
    # specks of sunlit leaves
    for _ in range(26):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(30, 170)
        x, y = 240 + math.cos(a) * d, 240 + math.sin(a) * d
        if math.cos(a - LIGHT) > -0.2:
            s.ellipse(x, y, rng.uniform(4, 8), rng.uniform(3, 5), fill="#9fd06a", stroke=None,
                      opacity=rng.uniform(0.35, 0.7))


def pine(s):
    s.shadow(232, 240, 196, 190, 0.36)
    rng = random.Random(21)
    layers = [(198, 168, 26, "#1d4630", 0.0), (166, 138, 24, "#255a3a", 0.11), (134, 108, 21, "#2e6a43", 0.05),
              (102, 80, 18, "#3a7a4e", 0.16), (70, 52, 15, "#4b8b5b", 0.08), (40, 28, 11, "#62a06a", 0.2)]
    cx, cy = 220, 220
    for ro, ri, count, col, ph in layers:
        p = star(cx, cy, ro, ri, count, phase=ph, rng=rng, jitter=0.05)
        s.poly(p, fill=s.ball(col, 0.16, -0.3), sw=3, so=0.5)
        # needle strokes towards the tips, lighter on the lit side
        for i in range(0, len(p), 2):
            x, y = p[i]
            a = math.atan2(y - cy, x - cx)
            lit = math.cos(a - LIGHT) > 0.1
            s.line(cx + (x - cx) * 0.78, cy + (y - cy) * 0.78, cx + (x - cx) * 0.96, cy + (y - cy) * 0.96,
                   stroke="#a5d28f" if lit else "#10301f", sw=1.6, so=0.45)
        cx -= 3
        cy -= 3
    s.circle(cx + 1, cy + 1, 8, fill=s.ball("#7a5a34", 0.3, -0.2), sw=2, so=0.5)


def bush(s):
    s.shadow(168, 172, 138, 128, 0.34)
    rng = random.Random(31)
    s.path(scallop(160, 160, 118, 11, bump=0.24, rng=rng, jitter=0.3), fill=s.ball("#3a6d2c", 0.1, -0.3), sw=3.5)
    for cx, cy, r in ((118, 120, 52), (196, 126, 50), (192, 196, 48), (122, 196, 46)):
        s.path(scallop(cx, cy, r, 7, bump=0.26, rng=rng, jitter=0.3), fill=s.ball("#4f8d38", 0.2, -0.25), sw=3,
               so=0.4)
    s.path(scallop(150, 150, 44, 7, bump=0.26, rng=rng, jitter=0.3), fill=s.ball("#69a646", 0.25, -0.15), sw=3,
           so=0.35)
    for _ in range(9):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(20, 100)
        x, y = 156 + math.cos(a) * d, 156 + math.sin(a) * d
        s.circle(x, y, 5, fill=s.ball("#c8394a", 0.4, -0.2), sw=1.5, so=0.5)


def big_rock(s):
    s.shadow(136, 142, 112, 100, 0.36)
    rock(s, 128, 128, 98, seed=5, count=10)
    rock(s, 196, 186, 36, seed=8, count=7, sw=2.5)


def small_rock(s):
    s.shadow(84, 86, 66, 58, 0.34)
    rock(s, 78, 78, 56, seed=13, count=8, sw=2.5)
    rock(s, 122, 118, 22, seed=17, count=6, sw=2)


def stump(s):
    s.shadow(100, 104, 86, 80, 0.34)
    rng = random.Random(41)
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.5 + rng.uniform(-0.2, 0.2)
        # a root: broad where it leaves the trunk, rounded at its tip
        s.group(f"rotate({n(math.degrees(a))} 96 96)")
        s.path("M134,78 Q166,80 176,90 Q182,96 176,102 Q166,112 134,114Z",
               fill=s.lin([(0, "#8a5a34"), (1, "#4a2e1a")]), sw=2.5)
        s.ellipse(170, 96, 9, 8, fill="#6e4628", stroke=None)
        s.end()
    s.path(blob(96, 96, 62, 60, 12, 0.06, rng), fill="#553620", sw=3)
    s.circle(94, 94, 50, fill=s.rad([(0, "#e0b27a"), (0.7, "#c8955e"), (1, "#9c6b3e")], fx=0.4, fy=0.38),
             stroke="#6b4527", sw=2, so=0.8)
    for r in (38, 27, 16):
        s.circle(95 + (50 - r) * 0.02, 95, r, fill="none", stroke="#8a5a32", sw=1.6, so=0.55)
    s.circle(96, 96, 4, fill="#8a5a32", stroke=None)
    s.path("M96,96 L118,132", fill="none", stroke="#5e3b22", sw=2.2, so=0.7)


def barrel(s):
    s.shadow(84, 86, 70, 66, 0.34)
    s.circle(80, 80, 66, fill=s.ball(WOOD, 0.25, -0.35), sw=3)
    s.circle(80, 80, 60, fill="none", stroke=IRON, sw=7, so=1)
    s.circle(80, 80, 60, fill="none", stroke="#9aa3ad", sw=1.5, so=0.6)
    s.circle(80, 80, 52, fill=s.rad([(0, "#b98454"), (0.8, "#9a6a3e"), (1, "#7a5030")], fx=0.38, fy=0.35),
             stroke=INK, sw=2, so=0.5)
    for x in (-34, -17, 0, 17, 34):
        h = math.sqrt(max(0, 52 ** 2 - x ** 2)) - 2
        s.line(80 + x, 80 - h, 80 + x, 80 + h, stroke="#5e3b22", sw=1.6, so=0.55)
    s.circle(101, 96, 5, fill="#3a2414", stroke="#2a1a10", sw=1.5, so=0.8)


def crate(s):
    s.shadow(94, 96, 82, 80, 0.34)
    s.rect(18, 18, 140, 140, rx=6, fill=s.lin([(0, WOOD_LIGHT), (1, "#8a5a34")], 0, 0, 1, 1), sw=3.2)
    for y in (48, 78, 108):
        s.line(30, y + 0.5, 146, y + 0.5, stroke="#5e3b22", sw=1.6, so=0.6)
    s.path("M30,30 L146,146 M146,30 L30,146", fill="none", stroke="#6e4628", sw=11, so=0.9)
    s.path("M30,30 L146,146 M146,30 L30,146", fill="none", stroke="#c99a63", sw=5, so=0.9)
    s.rect(18, 18, 140, 140, rx=6, fill="none", stroke="#6e4628", sw=12, so=1)
    s.rect(18, 18, 140, 140, rx=6, fill="none", stroke="#d1a26a", sw=1.5, so=0.6)
    s.rect(18, 18, 140, 140, rx=6, fill="none", sw=3.2)
    for x, y in ((24, 24), (152, 24), (24, 152), (152, 152), (88, 24), (88, 152), (24, 88), (152, 88)):
        s.circle(x, y, 2.6, fill="#3b3f45", stroke=None)


def table(s):
    s.shadow(150, 110, 140, 96, 0.32)
    s.rect(14, 14, 260, 176, rx=10, fill=s.lin([(0, "#c3905c"), (1, "#8e5d36")], 0, 0, 0.6, 1), sw=3.5)
    for y in (57, 101, 145):
        s.line(20, y, 268, y, stroke="#5e3b22", sw=1.8, so=0.55)
    rng = random.Random(51)
    for _ in range(10):
        x = rng.uniform(30, 240)
        y = rng.choice((35, 79, 123, 167)) + rng.uniform(-8, 8)
        s.path(f"M{n(x)},{n(y)} q18,-4 36,0", fill="none", stroke="#6e4628", sw=1.2, so=0.35)
    s.rect(14, 14, 260, 176, rx=10, fill="none", stroke="#e2b884", sw=2, so=0.5)
    s.rect(14, 14, 260, 176, rx=10, fill="none", sw=3.5)
    # a plate and a mug
    s.ellipse(92, 98, 24, 24, fill=s.ball("#e9e2d2", 0.3, -0.2), sw=2, so=0.5)
    s.ellipse(92, 98, 14, 14, fill="none", stroke="#b7ad98", sw=1.5, so=0.8)
    s.circle(196, 76, 13, fill=s.ball("#8b8f96", 0.3, -0.3), sw=2, so=0.6)
    s.circle(196, 76, 9, fill="#6b3f1f", stroke=None)
    s.rect(207, 72, 10, 8, rx=3, fill="#8b8f96", sw=1.5, so=0.6)


def chair(s):
    s.shadow(68, 70, 56, 54, 0.32)
    s.rect(22, 30, 84, 80, rx=8, fill=s.lin([(0, WOOD_LIGHT), (1, "#8a5a34")], 0, 0, 1, 1), sw=3)
    for x in (50, 78):
        s.line(x, 34, x, 106, stroke="#5e3b22", sw=1.4, so=0.55)
    s.rect(16, 14, 96, 22, rx=7, fill=s.lin([(0, "#a8744a"), (1, "#6a4326")]), sw=3)
    s.rect(22, 18, 84, 5, rx=2, fill="#d2a26c", stroke=None, opacity=0.7)


def bed(s):
    s.shadow(88, 152, 82, 146, 0.32)
    s.rect(10, 10, 156, 276, rx=10, fill=s.lin([(0, "#a46e42"), (1, "#6e4628")], 0, 0, 1, 0), sw=3.5)
    s.rect(10, 10, 156, 30, rx=8, fill=s.lin([(0, "#b98454"), (1, "#7a5030")]), sw=3)
    s.rect(20, 38, 136, 238, rx=8, fill="#efe6d4", sw=2.5, so=0.5)
    s.rect(34, 48, 108, 50, rx=18, fill=s.ball("#fbf7ee", 0.4, -0.12), sw=2.5, so=0.5)
    s.path("M70,60 q18,10 36,0", fill="none", stroke="#cfc4ad", sw=2, so=0.9)
    s.path("M18,120 L158,120 L158,270 Q158,280 148,280 L28,280 Q18,280 18,270Z",
           fill=s.lin([(0, "#b8434a"), (1, "#7e2a32")], 0, 0, 1, 1), sw=3)
    s.rect(18, 116, 140, 22, rx=6, fill="#e9dcc0", sw=2.5, so=0.5)
    for y in (176, 228):
        s.line(22, y, 154, y, stroke="#5e1c22", sw=1.8, so=0.5)
    for x in (62, 110):
        s.line(x, 140, x, 276, stroke="#5e1c22", sw=1.8, so=0.5)
    for x, y in ((62, 176), (110, 176), (62, 228), (110, 228)):
        s.circle(x, y, 3, fill=GOLD, stroke=None)


def chest(s):
    s.shadow(110, 86, 98, 72, 0.34)
    s.rect(12, 16, 184, 124, rx=10, fill=s.lin([(0, "#6e4628"), (0.35, "#b88150"), (0.6, "#a06c40"), (1, "#5e3b22")]),
           sw=3.5)
    for y in (50, 84, 112):
        s.line(16, y, 192, y, stroke="#4a2e1a", sw=1.5, so=0.45)
    for x in (44, 152):
        s.rect(x - 9, 14, 18, 128, rx=3, fill=s.lin([(0, "#6f7780"), (0.4, "#b9c0c8"), (1, "#4a5058")], 0, 0, 1, 0),
               sw=2, so=0.6)
        for y in (26, 78, 130):
            s.circle(x, y, 2.4, fill="#2f3338", stroke=None)
    s.rect(12, 16, 184, 124, rx=10, fill="none", stroke=IRON, sw=6, so=1)
    s.rect(12, 16, 184, 124, rx=10, fill="none", sw=3)
    s.rect(88, 120, 32, 30, rx=5, fill=s.lin([(0, "#f3cf6b"), (1, "#a8761e")]), sw=2.5, so=0.7)
    s.circle(104, 132, 4, fill="#3a2a10", stroke=None)
    s.rect(102, 134, 4, 9, fill="#3a2a10", stroke=None)


def rug(s):
    s.shadow(228, 150, 220, 140, 0.14)
    for x in list(range(30, 290, 10)):
        pass
    # fringe at the short ends
    for y in range(28, 262, 9):
        s.line(4, y, 24, y, stroke="#e6d6ae", sw=2.2, so=1)
        s.line(424, y, 444, y, stroke="#e6d6ae", sw=2.2, so=1)
    s.rect(20, 18, 408, 252, rx=6, fill=s.rad([(0, "#b8424a"), (0.7, "#96303a"), (1, "#71202b")]), sw=3)
    s.rect(36, 34, 376, 220, rx=4, fill="none", stroke="#e0b24e", sw=10, so=1)
    s.rect(52, 50, 344, 188, rx=3, fill="none", stroke="#2d4f7a", sw=6, so=1)
    for i in range(16):
        x = 62 + i * 21.6
        s.poly([(x, 42), (x + 6, 34), (x + 12, 42), (x + 6, 50)], fill="#2d4f7a", stroke=None)
        s.poly([(x, 246), (x + 6, 238), (x + 12, 246), (x + 6, 254)], fill="#2d4f7a", stroke=None)
    cx, cy = 224, 144
    s.poly([(cx - 120, cy), (cx, cy - 70), (cx + 120, cy), (cx, cy + 70)], fill="#2d4f7a", stroke="#e0b24e", sw=4,
           so=1)
    s.poly([(cx - 80, cy), (cx, cy - 46), (cx + 80, cy), (cx, cy + 46)], fill="#c1464e", stroke="#e0b24e", sw=3, so=1)
    s.poly(star(cx, cy, 30, 12, 8, phase=0), fill="#f0cf72", stroke=None)
    for dx, dy in ((-150, -60), (150, -60), (-150, 60), (150, 60)):
        s.poly([(cx + dx - 22, cy + dy), (cx + dx, cy + dy - 14), (cx + dx + 22, cy + dy), (cx + dx, cy + dy + 14)],
               fill="#e0b24e", stroke=None, opacity=0.9)
    s.rect(20, 18, 408, 252, rx=6, fill="none", sw=3)


def torch(s):
    s.circle(64, 60, 60, fill=s.rad([(0, "#ffd27a", 0.6), (0.45, "#ff9a3c", 0.25), (1, "#ff7a1a", 0)]), stroke=None)
    s.shadow(68, 96, 14, 8, 0.35)
    s.path("M60,70 L68,70 L70,98 Q64,102 58,98Z", fill=s.lin([(0, "#a66e40"), (1, "#5e3b22")], 0, 0, 1, 0), sw=2.2)
    s.rect(55, 64, 18, 9, rx=3, fill=s.lin([(0, "#9aa3ad"), (1, "#4a5058")], 0, 0, 1, 0), sw=2, so=0.7)
    s.path("M64,22 Q76,40 78,52 Q80,68 64,70 Q48,68 50,52 Q52,40 64,22Z",
           fill=s.rad([(0, "#fffbe0"), (0.35, "#ffe17a"), (0.75, "#ff9b2e"), (1, "#e0541a")], cx=0.5, cy=0.7,
                      r=0.6, fx=0.5, fy=0.72), stroke="#b4410f", sw=1.8, so=0.6)
    s.path("M64,40 Q70,52 70,58 Q70,66 64,66 Q58,66 58,58 Q58,52 64,40Z", fill="#fff6c8", stroke=None, opacity=0.85)


def campfire(s):
    s.circle(128, 128, 124, fill=s.rad([(0, "#ffb85a", 0.45), (0.5, "#ff8a2e", 0.16), (1, "#ff7a1a", 0)]),
             stroke=None)
    s.shadow(132, 134, 86, 82, 0.3)
    s.circle(128, 128, 60, fill=s.rad([(0, "#2a1c14"), (0.8, "#3c2f28"), (1, "#55493f")]), stroke=None)
    rng = random.Random(71)
    for i in range(11):
        a = 2 * math.pi * i / 11
        x, y = 128 + math.cos(a) * 70, 128 + math.sin(a) * 70
        s.path(blob(x, y, 17, 14, 7, 0.18, rng, phase=a), fill=s.ball("#8d9096", 0.35, -0.4), sw=2.5)
    for i, a in enumerate((0.4, 2.5, 4.6)):
        x0, y0 = 128 + math.cos(a) * 58, 128 + math.sin(a) * 58
        x1, y1 = 128 - math.cos(a) * 10, 128 - math.sin(a) * 10
        s.line(x0, y0, x1, y1, stroke=INK, sw=17, so=0.6)
        s.line(x0, y0, x1, y1, stroke="#7a4c2a", sw=13, so=1)
        s.line(x0, y0, x1, y1, stroke="#a66e40", sw=4, so=0.8)
        s.circle(x0, y0, 6.5, fill="#c9955e", stroke="#5e3b22", sw=1.5, so=0.8)
    s.poly(star(128, 128, 38, 20, 8, phase=0.2, rng=rng, jitter=0.2), fill="#e8561e", stroke="#a8340e", sw=2, so=0.6)
    s.poly(star(127, 127, 26, 14, 7, phase=0.5, rng=rng, jitter=0.2), fill="#ff9c2e", stroke=None)
    s.path(blob(126, 126, 13, 13, 6, 0.2, rng), fill="#ffe48a", stroke=None)
    s.circle(125, 125, 5, fill="#fffbe6", stroke=None)
    for _ in range(8):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(40, 56)
        s.circle(128 + math.cos(a) * d, 128 + math.sin(a) * d, rng.uniform(1.5, 3), fill="#ffb347", stroke=None)


def well(s):
    s.shadow(134, 136, 112, 106, 0.34)
    s.circle(128, 128, 96, fill=s.ball(STONE, 0.3, -0.35), sw=3.5)
    s.circle(128, 128, 64, fill=s.rad([(0, "#1c3f5a"), (0.75, "#16304a"), (1, "#0c1826")]), sw=3, so=0.7)
    s.ellipse(112, 110, 24, 14, fill="#7fb6d6", stroke=None, opacity=0.35)
    for i in range(14):
        a = 2 * math.pi * i / 14 + 0.1
        s.line(128 + math.cos(a) * 66, 128 + math.sin(a) * 66, 128 + math.cos(a) * 94, 128 + math.sin(a) * 94,
               stroke="#3b3e44", sw=2, so=0.6)
    s.circle(128, 128, 80, fill="none", stroke="#3b3e44", sw=1.6, so=0.45)
    s.circle(128, 128, 95, fill="none", stroke="#c9ccd0", sw=1.5, so=0.4)
    # the winch: two posts and a beam with a rope and bucket
    for x in (20, 220):
        s.rect(x, 114, 16, 28, rx=3, fill=s.lin([(0, WOOD_LIGHT), (1, WOOD_DARK)], 0, 0, 1, 1), sw=2.5)
    s.rect(28, 120, 200, 14, rx=6, fill=s.lin([(0, "#c08a56"), (0.5, "#93603a"), (1, "#5e3b22")]), sw=3)
    s.line(128, 134, 128, 150, stroke="#d8c39a", sw=3, so=1)
    s.circle(128, 158, 13, fill=s.ball(WOOD, 0.3, -0.3), sw=2.5)
    s.circle(128, 158, 9, fill="none", stroke=IRON, sw=2, so=1)


def cart(s):
    s.shadow(196, 124, 178, 102, 0.32)
    # wheels, seen edge-on at both sides
    for y in (22, 198):
        s.rect(156, y, 88, 20, rx=8, fill=s.lin([(0, "#7a4c2a"), (0.5, "#a66e40"), (1, "#5e3b22")]), sw=3)
        s.rect(156, y + 6, 88, 8, rx=3, fill="none", stroke=IRON, sw=2, so=0.8)
    # shafts to the left
    for y in (96, 144):
        s.rect(8, y - 5, 120, 10, rx=5, fill=s.lin([(0, "#b98454"), (1, "#6e4628")]), sw=2.5)
    s.rect(4, 88, 10, 64, rx=4, fill="#6e4628", sw=2.2)
    s.rect(104, 38, 264, 164, rx=8, fill=s.lin([(0, "#6e4628"), (1, "#4a2e1a")]), sw=3.5)
    s.rect(116, 50, 240, 140, rx=4, fill=s.lin([(0, "#c08a56"), (1, "#93603a")], 0, 0, 1, 1), sw=2, so=0.5)
    for y in (85, 120, 155):
        s.line(118, y, 354, y, stroke="#5e3b22", sw=1.6, so=0.6)
    # cargo: two sacks and a small crate
    for cx, cy, rot in ((176, 96, -12), (212, 148, 18)):
        s.group(f"rotate({rot} {cx} {cy})")
        s.path(blob(cx, cy, 34, 26, 9, 0.1, random.Random(cx)), fill=s.ball("#d2b07a", 0.3, -0.3), sw=2.5)
        s.path(f"M{cx - 8},{cy - 4} q8,6 16,0", fill="none", stroke="#8a6a3a", sw=2, so=0.8)
        s.end()
    s.rect(270, 78, 62, 62, rx=4, fill=s.lin([(0, "#b07a48"), (1, "#7a5030")], 0, 0, 1, 1), sw=2.5)
    s.path("M276,84 L326,134 M326,84 L276,134", fill="none", stroke="#5e3b22", sw=3, so=0.7)


def fence(s):
    s.shadow(196, 46, 190, 28, 0.3)
    s.rect(18, 27, 348, 18, rx=5, fill=s.lin([(0, "#c89462"), (0.6, "#93603a"), (1, "#6e4628")]), sw=2.8)
    s.line(22, 32, 362, 32, stroke="#e2b884", sw=1.8, so=0.6)
    for x in (80, 192, 304):
        s.line(x - 30, 38, x + 30, 38, stroke="#5e3b22", sw=1.3, so=0.5)
    for x in (24, 136, 248, 360):
        s.rect(x - 15, 21, 30, 30, rx=5, fill=s.lin([(0, "#b78150"), (1, "#5e3b22")], 0, 0, 1, 1), sw=2.8)
        s.circle(x, 36, 8, fill="none", stroke="#5e3b22", sw=1.4, so=0.7)
        s.circle(x, 36, 3.5, fill="none", stroke="#5e3b22", sw=1.2, so=0.6)


def flowers(s):
    s.shadow(100, 102, 84, 78, 0.26)
    rng = random.Random(81)
    s.path(scallop(96, 96, 66, 10, bump=0.3, rng=rng, jitter=0.3), fill=s.ball("#3f7a2f", 0.15, -0.3), sw=3)
    for _ in range(14):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(10, 70)
        x, y = 96 + math.cos(a) * d, 96 + math.sin(a) * d
        s.group(f"rotate({n(math.degrees(a))} {n(x)} {n(y)})")
        s.ellipse(x + 8, y, 12, 5, fill="#5d9c3c", sw=1.5, so=0.45)
        s.end()
    spots = [(60, 64, "#e35d8a"), (118, 56, "#f3d04a"), (140, 104, "#ffffff"), (94, 98, "#9b6ad6"),
             (56, 122, "#f3d04a"), (104, 140, "#e35d8a"), (78, 84, "#ffffff"), (132, 146, "#9b6ad6")]
    for x, y, col in spots:
        for k in range(5):
            a = 2 * math.pi * k / 5 + x
            s.circle(x + math.cos(a) * 7, y + math.sin(a) * 7, 6.2, fill=s.ball(col, 0.35, -0.2), sw=1.3, so=0.45)
        s.circle(x, y, 4, fill="#f0a020" if col != "#f3d04a" else "#b45f10", stroke=None)


def mushrooms(s):
    s.shadow(84, 86, 70, 64, 0.3)
    rng = random.Random(91)
    caps = [(58, 62, 30, "#c8342e", True), (106, 74, 22, "#c8342e", True), (76, 110, 18, "#a8743e", False),
            (116, 116, 12, "#a8743e", False), (40, 104, 10, "#a8743e", False)]
    for x, y, r, col, spotted in caps:
        s.circle(x + r * 0.15, y + r * 0.2, r * 1.02, fill="#000000", stroke=None, opacity=0.18)
        s.circle(x, y, r, fill=s.ball(col, 0.3, -0.35), sw=2.5)
        if spotted:
            for _ in range(6):
                a = rng.uniform(0, 2 * math.pi)
                d = rng.uniform(0.15, 0.7) * r
                s.circle(x + math.cos(a) * d, y + math.sin(a) * d, rng.uniform(0.1, 0.16) * r, fill="#fbf3e4",
                         stroke=None)
        else:
            s.circle(x - r * 0.25, y - r * 0.3, r * 0.35, fill="#ffffff", stroke=None, opacity=0.25)


def statue(s):
    s.shadow(136, 138, 116, 110, 0.34)
    s.rect(40, 40, 176, 176, rx=6, fill=s.lin([(0, "#aeb1b6"), (1, "#65686e")], 0, 0, 1, 1), sw=3.5)
    s.rect(56, 56, 144, 144, rx=5, fill=s.lin([(0, "#c3c6ca"), (1, "#7f8288")], 0, 0, 1, 1), sw=2.5, so=0.5)
    for a, b in (((40, 40), (56, 56)), ((216, 40), (200, 56)), ((40, 216), (56, 200)), ((216, 216), (200, 200))):
        s.line(a[0], a[1], b[0], b[1], sw=2, so=0.4)
    # an angel with spread wings, seen from above
    for side in (-1, 1):
        x0 = 128 + side * 20
        d = (f"M{x0},112 Q{128 + side * 64},60 {128 + side * 104},70 Q{128 + side * 100},96 {128 + side * 88},106 "
             f"Q{128 + side * 100},124 {128 + side * 84},142 Q{128 + side * 90},160 {128 + side * 64},168 "
             f"Q{128 + side * 40},170 {x0},156Z")
        s.path(d, fill=s.lin([(0, "#dcdfe3"), (1, "#8a8d93")], 0, 0, 1, 1), sw=3)
        for k, (ex, ey) in enumerate(((96, 84), (86, 118), (70, 152))):
            s.path(f"M{x0 + side * 4},{122 + k * 12} Q{128 + side * (ex - 30)},{ey + 6} {128 + side * ex},{ey}",
                   fill="none", stroke="#6b6e74", sw=2, so=0.6)
    s.ellipse(128, 146, 32, 40, fill=s.ball("#a9acb1", 0.3, -0.35), sw=3)
    s.path("M104,150 Q128,162 152,150", fill="none", stroke="#6b6e74", sw=2, so=0.5)
    s.circle(128, 124, 20, fill=s.ball("#cdd0d4", 0.35, -0.35), sw=2.8)
    s.path("M114,118 Q128,106 142,118", fill="none", stroke="#7a7d83", sw=2, so=0.6)


def shelf(s):
    s.shadow(154, 60, 150, 48, 0.32)
    s.rect(10, 10, 296, 48, rx=5, fill=s.lin([(0, "#b98454"), (1, "#7a5030")]), sw=3)
    s.line(16, 22, 300, 22, stroke="#5e3b22", sw=1.4, so=0.5)
    s.line(16, 40, 300, 40, stroke="#5e3b22", sw=1.4, so=0.5)
    s.rect(10, 56, 296, 40, rx=4, fill="#3a2414", sw=3)
    rng = random.Random(101)
    cols = ["#8e2f36", "#2f5f8e", "#3f7a3a", "#c99a3c", "#6a3f8a", "#a8743e", "#2f6f6a"]
    x = 18
    while x < 292:
        w = rng.choice((10, 12, 14, 16))
        if x + w > 298:
            break
        depth = rng.uniform(26, 36)
        col = rng.choice(cols)
        s.rect(x, 58, w, depth, rx=1.5, fill=s.lin([(0, shade(col, 0.2)), (1, shade(col, -0.35))], 0, 0, 1, 0),
               sw=1.3, so=0.55)
        s.line(x + 2, 58 + depth - 5, x + w - 2, 58 + depth - 5, stroke="#e8cf8a", sw=1.4, so=0.7)
        x += w + rng.choice((0, 1, 2))
    s.rect(10, 10, 296, 86, rx=5, fill="none", sw=3)


def sack(s):
    s.shadow(100, 112, 78, 70, 0.32)
    rng = random.Random(111)
    s.path(blob(96, 108, 70, 64, 11, 0.08, rng), fill=s.ball("#cda872", 0.3, -0.35), sw=3)
    for a in (0.9, 2.2, 3.4, 4.6, 5.6):
        x0, y0 = 96 + math.cos(a) * 22, 86 + math.sin(a) * 16
        x1, y1 = 96 + math.cos(a) * 58, 108 + math.sin(a) * 52
        s.path(f"M{n(x0)},{n(y0)} Q{n((x0 + x1) / 2 + 6)},{n((y0 + y1) / 2)} {n(x1)},{n(y1)}", fill="none",
               stroke="#8a6a3a", sw=1.8, so=0.6)
    s.path(blob(94, 82, 26, 22, 8, 0.2, rng), fill=s.ball("#d8b984", 0.3, -0.3), sw=2.5)
    s.path(scallop(92, 74, 16, 7, bump=0.4, rng=rng, jitter=0.3), fill=s.ball("#c9a46a", 0.25, -0.3), sw=2)
    s.ellipse(94, 88, 24, 7, fill="none", stroke="#6b4a22", sw=4, so=0.9)
    s.path("M112,90 q14,10 8,26", fill="none", stroke="#6b4a22", sw=3, so=0.9)


def books(s):
    s.shadow(84, 86, 68, 62, 0.3)

    def book(cx, cy, w, h, rot, col):
        s.group(f"rotate({rot} {cx} {cy})")
        s.rect(cx - w / 2 + 4, cy - h / 2 + 3, w, h, rx=3, fill="#f1e6c8", sw=2, so=0.55)
        s.rect(cx - w / 2, cy - h / 2, w, h, rx=3, fill=s.lin([(0, shade(col, 0.25)), (1, shade(col, -0.3))], 0, 0, 1, 1),
               sw=2.5)
        s.rect(cx - w / 2, cy - h / 2, 9, h, rx=2, fill=shade(col, -0.35), stroke=None)
        s.end()

    book(80, 88, 104, 74, 14, "#2f5f8e")
    book(78, 80, 96, 68, -8, "#3f7a3a")
    book(82, 76, 86, 62, 6, "#8e2f36")
    s.group("rotate(6 82 76)")
    s.rect(62, 62, 50, 16, rx=2, fill="none", stroke=GOLD, sw=2, so=1)
    s.circle(87, 92, 7, fill="none", stroke=GOLD, sw=2, so=1)
    s.end()


# file, picture width and height, drawing, display name, default scale, search words
ITEMS = [
    ("roble.svg", 512, 512, oak, "Roble", 0.55, ["árbol", "naturaleza", "bosque"]),
    ("pino-topdown.svg", 448, 448, pine, "Pino", 0.55, ["árbol", "naturaleza", "bosque", "conífera"]),
    ("arbusto.svg", 320, 320, bush, "Arbusto", 0.35, ["planta", "naturaleza", "matorral"]),
    ("roca-grande.svg", 256, 256, big_rock, "Roca grande", 0.45, ["roca", "piedra", "naturaleza"]),
    ("roca-pequena.svg", 160, 160, small_rock, "Roca pequeña", 0.35, ["roca", "piedra", "naturaleza"]),
    ("tocon.svg", 192, 192, stump, "Tocón", 0.35, ["árbol", "madera", "naturaleza"]),
    ("barril.svg", 168, 168, barrel, "Barril", 0.35, ["contenedor", "madera", "almacén"]),
    ("cajon.svg", 184, 184, crate, "Cajón", 0.35, ["contenedor", "madera", "almacén"]),
    ("mesa.svg", 296, 208, table, "Mesa", 0.45, ["mueble", "madera", "interior"]),
    ("silla.svg", 128, 128, chair, "Silla", 0.3, ["mueble", "madera", "interior"]),
    ("cama.svg", 176, 296, bed, "Cama", 0.5, ["mueble", "dormitorio", "interior"]),
    ("cofre.svg", 216, 160, chest, "Cofre", 0.35, ["contenedor", "tesoro", "interior"]),
    ("alfombra.svg", 448, 288, rug, "Alfombra", 0.8, ["decoración", "tela", "interior"]),
    ("antorcha.svg", 128, 128, torch, "Antorcha", 0.28, ["luz", "fuego", "iluminación"]),
    ("hoguera.svg", 256, 256, campfire, "Hoguera", 0.45, ["luz", "fuego", "campamento"]),
    ("pozo.svg", 256, 256, well, "Pozo", 0.5, ["agua", "piedra", "aldea"]),
    ("carreta.svg", 384, 240, cart, "Carreta", 0.55, ["vehículo", "madera", "aldea"]),
    ("valla.svg", 384, 72, fence, "Valla", 0.5, ["madera", "límite", "aldea"]),
    ("flores.svg", 192, 192, flowers, "Flores", 0.3, ["planta", "naturaleza", "jardín"]),
    ("setas.svg", 160, 160, mushrooms, "Setas", 0.3, ["planta", "naturaleza", "bosque"]),
    ("estatua.svg", 256, 256, statue, "Estatua", 0.45, ["piedra", "decoración", "plaza"]),
    ("estanteria.svg", 316, 108, shelf, "Estantería", 0.45, ["mueble", "libros", "interior"]),
    ("saco.svg", 192, 192, sack, "Saco", 0.3, ["contenedor", "tela", "almacén"]),
    ("libros.svg", 168, 168, books, "Libros", 0.3, ["libros", "interior", "biblioteca"]),
]


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for file, w, h, draw, *_ in ITEMS:
        s = Svg(w, h)
        draw(s)
        with open(os.path.join(folder, file), "w", encoding="utf-8") as f:
            f.write(s.text())
    write_manifest(os.path.join(folder, "manifest.json"), "Cenital", [0.5, 0.5],
                   [(file, label, scale, tags) for file, _, _, _, label, scale, tags in ITEMS])


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/demo-assets/topdown")
