"""Small SVG writing kit for the hand-made top-down and studio packs.

Only what Qt's SVG Tiny 1.2 renderer draws: paths, basic shapes, linear and radial gradients,
opacity and transforms. No filters, masks, patterns or CSS.
"""
import math
import random

INK = "#241b14"  # outline colour shared by every drawing


def n(v):
    """Compact number text: at most one decimal, no trailing zeros."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def shade(hex_colour, k):
    """Lighten (k > 0) towards white or darken (k < 0) towards black."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if k >= 0:
        r, g, b = (c + (255 - c) * k for c in (r, g, b))
    else:
        r, g, b = (c * (1 + k) for c in (r, g, b))
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in (r, g, b))


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = 0

    # ---- paint servers -------------------------------------------------
    def _id(self, prefix):
        self.ids += 1
        return f"{prefix}{self.ids}"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            off, col = stop[0], stop[1]
            op = stop[2] if len(stop) > 2 else 1
            extra = f' stop-opacity="{n(op) if op >= 0.1 else f"{op:.2f}"}"' if op != 1 else ""
            out.append(f'<stop offset="{n(off) if off in (0, 1) else f"{off:.2f}"}" stop-color="{col}"{extra}/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._id("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        coords = f'x1="{n(x1) if user else x1}" y1="{n(y1) if user else y1}" x2="{n(x2) if user else x2}" y2="{n(y2) if user else y2}"'
        self.defs.append(f'<linearGradient id="{gid}"{units} {coords}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        f = ""
        if fx is not None:
            f = f' fx="{fx if not user else n(fx)}" fy="{fy if not user else n(fy)}"'
        c = f'cx="{cx if not user else n(cx)}" cy="{cy if not user else n(cy)}" r="{r if not user else n(r)}"'
        self.defs.append(f'<radialGradient id="{gid}"{units} {c}{f}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def ball(self, base, light=0.35, dark=-0.35, fx=0.36, fy=0.32):
        """A soft rounded-volume fill lit from the top left."""
        return self.rad([(0, shade(base, light)), (0.55, base), (1, shade(base, dark))],
                        cx=0.45, cy=0.42, r=0.62, fx=fx, fy=fy)

    # ---- shapes -----------------------------------------------------------
    @staticmethod
    def style(fill="none", stroke=INK, sw=3.0, so=0.55, opacity=None, extra=""):
        s = f'fill="{fill}"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round" stroke-linecap="round"'
            if so != 1:
                s += f' stroke-opacity="{n(so) if so >= 0.1 else f"{so:.2f}"}"'
        if opacity is not None:
            s += f' opacity="{n(opacity) if opacity >= 0.1 else f"{opacity:.2f}"}"'
        return s + extra

    def add(self, text):
        self.body.append(text)

    def path(self, d, **kw):
        self.add(f'<path d="{d}" {self.style(**kw)}/>')

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" {self.style(**kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" {self.style(**kw)}/>')

    def rect(self, x, y, w, h, rx=0, **kw):
        r = f' rx="{n(rx)}"' if rx else ""
        self.add(f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} {self.style(**kw)}/>')

    def poly(self, points, **kw):
        self.add(f'<polygon points="{pts(points)}" {self.style(**kw)}/>')

    def line(self, x1, y1, x2, y2, stroke=INK, sw=3, so=0.55):
        self.add(f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" '
                 f'{self.style(fill="none", stroke=stroke, sw=sw, so=so)}/>')

    def group(self, transform=None, opacity=None):
        attrs = ""
        if transform:
            attrs += f' transform="{transform}"'
        if opacity is not None:
            attrs += f' opacity="{n(opacity)}"'
        self.add(f"<g{attrs}>")

    def end(self):
        self.add("</g>")

    # ---- shadows ------------------------------------------------------------
    def shadow(self, cx, cy, rx, ry, strength=0.34):
        """A soft ground shadow, darkest in the middle and fading out at the rim."""
        fill = self.rad([(0, "#000000", strength), (0.55, "#000000", strength * 0.75), (1, "#000000", 0)])
        self.ellipse(cx, cy, rx, ry, fill=fill, stroke=None)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">')
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


# ---- outlines ----------------------------------------------------------------
def scallop(cx, cy, r, count, bump=0.28, rng=None, jitter=0.0, phase=0.0):
    """A closed cloud-like edge: `count` outward bulges round a circle."""
    rng = rng or random.Random(1)
    angles = [phase + 2 * math.pi * i / count + (rng.uniform(-jitter, jitter) * 2 * math.pi / count)
              for i in range(count)]
    radii = [r * (1 + rng.uniform(-jitter, jitter) * 0.5) for _ in range(count)]
    p = [(cx + math.cos(a) * rr, cy + math.sin(a) * rr) for a, rr in zip(angles, radii)]
    d = f"M{n(p[0][0])},{n(p[0][1])}"
    for i in range(count):
        a0, a1 = angles[i], angles[(i + 1) % count]
        if a1 < a0:
            a1 += 2 * math.pi
        am = (a0 + a1) / 2
        rr = (radii[i] + radii[(i + 1) % count]) / 2 * (1 + bump)
        c = (cx + math.cos(am) * rr, cy + math.sin(am) * rr)
        q = p[(i + 1) % count]
        d += f"Q{n(c[0])},{n(c[1])} {n(q[0])},{n(q[1])}"
    return d + "Z"


def blob(cx, cy, rx, ry, count=8, jitter=0.12, rng=None, phase=0.0):
    """A smooth irregular closed shape (quadratic curves through edge midpoints)."""
    rng = rng or random.Random(2)
    p = []
    for i in range(count):
        a = phase + 2 * math.pi * i / count
        k = 1 + rng.uniform(-jitter, jitter)
        p.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    mids = [((p[i][0] + p[(i + 1) % count][0]) / 2, (p[i][1] + p[(i + 1) % count][1]) / 2) for i in range(count)]
    d = f"M{n(mids[-1][0])},{n(mids[-1][1])}"
    for i in range(count):
        d += f"Q{n(p[i][0])},{n(p[i][1])} {n(mids[i][0])},{n(mids[i][1])}"
    return d + "Z"


def star(cx, cy, r_out, r_in, count, phase=0.0, rng=None, jitter=0.0):
    rng = rng or random.Random(3)
    out = []
    for i in range(count * 2):
        a = phase + math.pi * i / count
        r = r_out if i % 2 == 0 else r_in
        r *= 1 + rng.uniform(-jitter, jitter)
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def ring_points(cx, cy, rx, ry, count, jitter=0.0, rng=None, phase=0.0):
    rng = rng or random.Random(4)
    out = []
    for i in range(count):
        a = phase + 2 * math.pi * i / count + rng.uniform(-jitter, jitter)
        k = 1 + rng.uniform(-jitter, jitter) * 0.6
        out.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return out
