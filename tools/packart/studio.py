"""The studio pack: 10 village pieces seen from the side, standing on the bottom edge of the picture.

Run: python3 tools/packart/studio.py resources/demo-assets/studio
"""
import math
import os
import random
import sys

from manifest import write_manifest
from svgkit import INK, Svg, blob, n, scallop, shade

WOOD = "#93603a"
IRON = "#565d66"


def grass_tuft(s, x, y, k=1.0, col="#4f8d38"):
    d = (f"M{n(x - 14 * k)},{n(y)} Q{n(x - 12 * k)},{n(y - 14 * k)} {n(x - 18 * k)},{n(y - 24 * k)} "
         f"Q{n(x - 6 * k)},{n(y - 16 * k)} {n(x - 4 * k)},{n(y - 8 * k)} Q{n(x - 2 * k)},{n(y - 22 * k)} {n(x + 2 * k)},{n(y - 30 * k)} "
         f"Q{n(x + 6 * k)},{n(y - 16 * k)} {n(x + 6 * k)},{n(y - 8 * k)} Q{n(x + 10 * k)},{n(y - 18 * k)} {n(x + 18 * k)},{n(y - 22 * k)} "
         f"Q{n(x + 12 * k)},{n(y - 10 * k)} {n(x + 14 * k)},{n(y)}Z")
    s.path(d, fill=s.lin([(0, shade(col, 0.3)), (1, shade(col, -0.3))]), sw=2, so=0.5)


def tent(s):
    s.shadow(196, 270, 180, 16, 0.4)
    # guy ropes and pegs
    for x0, x1 in ((22, 112), (362, 272)):
        s.line(x0, 272, x1, 120, stroke="#d8c39a", sw=2.2, so=1)
        s.rect(x0 - 3, 262, 6, 14, rx=1, fill="#6e4628", sw=1.5)
    # back slope (shaded) then the lit front
    s.poly([(192, 40), (352, 270), (40, 270)], fill=s.lin([(0, "#e4d3a8"), (1, "#b59f6e")], 0, 0, 1, 1), sw=3.5)
    s.poly([(192, 40), (40, 270), (118, 270)], fill=s.lin([(0, "#f1e4c2"), (1, "#cdb788")]), stroke=None)
    s.poly([(192, 40), (352, 270), (266, 270)], fill=s.lin([(0, "#c9b283"), (1, "#9c875a")]), stroke=None)
    # red stripes along the hem
    s.poly([(58, 244), (334, 244), (352, 270), (40, 270)], fill=s.lin([(0, "#c0444a"), (1, "#8a2a32")]), sw=2.5)
    # doorway
    s.poly([(192, 84), (246, 270), (138, 270)], fill=s.lin([(0, "#2a1c14"), (1, "#4a3426")]), sw=2.5)
    s.path("M192,84 Q170,180 120,270 L138,270 Q176,190 192,96Z", fill="#e9dab2", sw=2, so=0.5)
    s.path("M192,84 Q214,180 264,270 L246,270 Q208,190 192,96Z", fill="#cdb788", sw=2, so=0.5)
    s.poly([(192, 40), (352, 270), (40, 270)], fill="none", sw=3.5)
    # ridge pole and flag
    s.line(192, 40, 192, 14, stroke="#6e4628", sw=5, so=1)
    s.path("M194,14 L226,22 L194,32Z", fill=s.lin([(0, "#e0b24e"), (1, "#b07a1e")]), sw=2, so=0.6)
    grass_tuft(s, 70, 272, 0.9)
    grass_tuft(s, 318, 272, 0.8)


def campfire(s):
    s.circle(128, 150, 120, fill=s.rad([(0, "#ffb85a", 0.45), (0.55, "#ff8a2e", 0.14), (1, "#ff7a1a", 0)]),
             stroke=None)
    s.shadow(128, 238, 104, 14, 0.4)
    # logs leaning together
    for x0, x1, col in ((56, 142, "#7a4c2a"), (200, 112, "#6e4628"), (96, 150, "#8a5a32"), (168, 104, "#7a4c2a")):
        s.line(x0, 232, x1, 120, stroke=INK, sw=19, so=0.6)
        s.line(x0, 232, x1, 120, stroke=col, sw=15, so=1)
        s.line(x0 - 3, 230, x1 - 3, 122, stroke="#b07a48", sw=4, so=0.6)
    # flames, outer to inner
    s.path("M128,40 Q150,84 172,110 Q196,150 172,196 Q150,228 128,228 Q100,228 84,196 Q62,150 92,112 Q104,128 108,132 "
           "Q104,96 128,40Z", fill=s.lin([(0, "#ff7a22"), (1, "#e0461a")]), stroke="#a8340e", sw=2.5, so=0.6)
    s.path("M130,86 Q150,120 160,144 Q172,176 152,204 Q140,220 126,220 Q106,220 98,200 Q88,170 108,144 Q114,156 118,158 "
           "Q116,124 130,86Z", fill=s.lin([(0, "#ffc24a"), (1, "#ff8a22")]), stroke=None)
    s.path("M128,136 Q146,164 146,184 Q146,212 128,214 Q110,212 110,188 Q112,166 128,136Z", fill="#fff1a8",
           stroke=None)
    # stones in front
    rng = random.Random(7)
    for x in (40, 78, 118, 158, 198, 226):
        s.path(blob(x, 230, 22, 14, 7, 0.18, rng), fill=s.ball("#8d9096", 0.35, -0.4), sw=2.5)
    for x, y in ((96, 62), (160, 48), (138, 20)):
        s.circle(x, y, 3, fill="#ffc24a", stroke=None, opacity=0.9)


def sign(s):
    s.shadow(128, 246, 64, 10, 0.4)
    s.rect(116, 64, 24, 184, rx=4, fill=s.lin([(0, "#b07a48"), (0.5, "#8a5a32"), (1, "#5e3b22")], 0, 0, 1, 0), sw=3)
    s.path("M24,48 L206,48 L240,92 L206,136 L24,136 Q16,136 16,128 L16,56 Q16,48 24,48Z",
           fill=s.lin([(0, "#c8945c"), (1, "#8a5a32")]), sw=3.5)
    s.line(20, 92, 232, 92, stroke="#5e3b22", sw=2, so=0.7)
    s.line(22, 54, 204, 54, stroke="#e2b884", sw=2, so=0.6)
    for x, y in ((30, 62), (30, 120), (196, 62), (196, 120)):
        s.circle(x, y, 3, fill="#3b3f45", stroke=None)
    # carved arrow and marks
    s.path("M52,70 L150,70 L150,62 L174,74 L150,86 L150,78 L52,78Z", fill="#4a2e1a", stroke=None, opacity=0.8)
    s.path("M60,110 L110,110 M124,110 L168,110", fill="none", stroke="#4a2e1a", sw=5, so=0.7)
    grass_tuft(s, 106, 250, 1.0)
    grass_tuft(s, 152, 250, 0.8)


def barrel(s):
    s.shadow(96, 232, 84, 10, 0.4)
    body = "M40,44 Q22,134 40,222 Q96,238 152,222 Q170,134 152,44 Q96,30 40,44Z"
    s.path(body, fill=s.lin([(0, "#6e4628"), (0.3, "#c08a56"), (0.55, "#a06c40"), (1, "#5a3820")], 0, 0, 1, 0), sw=3.5)
    for x in (-40, -18, 4, 26, 48):
        s.path(f"M{96 + x * 0.95},{40} Q{96 + x * 1.2},134 {96 + x * 0.95},228", fill="none", stroke="#4a2e1a", sw=1.6,
               so=0.55)
    for y, bulge in ((68, 0.55), (198, 0.55)):
        s.path(f"M{33 - 2},{y} Q96,{y + 14} {161},{y} L{162},{y + 14} Q96,{y + 28} {30},{y + 14}Z",
               fill=s.lin([(0, "#4a5058"), (0.3, "#b9c0c8"), (0.6, "#7a828c"), (1, "#3b4047")], 0, 0, 1, 0), sw=2.2)
    s.ellipse(96, 44, 56, 12, fill=s.lin([(0, "#c99a63"), (1, "#8a5a32")]), sw=3)
    s.ellipse(96, 44, 46, 8, fill="none", stroke="#5e3b22", sw=1.6, so=0.7)


def crate(s):
    s.shadow(112, 198, 100, 10, 0.4)
    # top face
    s.poly([(28, 62), (76, 22), (204, 22), (156, 62)], fill=s.lin([(0, "#d7a770"), (1, "#b07a48")]), sw=3)
    for t in (0.33, 0.66):
        s.line(28 + 48 * t, 62 - 40 * t, 156 + 48 * t, 62 - 40 * t, stroke="#6e4628", sw=1.6, so=0.6)
    # side face
    s.poly([(156, 62), (204, 22), (204, 154), (156, 196)], fill=s.lin([(0, "#7a5030"), (1, "#5e3b22")], 0, 0, 1, 0),
           sw=3)
    s.path("M162,70 L198,40 M162,188 L198,158 M162,70 L198,158", fill="none", stroke="#4a2e1a", sw=5, so=0.8)
    # front face with frame and brace
    s.rect(28, 62, 128, 134, rx=2, fill=s.lin([(0, "#c08a56"), (1, "#93603a")], 0, 0, 1, 1), sw=3)
    for y in (96, 130, 162):
        s.line(32, y, 152, y, stroke="#5e3b22", sw=1.6, so=0.6)
    s.path("M36,70 L148,188", fill="none", stroke="#6e4628", sw=12, so=1)
    s.path("M36,70 L148,188", fill="none", stroke="#d1a26a", sw=4, so=0.8)
    s.rect(28, 62, 128, 134, rx=2, fill="none", stroke="#6e4628", sw=11, so=1)
    s.rect(28, 62, 128, 134, rx=2, fill="none", sw=3)
    for x, y in ((34, 68), (150, 68), (34, 190), (150, 190)):
        s.circle(x, y, 2.6, fill="#3b3f45", stroke=None)


def well(s):
    s.shadow(160, 366, 136, 14, 0.4)
    # posts behind the shaft
    for x in (62, 246):
        s.rect(x, 110, 14, 200, rx=3, fill=s.lin([(0, "#b07a48"), (1, "#5e3b22")], 0, 0, 1, 0), sw=2.8)
    # roof
    s.poly([(160, 34), (290, 124), (30, 124)], fill=s.lin([(0, "#a8443a"), (1, "#6e2a24")]), sw=3.5)
    for k in range(1, 4):
        y = 34 + 90 * k / 4
        half = 130 * k / 4
        s.line(160 - half, y, 160 + half, y, stroke="#4a1a16", sw=1.8, so=0.6)
    for k in range(-3, 4):
        s.line(160 + k * 14, 48 + abs(k) * 9, 160 + k * 34, 124, stroke="#4a1a16", sw=1.2, so=0.4)
    s.rect(26, 118, 268, 12, rx=4, fill=s.lin([(0, "#8a5a32"), (1, "#4a2e1a")]), sw=2.8)
    # crank beam, rope and bucket
    s.rect(62, 168, 198, 12, rx=6, fill=s.lin([(0, "#c08a56"), (1, "#6e4628")]), sw=2.5)
    s.path("M260,174 L282,174 L282,196", fill="none", stroke="#4a5058", sw=5, so=1)
    s.line(160, 180, 160, 226, stroke="#d8c39a", sw=3, so=1)
    s.path("M142,222 L178,222 L174,252 L146,252Z", fill=s.lin([(0, "#b07a48"), (1, "#6e4628")], 0, 0, 1, 0), sw=2.5)
    s.line(143, 230, 177, 230, stroke=IRON, sw=2.5, so=1)
    # stone shaft: back rim, water, front wall
    s.ellipse(160, 262, 112, 22, fill="#3a3d42", sw=3)
    s.ellipse(160, 264, 96, 15, fill=s.rad([(0, "#2f6a8e"), (1, "#143048")]), stroke=None)
    s.path("M48,262 L48,350 Q160,378 272,350 L272,262 Q160,290 48,262Z",
           fill=s.lin([(0, "#6b6e74"), (0.3, "#b3b6bb"), (0.6, "#9a9da3"), (1, "#5b5e64")], 0, 0, 1, 0), sw=3.5)
    rng = random.Random(3)
    for row in range(4):
        y = 284 + row * 20
        off = 0 if row % 2 == 0 else 19
        s.path(f"M50,{y} Q160,{y + 26} 270,{y}", fill="none", stroke="#3b3e44", sw=1.8, so=0.55)
        for k in range(6):
            x = 56 + off + k * 38 + rng.uniform(-3, 3)
            if x < 266:
                yy = y - 20 + 24 * (1 - ((x - 160) / 112) ** 2) * 0.9
                s.line(x, yy + 2, x, yy + 18, stroke="#3b3e44", sw=1.6, so=0.5)
    s.path("M48,262 Q160,290 272,262", fill="none", stroke="#d2d5d9", sw=2, so=0.7)


def windmill(s):
    s.shadow(192, 496, 130, 14, 0.4)
    # tower
    s.path("M120,494 L150,180 L234,180 L264,494Z",
           fill=s.lin([(0, "#b9b2a2"), (0.35, "#e6ddc8"), (0.7, "#c9c0ac"), (1, "#8e8676")], 0, 0, 1, 0), sw=3.5)
    rng = random.Random(9)
    for k in range(11):
        y = 206 + k * 27
        t = (y - 180) / 314
        x0, x1 = 150 - 30 * t, 234 + 30 * t
        s.line(x0 + 2, y, x1 - 2, y, stroke="#8a826f", sw=1.4, so=0.6)
        for j in range(4):
            x = x0 + (x1 - x0) * (j + (0.5 if k % 2 else 0) + rng.uniform(0.15, 0.3)) / 4
            if x0 + 6 < x < x1 - 6:
                s.line(x, y, x, y + 27, stroke="#8a826f", sw=1.2, so=0.45)
    s.path("M164,494 L164,438 Q192,412 220,438 L220,494Z", fill=s.lin([(0, "#6e4628"), (1, "#3a2414")]), sw=3)
    s.line(192, 430, 192, 494, stroke="#2a1a10", sw=1.6, so=0.6)
    s.path("M178,300 Q192,286 206,300 L206,330 L178,330Z", fill="#2a3440", sw=2.5)
    # roof
    s.path("M136,186 Q192,88 248,186Z", fill=s.lin([(0, "#b5483c"), (1, "#6e2a24")], 0, 0, 1, 0.4), sw=3.5)
    s.rect(130, 178, 124, 14, rx=5, fill=s.lin([(0, "#8a5a32"), (1, "#4a2e1a")]), sw=2.5)
    # sails
    cx, cy = 192, 170
    for k in range(4):
        a = math.radians(25 + 90 * k)
        s.group(f"rotate({n(math.degrees(a))} {cx} {cy})")
        s.rect(cx - 4, cy - 176, 8, 170, rx=3, fill="#6e4628", sw=2)
        s.rect(cx + 4, cy - 168, 40, 130, rx=2, fill=s.lin([(0, "#f4ecd8", 0.95), (1, "#cfc2a0", 0.95)], 0, 0, 1, 0),
               sw=2.5)
        for j in range(1, 5):
            s.line(cx + 4, cy - 168 + j * 26, cx + 44, cy - 168 + j * 26, stroke="#8a6a3a", sw=1.4, so=0.7)
        s.line(cx + 24, cy - 168, cx + 24, cy - 38, stroke="#8a6a3a", sw=1.4, so=0.7)
        s.end()
    s.circle(cx, cy, 13, fill=s.ball("#8a5a32", 0.3, -0.3), sw=2.5)
    s.circle(cx, cy, 4, fill="#3b3f45", stroke=None)
    grass_tuft(s, 110, 496, 1.1)
    grass_tuft(s, 276, 496, 0.9)


def giant_mushroom(s):
    s.shadow(160, 338, 122, 14, 0.4)
    # stem
    s.path("M128,336 Q134,240 138,186 L186,186 Q190,240 200,336 Q164,346 128,336Z",
           fill=s.lin([(0, "#cfc2a8"), (0.35, "#f6efe0"), (1, "#b3a68c")], 0, 0, 1, 0), sw=3.5)
    s.path("M132,226 Q162,236 194,226 L196,244 Q162,256 130,244Z", fill="#e9e0cc", sw=2, so=0.5)
    # underside and cap
    s.ellipse(162, 186, 136, 30, fill=s.lin([(0, "#c9b89a"), (1, "#8e7c60")]), sw=3)
    for k in range(-8, 9):
        s.line(162 + k * 8, 186, 162 + k * 15, 186 + 24 - abs(k) * 2.4, stroke="#6e5e46", sw=1.2, so=0.5)
    s.path("M26,184 Q30,60 162,44 Q294,60 298,184 Q230,170 162,172 Q94,170 26,184Z",
           fill=s.rad([(0, "#f0625a"), (0.55, "#c8342e"), (1, "#84201e")], cx=0.42, cy=0.35, r=0.75, fx=0.38, fy=0.3),
           sw=3.5)
    for x, y, r in ((110, 84, 14), (176, 70, 11), (232, 104, 15), (78, 140, 12), (150, 124, 17), (266, 154, 9),
                    (204, 150, 10), (52, 172, 6)):
        s.ellipse(x, y, r, r * 0.8, fill=s.ball("#fbf3e4", 0.3, -0.12), sw=1.5, so=0.35)
    s.path("M60,120 Q90,70 150,58", fill="none", stroke="#ffffff", sw=6, so=0.25)
    # small ones at the foot
    for x, r in ((88, 20), (238, 16)):
        s.rect(x - r * 0.3, 336 - r * 1.2, r * 0.6, r * 1.2, rx=3, fill="#efe6d4", sw=2)
        s.path(f"M{x - r},{336 - r * 1.1} Q{x},{336 - r * 2.4} {x + r},{336 - r * 1.1}Z", fill=s.ball("#c8342e", 0.3, -0.3),
               sw=2.2)
    grass_tuft(s, 118, 340, 0.9)
    grass_tuft(s, 210, 340, 1.0)


def boat(s):
    s.shadow(192, 166, 176, 10, 0.38)
    # oar behind
    s.line(60, 40, 312, 140, stroke="#6e4628", sw=7, so=1)
    # inside of the hull
    s.path("M20,62 Q192,88 364,54 Q350,74 340,84 L44,84 Q32,76 20,62Z", fill="#4a2e1a", sw=2.5)
    hull = "M20,62 Q192,88 364,54 Q356,112 306,146 Q192,172 80,146 Q30,116 20,62Z"
    s.path(hull, fill=s.lin([(0, "#c08a56"), (0.5, "#93603a"), (1, "#5e3b22")]), sw=3.5)
    for k, y in enumerate((92, 114, 134)):
        s.path(f"M{28 + k * 14},{y - 16} Q192,{y + 16} {358 - k * 16},{y - 26}", fill="none", stroke="#4a2e1a", sw=1.8,
               so=0.6)
    s.path("M20,62 Q192,88 364,54", fill="none", stroke="#e2b884", sw=6, so=0.9)
    s.path("M20,62 Q192,88 364,54", fill="none", sw=3)
    for x in (120, 264):
        s.circle(x, 74 + (0 if x == 120 else -2), 5, fill=IRON, sw=1.5, so=0.7)
    # oar in front
    s.line(90, 30, 290, 118, stroke=INK, sw=9, so=0.6)
    s.line(90, 30, 290, 118, stroke="#a66e40", sw=6, so=1)
    s.path("M282,112 L330,126 Q344,134 336,144 L276,126Z", fill=s.lin([(0, "#b98454"), (1, "#6e4628")]), sw=2.5)
    s.path(hull, fill="none", sw=3.5)


def flower_pot(s):
    s.shadow(96, 214, 64, 9, 0.4)
    rng = random.Random(5)
    # leaves
    for a, l in ((-60, 66), (-100, 70), (-130, 62), (-30, 58), (-150, 50), (-80, 74)):
        s.group(f"rotate({a} 96 126)")
        s.path(f"M96,126 Q{96 + l * 0.5},{126 - 16} {96 + l},126 Q{96 + l * 0.5},{126 + 14} 96,126Z",
               fill=s.lin([(0, "#6aa845"), (1, "#2f6a2a")]), sw=2, so=0.5)
        s.end()
    # stems and flowers
    heads = [(58, 66, "#e35d8a"), (96, 46, "#f3d04a"), (134, 64, "#e35d8a"), (78, 92, "#ffffff"), (118, 90, "#9b6ad6"),
             (40, 104, "#f3d04a"), (152, 100, "#ffffff")]
    for x, y, col in heads:
        s.path(f"M96,130 Q{(96 + x) / 2},{(130 + y) / 2 + 10} {x},{y}", fill="none", stroke="#3f7a2f", sw=3, so=1)
    for x, y, col in heads:
        for k in range(6):
            a = 2 * math.pi * k / 6 + rng.uniform(0, 1)
            s.ellipse(x + math.cos(a) * 9, y + math.sin(a) * 9, 8, 8, fill=s.ball(col, 0.35, -0.2), sw=1.4, so=0.45)
        s.circle(x, y, 5, fill="#f0a020" if col != "#f3d04a" else "#b45f10", stroke=None)
    # pot
    s.path("M50,140 L142,140 L128,212 Q96,218 64,212Z",
           fill=s.lin([(0, "#8e3f24"), (0.35, "#d87a4a"), (0.65, "#b85a32"), (1, "#7a3420")], 0, 0, 1, 0), sw=3.2)
    s.rect(40, 126, 112, 22, rx=5, fill=s.lin([(0, "#e08a5a"), (1, "#a24c2c")]), sw=3)
    s.ellipse(96, 128, 50, 5, fill="#4a2e1a", stroke=None, opacity=0.8)
    s.path("M70,170 Q96,180 122,170", fill="none", stroke="#f0b08a", sw=3, so=0.5)


# file, picture width and height, drawing, display name, default scale, search words
ITEMS = [
    ("tienda-de-campana.svg", 384, 288, tent, "Tienda de campaña", 0.55, ["campamento", "tela", "lateral"]),
    ("hoguera.svg", 256, 256, campfire, "Hoguera", 0.4, ["fuego", "luz", "campamento", "lateral"]),
    ("cartel-madera.svg", 256, 256, sign, "Cartel de madera", 0.45, ["madera", "señal", "camino", "lateral"]),
    ("barril.svg", 192, 240, barrel, "Barril", 0.4, ["contenedor", "madera", "lateral"]),
    ("caja-madera.svg", 224, 208, crate, "Caja de madera", 0.4, ["contenedor", "madera", "lateral"]),
    ("pozo.svg", 320, 384, well, "Pozo", 0.6, ["agua", "piedra", "aldea", "lateral"]),
    ("molino-viento.svg", 384, 512, windmill, "Molino de viento", 0.6, ["edificio", "aldea", "granja", "lateral"]),
    ("seta-gigante.svg", 320, 352, giant_mushroom, "Seta gigante", 0.5, ["planta", "bosque", "fantasía", "lateral"]),
    ("barca-madera.svg", 384, 176, boat, "Barca de madera", 0.5, ["agua", "madera", "vehículo", "lateral"]),
    ("maceta-flores.svg", 192, 224, flower_pot, "Maceta con flores", 0.35, ["planta", "flores", "decoración", "lateral"]),
]


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for file, w, h, draw, *_ in ITEMS:
        s = Svg(w, h)
        draw(s)
        with open(os.path.join(folder, file), "w", encoding="utf-8") as f:
            f.write(s.text())
    write_manifest(os.path.join(folder, "manifest.json"), "Estudio", [0.5, 1],
                   [(file, label, scale, tags) for file, _, _, _, label, scale, tags in ITEMS])


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/demo-assets/studio")
