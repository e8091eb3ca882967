#!/usr/bin/env python3
"""Writes the program's SVG artwork into ../images (splash, menus, buttons, About, the icon).

The pictures are generated so that their curves, grids and iterates are exact; run this script
again after changing it and commit the SVG files it writes.
"""
import html
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "images")

NAVY = "#0a1628"
NAVY2 = "#0e2440"
TEAL = "#0f4c5c"
TEAL_LIGHT = "#6fd3c3"
AMBER = "#f2b45c"
MIST = "#c4cdd6"
SERIF = "FreeSerif"


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def path_of(points):
    return "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def background(w, h, gid="bg"):
    """Deep navy to teal gradient with a soft glow and a fine grid."""
    parts = [
        f'<defs>'
        f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="1">'
        f'<stop offset="0" stop-color="{NAVY}"/><stop offset="0.55" stop-color="{NAVY2}"/>'
        f'<stop offset="1" stop-color="{TEAL}"/></linearGradient>'
        f'<radialGradient id="{gid}glow" cx="0.82" cy="0.18" r="0.7">'
        f'<stop offset="0" stop-color="#2a8c96" stop-opacity="0.35"/>'
        f'<stop offset="1" stop-color="#2a8c96" stop-opacity="0"/></radialGradient>'
        f'</defs>',
        f'<rect width="{w}" height="{h}" fill="url(#{gid})"/>',
        f'<rect width="{w}" height="{h}" fill="url(#{gid}glow)"/>',
    ]
    minor, major = [], []
    for x in range(0, w + 1, 16):
        (major if x % 80 == 0 else minor).append(f"M{x},0 V{h}")
    for y in range(0, h + 1, 16):
        (major if y % 80 == 0 else minor).append(f"M0,{y} H{w}")
    parts.append(f'<path d="{" ".join(minor)}" stroke="#ffffff" stroke-opacity="0.03" '
                 f'stroke-width="1" fill="none"/>')
    parts.append(f'<path d="{" ".join(major)}" stroke="#ffffff" stroke-opacity="0.06" '
                 f'stroke-width="1" fill="none"/>')
    return "\n".join(parts)


def text(x, y, s, size, fill, opacity=1.0, italic=False, bold=False, anchor="start"):
    style = ""
    if italic:
        style += ' font-style="italic"'
    if bold:
        style += ' font-weight="bold"'
    return (f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{SERIF}" font-size="{size}"'
            f' fill="{fill}" fill-opacity="{opacity}"{style} text-anchor="{anchor}">{html.escape(s)}</text>')


def card(x, y, w, h, r=14, opacity=0.06):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="#ffffff" '
            f'fill-opacity="{opacity}" stroke="{TEAL_LIGHT}" stroke-opacity="0.28"/>')


def axes(x0, y0, w, h, ox, oy):
    """Axes of a small plot whose origin lies at (ox, oy) in picture coordinates."""
    return (f'<path d="M{x0},{oy} H{x0 + w} M{ox},{y0} V{y0 + h}" stroke="{MIST}" '
            f'stroke-opacity="0.55" stroke-width="1.2" fill="none"/>'
            f'<path d="M{x0 + w - 6},{oy - 4} L{x0 + w},{oy} L{x0 + w - 6},{oy + 4} '
            f'M{ox - 4},{y0 + 6} L{ox},{y0} L{ox + 4},{y0 + 6}" stroke="{MIST}" '
            f'stroke-opacity="0.55" stroke-width="1.2" fill="none"/>')


def curve(f, xa, xb, sx, sy, ox, oy, n=120):
    pts = []
    for i in range(n + 1):
        x = xa + (xb - xa) * i / n
        pts.append((ox + x * sx, oy - f(x) * sy))
    return pts


def clipped(points, box):
    """Splits a polyline into the runs that lie inside box = (x0, y0, x1, y1), cut at its edges."""
    x0, y0, x1, y1 = box
    inside = lambda p: x0 <= p[0] <= x1 and y0 <= p[1] <= y1

    def edge(p, q):
        # The point where the segment from p (inside) to q (outside) leaves the box.
        t = 1.0
        for lo, hi, a, b in ((x0, x1, p[0], q[0]), (y0, y1, p[1], q[1])):
            if b < lo:
                t = min(t, (lo - a) / (b - a))
            elif b > hi:
                t = min(t, (hi - a) / (b - a))
        return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)

    runs, run = [], []
    for i, p in enumerate(points):
        if inside(p):
            if not run and i > 0:
                run.append(edge(p, points[i - 1]))
            run.append(p)
        elif run:
            run.append(edge(run[-1], p))
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    return " ".join(path_of(r) for r in runs if len(r) > 1)


def dot(x, y, r=3.2, fill=AMBER, stroke="#0a1628"):
    return (f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{r}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="1"/>')


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def write(name, content):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(content)


# ---- motifs ----------------------------------------------------------------------------------

def newton_motif(x0, y0, w, h):
    """A cubic crossing the axis, with Newton tangents converging to the root."""
    f = lambda x: 0.18 * x ** 3 - 0.9 * x + 0.35
    df = lambda x: 0.54 * x ** 2 - 0.9
    sx, sy = w / 6.0, h / 5.0
    ox, oy = x0 + w * 0.42, y0 + h * 0.55
    out = [axes(x0, y0, w, h, ox, oy)]
    pts = curve(f, -2.45, 3.2, sx, sy, ox, oy, 300)
    out.append(f'<path d="{clipped(pts, (x0, y0 + 4, x0 + w, y0 + h))}" stroke="{TEAL_LIGHT}" '
               f'stroke-width="2.4" fill="none"/>')
    x = 2.9
    for _ in range(3):
        y = f(x)
        xn = x - y / df(x)
        out.append(f'<path d="M{fmt(ox + x * sx)},{fmt(oy)} V{fmt(oy - y * sy)} '
                   f'L{fmt(ox + xn * sx)},{fmt(oy)}" stroke="{AMBER}" stroke-width="1.3" '
                   f'stroke-dasharray="4 3" fill="none" stroke-opacity="0.9"/>')
        out.append(dot(ox + x * sx, oy - y * sy))
        x = xn
    out.append(dot(ox + x * sx, oy, 4, "#ffffff"))
    return "\n".join(out)


def bisection_motif(x0, y0, w, h):
    f = lambda x: 0.35 * x ** 3 - 0.6 * x - 0.9
    sx, sy = w / 4.2, h / 5.0
    ox, oy = x0 + w * 0.22, y0 + h * 0.56
    out = [axes(x0, y0, w, h, ox, oy)]
    pts = curve(f, -0.8, 2.55, sx, sy, ox, oy, 300)
    out.append(f'<path d="{clipped(pts, (x0, y0 + 4, x0 + w, y0 + h))}" '
               f'stroke="{TEAL_LIGHT}" stroke-width="2.4" fill="none"/>')
    a, b = 0.2, 2.4
    for level in range(4):
        ya = oy + 1.45 * sy + level * 12
        out.append(f'<path d="M{fmt(ox + a * sx)},{fmt(ya)} H{fmt(ox + b * sx)}" '
                   f'stroke="{AMBER}" stroke-width="2" stroke-opacity="{0.95 - level * 0.18}"/>')
        for v in (a, b):
            out.append(f'<path d="M{fmt(ox + v * sx)},{fmt(ya - 4)} V{fmt(ya + 4)}" '
                       f'stroke="{AMBER}" stroke-width="2"/>')
        m = (a + b) / 2
        if f(a) * f(m) <= 0:
            b = m
        else:
            a = m
    root = (a + b) / 2
    out.append(dot(ox + root * sx, oy, 4, "#ffffff"))
    return "\n".join(out)


def trapezoid_motif(x0, y0, w, h, n=6):
    f = lambda x: 1.1 + 0.9 * math.sin(1.3 * x) + 0.25 * x
    sx, sy = w / 5.6, h / 3.6
    ox, oy = x0 + 14, y0 + h - 10
    out = [axes(x0, y0, w, h, ox, oy)]
    a, b = 0.4, 5.0
    step = (b - a) / n
    for i in range(n):
        xl, xr = a + i * step, a + (i + 1) * step
        pts = [(ox + xl * sx, oy), (ox + xl * sx, oy - f(xl) * sy),
               (ox + xr * sx, oy - f(xr) * sy), (ox + xr * sx, oy)]
        out.append(f'<path d="{path_of(pts)} Z" fill="{AMBER}" fill-opacity="{0.16 + 0.05 * (i % 2)}" '
                   f'stroke="{AMBER}" stroke-opacity="0.7" stroke-width="1"/>')
    pts = curve(f, 0.1, 5.4, sx, sy, ox, oy, 300)
    out.append(f'<path d="{clipped(pts, (x0, y0 + 4, x0 + w, y0 + h))}" stroke="{TEAL_LIGHT}" '
               f'stroke-width="2.4" fill="none"/>')
    return "\n".join(out)


def interpolation_motif(x0, y0, w, h, spline=False):
    xs = [0.3, 1.2, 2.0, 3.1, 4.0, 4.8]
    ys = [1.0, 2.3, 1.7, 2.9, 1.4, 2.2]
    sx, sy = w / 5.3, h / 3.6
    ox, oy = x0 + 14, y0 + h - 10
    out = [axes(x0, y0, w, h, ox, oy)]

    def lagrange(x):
        total = 0.0
        for i, xi in enumerate(xs):
            term = ys[i]
            for j, xj in enumerate(xs):
                if j != i:
                    term *= (x - xj) / (xi - xj)
            total += term
        return total

    if spline:
        # Natural cubic spline through the points, each piece in its own shade.
        n = len(xs) - 1
        hh = [xs[i + 1] - xs[i] for i in range(n)]
        al = [0.0] * (n + 1)
        for i in range(1, n):
            al[i] = 3 / hh[i] * (ys[i + 1] - ys[i]) - 3 / hh[i - 1] * (ys[i] - ys[i - 1])
        l, mu, z = [1.0] + [0.0] * n, [0.0] * (n + 1), [0.0] * (n + 1)
        for i in range(1, n):
            l[i] = 2 * (xs[i + 1] - xs[i - 1]) - hh[i - 1] * mu[i - 1]
            mu[i] = hh[i] / l[i]
            z[i] = (al[i] - hh[i - 1] * z[i - 1]) / l[i]
        c, bcoef, d = [0.0] * (n + 1), [0.0] * n, [0.0] * n
        for j in range(n - 1, -1, -1):
            c[j] = z[j] - mu[j] * c[j + 1]
            bcoef[j] = (ys[j + 1] - ys[j]) / hh[j] - hh[j] * (c[j + 1] + 2 * c[j]) / 3
            d[j] = (c[j + 1] - c[j]) / (3 * hh[j])
        for j in range(n):
            piece = lambda x, j=j: (ys[j] + bcoef[j] * (x - xs[j]) + c[j] * (x - xs[j]) ** 2
                                    + d[j] * (x - xs[j]) ** 3)
            colour = TEAL_LIGHT if j % 2 == 0 else "#9fe8dc"
            out.append(f'<path d="{path_of(curve(piece, xs[j], xs[j + 1], sx, sy, ox, oy, 30))}" '
                       f'stroke="{colour}" stroke-width="2.6" fill="none"/>')
        for xi in xs:
            out.append(f'<path d="M{fmt(ox + xi * sx)},{fmt(oy)} V{fmt(y0 + 8)}" stroke="{MIST}" '
                       f'stroke-opacity="0.18" stroke-dasharray="3 4"/>')
    else:
        pts = curve(lagrange, 0.15, 4.95, sx, sy, ox, oy, 300)
        out.append(f'<path d="{clipped(pts, (x0, y0 + 4, x0 + w, y0 + h))}" '
                   f'stroke="{TEAL_LIGHT}" stroke-width="2.4" fill="none"/>')
    for xi, yi in zip(xs, ys):
        out.append(dot(ox + xi * sx, oy - yi * sy, 4))
    return "\n".join(out)


def matrix_motif(x0, y0, w, h):
    rows = [["4", "−1", "0"], ["−1", "4", "−1"], ["0", "−1", "4"]]
    cw, rh = 25, 26
    mx, my = x0 + 4, y0 + 26
    out = []
    def bracket(x, y, hgt, left=True):
        d = 7 if left else -7
        return (f'<path d="M{x + d},{y} H{x} V{y + hgt} H{x + d}" stroke="{MIST}" '
                f'stroke-width="1.6" fill="none" stroke-opacity="0.8"/>')
    hgt = 3 * rh + 4
    out.append(bracket(mx, my - 20, hgt))
    out.append(bracket(mx + 3 * cw + 8, my - 20, hgt, False))
    for i in range(3):
        for j in range(3):
            col = AMBER if i == j else "#ffffff"
            out.append(text(mx + 8 + j * cw + cw / 2 - 2, my + i * rh, rows[i][j], 15, col,
                            0.92 if i == j else 0.75, anchor="middle"))
    xx = mx + 3 * cw + 20
    out.append(bracket(xx, my - 20, hgt))
    out.append(bracket(xx + 30, my - 20, hgt, False))
    for i, name in enumerate(["x₁", "x₂", "x₃"]):
        out.append(text(xx + 16, my + i * rh, name, 15, TEAL_LIGHT, 0.95, italic=True,
                        anchor="middle"))
    out.append(text(xx + 52, my + rh, "= b", 17, MIST, 0.85, italic=True, anchor="middle"))
    # Successive Jacobi iterates approaching the solution, as a small convergence plot.
    px, py, pw, ph = x0 + 14, y0 + hgt + 40, w - 28, h - hgt - 52
    ox, oy = px, py + ph
    out.append(axes(px, py, pw, ph, ox, oy))
    err = [1.0, 0.5, 0.25, 0.14, 0.07, 0.035, 0.018, 0.009]
    pts = [(ox + 8 + i * (pw - 20) / (len(err) - 1), oy - 6 - e * (ph - 14)) for i, e in
           enumerate(err)]
    out.append(f'<path d="{path_of(pts)}" stroke="{TEAL_LIGHT}" stroke-width="2.2" fill="none"/>')
    for x, y in pts:
        out.append(dot(x, y, 3))
    return "\n".join(out)


def eigen_motif(x0, y0, w, h):
    cx, cy = x0 + w / 2, y0 + h / 2 - 6
    r = min(w, h) * 0.26
    out = [axes(x0, y0 + 4, w, h - 8, cx, cy)]
    # The unit circle and its image under a symmetric matrix: an ellipse along the eigenvectors.
    out.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" stroke="{MIST}" '
               f'stroke-opacity="0.45" stroke-dasharray="4 4" fill="none"/>')
    angle = -30
    out.append(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * 1.6)}" ry="{fmt(r * 0.62)}" '
               f'transform="rotate({angle} {fmt(cx)} {fmt(cy)})" stroke="{TEAL_LIGHT}" '
               f'stroke-width="2.4" fill="{TEAL_LIGHT}" fill-opacity="0.06"/>')
    for length, ang, colour in ((r * 1.6, angle, AMBER), (r * 0.62, angle + 90, "#ffffff")):
        ex = cx + length * math.cos(math.radians(ang))
        ey = cy + length * math.sin(math.radians(ang))
        out.append(f'<path d="M{fmt(cx)},{fmt(cy)} L{fmt(ex)},{fmt(ey)}" stroke="{colour}" '
                   f'stroke-width="2.4"/>')
        out.append(dot(ex, ey, 3.6, colour))
    out.append(text(x0 + w / 2, y0 + h - 2, "A·v = λ·v", 20, "#ffffff", 0.8, italic=True,
                    anchor="middle"))
    return "\n".join(out)


# ---- pictures --------------------------------------------------------------------------------

def formulas(items):
    return "\n".join(text(x, y, s, size, "#ffffff", op, italic=True) for x, y, s, size, op in items)


def splash():
    w, h = 561, 361
    body = [background(w, h, "sbg")]
    body.append(formulas([
        (330, 64, "A·x = b", 19, 0.16), (452, 104, "A·v = λ·v", 17, 0.14),
        (300, 330, "∫ f(x) dx", 19, 0.14), (420, 300, "f(x) = 0", 18, 0.16),
    ]))
    body.append(card(300, 118, 232, 160, 16, 0.05))
    body.append(newton_motif(312, 128, 208, 140))
    body.append(f'<path d="M36,148 H96" stroke="{AMBER}" stroke-width="3" stroke-linecap="round"/>')
    body.append(text(34, 126, "Αριθμητικές", 40, "#ffffff", bold=True))
    body.append(text(34, 200, "Μέθοδοι", 40, "#ffffff", bold=True))
    body.append(text(36, 240, "Εκπαιδευτικό πρόγραμμα", 17, TEAL_LIGHT, 0.95, italic=True))
    body.append(text(36, 262, "αριθμητικής ανάλυσης", 17, TEAL_LIGHT, 0.95, italic=True))
    body.append(text(36, 330, "x  −  f(x) / f′(x)", 15, MIST, 0.55, italic=True))
    body.append(f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="none" '
                f'stroke="{TEAL_LIGHT}" stroke-opacity="0.35"/>')
    write("splash.svg", svg(w, h, "\n".join(body)))


def main_menu():
    w, h = 768, 576
    body = [background(w, h, "mbg")]
    body.append(formulas([
        (560, 150, "f(x) = 0", 20, 0.14), (660, 112, "A·x = b", 20, 0.13),
        (452, 176, "∫ f(x) dx", 20, 0.11), (640, 184, "A·v = λ·v", 17, 0.11),
    ]))
    # Title block.
    body.append(text(36, 74, "Αριθμητικές Μέθοδοι", 38, "#ffffff", bold=True))
    body.append(f'<path d="M38,96 H110" stroke="{AMBER}" stroke-width="3" stroke-linecap="round"/>')
    body.append(text(38, 124, "Εκπαιδευτικό πρόγραμμα αριθμητικής ανάλυσης", 16, TEAL_LIGHT, 0.95,
                     italic=True))
    # Chapter artwork on the left: four small plots.
    body.append(card(32, 160, 176, 150, 12, 0.05))
    body.append(newton_motif(42, 170, 156, 128))
    body.append(card(220, 160, 176, 150, 12, 0.05))
    body.append(interpolation_motif(230, 172, 156, 126))
    body.append(card(32, 322, 176, 150, 12, 0.05))
    body.append(trapezoid_motif(42, 336, 156, 124, 5))
    body.append(card(220, 322, 176, 150, 12, 0.05))
    body.append(eigen_motif(230, 330, 156, 136))
    # Chapter panel on the right: the titles themselves are labels placed over it.
    body.append(card(414, 200, 342, 272, 14, 0.07))
    body.append(text(436, 228, "ΚΕΦΑΛΑΙΑ", 13, AMBER, 0.95, bold=True))
    body.append(f'<path d="M436,236 H740" stroke="{TEAL_LIGHT}" stroke-opacity="0.3"/>')
    for y in (248, 275, 304, 330, 358, 384, 410, 440):
        body.append(f'<circle cx="425" cy="{y + 9}" r="3" fill="{TEAL_LIGHT}"/>')
    # The band of the method list.
    body.append(f'<rect x="0" y="516" width="{w}" height="{h - 516}" fill="#050d18" '
                f'fill-opacity="0.45"/>')
    body.append(f'<path d="M0,516.5 H{w}" stroke="{TEAL_LIGHT}" stroke-opacity="0.35"/>')
    body.append(f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="none" '
                f'stroke="{TEAL_LIGHT}" stroke-opacity="0.35"/>')
    write("main_menu.svg", svg(w, h, "\n".join(body)))


def close_picture():
    body = ('<circle cx="9" cy="9" r="8.3" fill="#ffffff" fill-opacity="0.1" stroke="#c4cdd6" '
            'stroke-opacity="0.85" stroke-width="1.1"/>'
            '<path d="M5.8,5.8 L12.2,12.2 M12.2,5.8 L5.8,12.2" stroke="#ffffff" '
            'stroke-width="1.7" stroke-linecap="round"/>')
    write("close.svg", svg(18, 18, body))


def chapter(name, w, h, motif, extra_formulas):
    body = [background(w, h, "cbg")]
    body.append(formulas(extra_formulas))
    body.append(f'<path d="M34,66 H{w - 34}" stroke="{TEAL_LIGHT}" stroke-opacity="0.3"/>')
    body.append(f'<path d="M34,66 H96" stroke="{AMBER}" stroke-width="3" stroke-linecap="round"/>')
    mx, my, mw = 322, 124, w - 322 - 26
    mh = h - my - 30
    body.append(card(mx, my, mw, mh, 14, 0.05))
    body.append(motif(mx + 12, my + 14, mw - 24, mh - 28))
    body.append(f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="none" '
                f'stroke="{TEAL_LIGHT}" stroke-opacity="0.35"/>')
    write(name, svg(w, h, "\n".join(body)))


def buttons():
    def button(w, h, top, bottom, stroke):
        return svg(w, h, (
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs>'
            f'<rect x="0.75" y="0.75" width="{w - 1.5}" height="{h - 1.5}" rx="8" fill="url(#g)" '
            f'stroke="{stroke}" stroke-opacity="0.75" stroke-width="1.5"/>'
            f'<path d="M9,2.5 H{w - 9}" stroke="#ffffff" stroke-opacity="0.22" '
            f'stroke-linecap="round"/>'))
    write("button_method.svg", button(262, 41, "#23848c", "#135462", "#7fdccd"))
    write("button_return.svg", button(190, 41, "#3a4d66", "#232f42", "#8fa3bd"))
    # The same buttons lit, while the mouse rests on them.
    write("button_method_hover.svg", button(262, 41, "#2d9ea5", "#1a6c78", "#b4f0e6"))
    write("button_return_hover.svg", button(190, 41, "#4a6182", "#2e3d55", "#c0d0e4"))
    write("bullet.svg", svg(10, 10, (
        f'<path d="M5,0.6 L9.4,5 L5,9.4 L0.6,5 Z" fill="{AMBER}" stroke="#ffe2b0" '
        f'stroke-width="0.8"/>')))


def about():
    w, h = 609, 385
    body = [background(w, h, "abg")]
    body.append(formulas([
        (470, 214, "A·x = b", 18, 0.13), (478, 262, "∫ f(x) dx", 18, 0.11),
    ]))
    body.append(card(26, 100, 414, 226, 14, 0.06))
    body.append(card(452, 26, 132, 132, 66, 0.05))
    body.append(newton_motif(466, 46, 104, 92))
    body.append(text(34, 60, "Σχετικά με την εφαρμογή", 26, "#ffffff", bold=True))
    body.append(f'<path d="M36,78 H96" stroke="{AMBER}" stroke-width="3" stroke-linecap="round"/>')
    body.append(f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="none" '
                f'stroke="{TEAL_LIGHT}" stroke-opacity="0.35"/>')
    write("about.svg", svg(w, h, "\n".join(body)))


def program_icon():
    """The desktop icon: the splash's Newton step on a rounded tile, bold enough for 16 pixels.

    No text and no fine grid: both turn to grey noise at menu sizes. The build renders the PNG
    sizes of the icon theme from this file."""
    w = h = 256
    f = lambda x: 0.18 * x ** 3 - 0.9 * x + 0.35
    df = lambda x: 0.54 * x ** 2 - 0.9
    sx, sy = 40.0, 54.0
    ox, oy = 104.0, 180.0
    body = [
        '<defs><linearGradient id="ibg" x1="0" y1="0" x2="1" y2="1">'
        f'<stop offset="0" stop-color="{NAVY}"/><stop offset="0.55" stop-color="{NAVY2}"/>'
        f'<stop offset="1" stop-color="{TEAL}"/></linearGradient>'
        '<radialGradient id="iglow" cx="0.8" cy="0.2" r="0.75">'
        '<stop offset="0" stop-color="#2a8c96" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#2a8c96" stop-opacity="0"/></radialGradient></defs>',
        '<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#ibg)"/>',
        '<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#iglow)"/>',
        f'<rect x="10" y="10" width="236" height="236" rx="50" fill="none" stroke="{TEAL_LIGHT}" '
        'stroke-opacity="0.55" stroke-width="4"/>',
        f'<path d="M38,{fmt(oy)} H218" stroke="{MIST}" stroke-opacity="0.85" stroke-width="10" '
        'stroke-linecap="round" fill="none"/>',
    ]
    pts = curve(f, -1.45, 2.95, sx, sy, ox, oy, 200)
    body.append(f'<path d="{clipped(pts, (30, 30, 226, 226))}" stroke="{TEAL_LIGHT}" '
                'stroke-width="18" stroke-linecap="round" stroke-linejoin="round" fill="none"/>')
    x = 2.72
    y = f(x)
    xn = x - y / df(x)
    px, py, rx = ox + x * sx, oy - y * sy, ox + xn * sx
    body.append(f'<path d="M{fmt(px)},{fmt(py)} L{fmt(rx)},{fmt(oy)}" stroke="{AMBER}" '
                'stroke-width="12" stroke-linecap="round" fill="none"/>')
    body.append(dot(px, py, 16, AMBER, NAVY).replace('stroke-width="1"', 'stroke-width="4"'))
    body.append(dot(rx, oy, 13, "#ffffff", NAVY).replace('stroke-width="1"', 'stroke-width="4"'))
    write("program_icon.svg", svg(w, h, "\n".join(body)))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    splash()
    main_menu()
    close_picture()
    chapter("chapter_roots.svg", 531, 465, bisection_motif,
            [(360, 104, "f(a)·f(b) < 0", 17, 0.2)])
    chapter("chapter_linear.svg", 530, 401, matrix_motif, [(380, 104, "A·x = b", 17, 0.2)])
    chapter("chapter_interpolation.svg", 529, 437, interpolation_motif,
            [(380, 104, "P(xᵢ) = yᵢ", 17, 0.2)])
    chapter("chapter_splines.svg", 530, 401, lambda *a: interpolation_motif(*a, spline=True),
            [(380, 104, "S″(x₀) = S″(xₙ) = 0", 15, 0.2)])
    chapter("chapter_eigen.svg", 532, 424, eigen_motif, [(380, 104, "det(A − λI) = 0", 17, 0.2)])
    chapter("chapter_integration.svg", 535, 412, trapezoid_motif,
            [(380, 104, "∫ f(x) dx", 17, 0.2)])
    buttons()
    about()
    program_icon()
