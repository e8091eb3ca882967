#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the figures of the help pages into ../HTML (fig_*.svg), one or more per method.

The curves, iterates and pieces are computed here from the same formulas the pages explain, so
that a figure agrees with its page; run this script again after changing it and commit the SVG
files it writes (and list a new one in resources/CMakeLists.txt).
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "HTML")

INK = "#1c2736"
GRID = "#d3dde5"
PAPER = "#ffffff"
CURVE = "#b0302a"
TEAL = "#1f6f82"
AMBER = "#d98c1f"
FILL = "#cfe3ea"
FILL2 = "#f6dfb8"
FONT = "DejaVu Sans"


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Figure:
    """A white picture with a plane from (x0, y0) to (x1, y1) drawn inside its margins."""

    def __init__(self, w, h, x0=0.0, x1=1.0, y0=0.0, y1=1.0, margin=(40, 20, 30, 30)):
        self.w, self.h = w, h
        self.x0, self.x1, self.y0, self.y1 = x0, x1, y0, y1
        self.left, self.right, self.top, self.bottom = margin
        self.parts = [f'<rect width="{w}" height="{h}" fill="{PAPER}" stroke="{GRID}"/>']

    def px(self, x, y):
        u = self.left + (x - self.x0) / (self.x1 - self.x0) * (self.w - self.left - self.right)
        v = self.top + (self.y1 - y) / (self.y1 - self.y0) * (self.h - self.top - self.bottom)
        return u, v

    def raw(self, s):
        self.parts.append(s)

    def axes(self, xlabel="x", ylabel="y"):
        ax0, ay = self.px(self.x0, 0)
        ax1, _ = self.px(self.x1, 0)
        bx, by0 = self.px(0, self.y0)
        _, by1 = self.px(0, self.y1)
        if self.y0 <= 0 <= self.y1:
            self.line_px((ax0, ay), (ax1, ay), INK, 1)
            self.arrowhead((ax1 - 8, ay), (ax1, ay), INK)
            self.text_px(ax1 - 4, ay - 8, xlabel, 14, INK, italic=True, anchor="end")
        if self.x0 <= 0 <= self.x1:
            self.line_px((bx, by0), (bx, by1), INK, 1)
            self.arrowhead((bx, by1 + 8), (bx, by1), INK)
            self.text_px(bx + 8, by1 + 12, ylabel, 14, INK, italic=True)

    def line_px(self, p, q, colour, width, dash=None, opacity=1.0):
        d = f' stroke-dasharray="{dash}"' if dash else ""
        o = f' stroke-opacity="{opacity}"' if opacity < 1 else ""
        self.raw(
            f'<line x1="{fmt(p[0])}" y1="{fmt(p[1])}" x2="{fmt(q[0])}" y2="{fmt(q[1])}" '
            f'stroke="{colour}" stroke-width="{width}"{d}{o}/>'
        )

    def clip(self, p, q):
        """The part of the segment p-q inside the plane (Liang-Barsky), or None."""
        (x0, y0), (x1, y1) = p, q
        t0, t1 = 0.0, 1.0
        dx, dy = x1 - x0, y1 - y0
        for pk, qk in ((-dx, x0 - self.x0), (dx, self.x1 - x0), (-dy, y0 - self.y0), (dy, self.y1 - y0)):
            if pk == 0:
                if qk < 0:
                    return None
                continue
            t = qk / pk
            if pk < 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
            if t0 > t1:
                return None
        return (x0 + t0 * dx, y0 + t0 * dy), (x0 + t1 * dx, y0 + t1 * dy)

    def line(self, p, q, colour=INK, width=1.5, dash=None, opacity=1.0):
        inside = self.clip(p, q)
        if inside:
            self.line_px(self.px(*inside[0]), self.px(*inside[1]), colour, width, dash, opacity)

    def arrowhead(self, frm, to, colour, size=8):
        dx, dy = to[0] - frm[0], to[1] - frm[1]
        n = math.hypot(dx, dy) or 1
        ux, uy = dx / n, dy / n
        a = (to[0] - size * ux + size * 0.45 * uy, to[1] - size * uy - size * 0.45 * ux)
        b = (to[0] - size * ux - size * 0.45 * uy, to[1] - size * uy + size * 0.45 * ux)
        self.polygon_px([to, a, b], colour, colour)

    def arrow(self, p, q, colour=INK, width=1.5):
        P, Q = self.px(*p), self.px(*q)
        self.line_px(P, Q, colour, width)
        self.arrowhead(P, Q, colour)

    def polygon_px(self, points, fill, stroke="none", opacity=1.0, width=1):
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        o = f' fill-opacity="{opacity}"' if opacity < 1 else ""
        self.raw(f'<polygon points="{pts}" fill="{fill}"{o} stroke="{stroke}" stroke-width="{width}"/>')

    def polygon(self, points, fill, stroke="none", opacity=1.0):
        self.polygon_px([self.px(x, y) for x, y in points], fill, stroke, opacity)

    def polyline(self, points, colour=CURVE, width=2.0, dash=None):
        pts = " ".join("%s,%s" % tuple(fmt(c) for c in self.px(x, y)) for x, y in points)
        d = f' stroke-dasharray="{dash}"' if dash else ""
        self.raw(f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="{width}"{d}/>')

    def curve(self, f, a, b, colour=CURVE, width=2.0, dash=None, n=300):
        # Pieces inside the plane, each its own polyline, so nothing is drawn past its edges.
        samples = [(a + (b - a) * i / n, f(a + (b - a) * i / n)) for i in range(n + 1)]
        piece = []
        for p, q in zip(samples, samples[1:]):
            inside = self.clip(p, q)
            if inside is None:
                if len(piece) > 1:
                    self.polyline(piece, colour, width, dash)
                piece = []
                continue
            if not piece or piece[-1] != inside[0]:
                if len(piece) > 1:
                    self.polyline(piece, colour, width, dash)
                piece = [inside[0]]
            piece.append(inside[1])
        if len(piece) > 1:
            self.polyline(piece, colour, width, dash)

    def dot(self, x, y, colour=TEAL, r=4):
        u, v = self.px(x, y)
        self.raw(f'<circle cx="{fmt(u)}" cy="{fmt(v)}" r="{r}" fill="{colour}" stroke="{PAPER}" stroke-width="1"/>')

    def text_px(self, x, y, s, size=13, colour=INK, italic=False, bold=False, anchor="start"):
        style = (' font-style="italic"' if italic else "") + (' font-weight="bold"' if bold else "")
        self.raw(
            f'<text x="{fmt(x)}" y="{fmt(y)}" font-family="{FONT}" font-size="{size}" '
            f'fill="{colour}" text-anchor="{anchor}"{style}>{esc(s)}</text>'
        )

    def text(self, x, y, s, size=13, colour=INK, italic=False, bold=False, anchor="start", dx=0, dy=0):
        u, v = self.px(x, y)
        self.text_px(u + dx, v + dy, s, size, colour, italic, bold, anchor)

    def tick(self, x, label, colour=INK, below=True):
        u, v = self.px(x, 0)
        self.line_px((u, v - 4), (u, v + 4), colour, 1.5)
        self.text_px(u, v + (18 if below else -8), label, 13, colour, italic=True, anchor="middle")

    def save(self, name):
        body = "\n".join(self.parts)
        svg = (
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n{body}\n</svg>\n'
        )
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(svg)


def sq2(x):
    return x * x - 2


def cube2(x):
    return x ** 3 - 2


# ---- Roots -----------------------------------------------------------------------------------


def bisection():
    g = Figure(560, 300, 0.85, 2.2, -2.6, 2.4)
    g.axes()
    g.curve(sq2, 1.0, 2.1)
    a, b = 1.0, 2.0
    for k in range(4):
        c = (a + b) / 2
        y = -1.3 - 0.3 * k
        g.line((a, y), (b, y), TEAL, 3)
        g.dot(c, y, AMBER, 4)
        g.text(b, y, f"βήμα {k + 1}", 12, TEAL, dx=8, dy=4)
        if sq2(a) * sq2(c) < 0:
            b = c
        else:
            a = c
    g.text(1.0, 0, "a", 13, INK, italic=True, dx=-4, dy=-8)
    g.text(2.0, 0, "b", 13, INK, italic=True, dx=4, dy=-8)
    g.dot(math.sqrt(2), 0, CURVE, 4)
    g.text_px(12, 18, "Κάθε βήμα κρατά το μισό διάστημα όπου η f αλλάζει πρόσημο", 12, INK)
    g.save("fig_bisection.svg")


def regula_falsi():
    g = Figure(560, 300, 0.45, 2.25, -2.6, 7.4)
    g.axes()
    g.curve(cube2, 0.5, 2.15)
    a, b = 0.6, 2.0
    colours = [TEAL, AMBER, "#6a4c93"]
    for k in range(3):
        c = b - cube2(b) * (b - a) / (cube2(b) - cube2(a))
        g.line((a, cube2(a)), (b, cube2(b)), colours[k], 1.5)
        g.dot(a, cube2(a), colours[k], 3)
        g.dot(c, 0, colours[k], 4)
        g.text(c, 0, f"c{k + 1}", 12, colours[k], italic=True, anchor="middle", dy=-10)
        a = c
    g.dot(2, cube2(2), INK, 4)
    g.text(2, cube2(2), "σταθερό άκρο b", 12, INK, anchor="end", dx=-8, dy=4)
    g.text(0.6, 0, "a", 13, INK, italic=True, anchor="middle", dy=-10)
    g.text_px(12, 18, "Κυρτή f: όλες οι χορδές ξεκινούν από το ίδιο άκρο b", 12, INK)
    g.save("fig_regula_falsi.svg")


def secant():
    g = Figure(560, 300, 0.45, 2.25, -2.6, 7.4)
    g.axes()
    g.curve(cube2, 0.5, 2.15)
    x0, x1 = 0.6, 2.0
    c1 = x1 - cube2(x1) * (x1 - x0) / (cube2(x1) - cube2(x0))
    c2 = c1 - cube2(c1) * (c1 - x0) / (cube2(c1) - cube2(x0))
    g.line((x0, cube2(x0)), (x1, cube2(x1)), TEAL, 1.5)
    g.line((x0, cube2(x0)), (2.2, cube2(x0) + (2.2 - x0) * (cube2(c1) - cube2(x0)) / (c1 - x0)), AMBER, 1.5)
    g.dot(x0, cube2(x0), INK, 4)
    g.dot(x1, cube2(x1), INK, 4)
    g.dot(c1, cube2(c1), TEAL, 4)
    for x, name, colour in ((x0, "X0", INK), (x1, "X1", INK), (c1, "c1", TEAL), (c2, "c2", AMBER)):
        g.dot(x, 0, colour, 4)
        g.text(x, 0, name, 12, colour, italic=True, anchor="middle", dy=-10)
    g.text_px(12, 18, "c1 από τα X0, X1· c2 από τα X0, c1 (όπως το πρόγραμμα), μετά από τα δύο τελευταία", 12, INK)
    g.save("fig_secant.svg")


def newton():
    g = Figure(560, 300, 1.2, 2.15, -0.8, 2.6)
    g.axes()
    g.curve(sq2, 1.25, 2.1)
    x = 2.0
    colours = [TEAL, AMBER]
    for k in range(2):
        nx = x - sq2(x) / (2 * x)
        g.line((nx - 0.06, -0.12 * 2 * x), (x + 0.08, sq2(x) + 0.08 * 2 * x), colours[k], 1.5)
        g.line((x, 0), (x, sq2(x)), INK, 1, "4,3")
        g.dot(x, sq2(x), colours[k], 4)
        g.dot(nx, 0, colours[k], 4)
        g.text(nx, 0, f"x{k + 1}", 12, colours[k], italic=True, anchor="middle", dy=18)
        x = nx
    g.text(2.0, 0, "x0", 12, INK, italic=True, anchor="middle", dy=18)
    g.text_px(12, 18, "Η εφαπτομένη στο xₖ τέμνει τον άξονα x στο xₖ₊₁", 12, INK)
    g.save("fig_newton_raphson.svg")


# ---- Iterative methods for linear systems ----------------------------------------------------


def iterations(seidel):
    # 4·x1 − x2 = 3 and −x1 + 3·x2 = 5, from x(0) = (0, 0).
    g = Figure(420, 320, -0.2, 1.8, -0.2, 2.6)
    g.axes("x1", "x2")
    g.line((-0.2, -3.8), (1.8, 4.2), TEAL, 1.5)
    g.line((-0.2, (5 - 0.2) / 3), (1.8, (5 + 1.8) / 3), AMBER, 1.5)
    g.text(1.05, 2.45, "4x1 − x2 = 3", 12, TEAL)
    g.text(-0.15, 1.45, "−x1 + 3x2 = 5", 12, AMBER)
    x1, x2 = 0.0, 0.0
    pts = [(x1, x2)]
    for _ in range(5):
        if seidel:
            x1 = (3 + x2) / 4
            pts.append((x1, x2))
            x2 = (5 + x1) / 3
            pts.append((x1, x2))
        else:
            x1, x2 = (3 + x2) / 4, (5 + x1) / 3
            pts.append((x1, x2))
    for p, q in zip(pts, pts[1:]):
        g.arrow(p, q, CURVE, 1.5)
    g.dot(0, 0, CURVE, 4)
    g.text(0, 0, "x(0)", 12, CURVE, italic=True, dx=6, dy=16)
    g.dot(14 / 11, 23 / 11, INK, 4)
    title = "Gauss-Seidel: κάθε νέα συνιστώσα χρησιμοποιείται αμέσως" if seidel else \
        "Jacobi: οι δύο συνιστώσες αλλάζουν μαζί"
    g.text_px(12, 18, title, 12, INK)
    g.save("fig_gauss_seidel.svg" if seidel else "fig_jacobi.svg")


# ---- Direct methods --------------------------------------------------------------------------


def matrix_box(g, x, y, size, n, kind, label, colour=FILL):
    """A square of n × n cells: kind 'full', 'lower' (with unit diagonal when 'unit'), 'upper',
    'band', 'lowerband', 'upperband'."""
    cell = size / n
    g.raw(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(size)}" height="{fmt(size)}" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>')
    for i in range(n):
        for j in range(n):
            on = {
                "full": True,
                "lower": j <= i,
                "unitlower": j <= i,
                "upper": j >= i,
                "unitupper": j >= i,
                "band": abs(i - j) <= 1,
                "lowerband": 0 <= i - j <= 1,
                "unitupperband": 0 <= j - i <= 1,
            }[kind]
            if on:
                fill = "#ffffff" if kind.startswith("unit") and i == j else colour
                g.raw(f'<rect x="{fmt(x + j * cell)}" y="{fmt(y + i * cell)}" width="{fmt(cell)}" height="{fmt(cell)}" fill="{fill}" stroke="{GRID}"/>')
                if kind.startswith("unit") and i == j:
                    g.text_px(x + (j + 0.5) * cell, y + (i + 0.5) * cell + 4, "1", 11, INK, anchor="middle")
            else:
                g.text_px(x + (j + 0.5) * cell, y + (i + 0.5) * cell + 4, "0", 10, "#9aa8b5", anchor="middle")
    g.text_px(x + size / 2, y + size + 22, label, 15, INK, italic=True, bold=True, anchor="middle")


def lu_triangles():
    g = Figure(560, 230)
    matrix_box(g, 30, 30, 140, 5, "full", "A")
    g.text_px(200, 105, "=", 26, INK, anchor="middle")
    matrix_box(g, 230, 30, 140, 5, "unitlower", "L", FILL)
    g.text_px(400, 105, "·", 26, INK, anchor="middle")
    matrix_box(g, 420, 30, 140 - 10, 5, "upper", "U", FILL2)
    g.save("fig_lu.svg")


def cholesky_triangles():
    g = Figure(560, 230)
    matrix_box(g, 30, 30, 140, 5, "full", "A = Aᵀ")
    g.text_px(200, 105, "=", 26, INK, anchor="middle")
    matrix_box(g, 230, 30, 140, 5, "lower", "L", FILL)
    g.text_px(400, 105, "·", 26, INK, anchor="middle")
    matrix_box(g, 420, 30, 130, 5, "upper", "Lᵀ", FILL)
    g.save("fig_cholesky.svg")


def tridiagonal_band():
    g = Figure(560, 230)
    matrix_box(g, 30, 30, 140, 6, "band", "A")
    g.text_px(200, 105, "=", 26, INK, anchor="middle")
    matrix_box(g, 230, 30, 140, 6, "lowerband", "L: δ, γ", FILL)
    g.text_px(400, 105, "·", 26, INK, anchor="middle")
    matrix_box(g, 420, 30, 130, 6, "unitupperband", "U: 1, ε", FILL2)
    g.save("fig_tridiagonal.svg")


def gauss_steps():
    g = Figure(600, 210)
    n, size = 4, 104
    for k in range(4):
        x, y = 20 + k * 148, 30
        cell = size / n
        g.raw(f'<rect x="{x}" y="{y}" width="{size}" height="{size}" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>')
        for i in range(n):
            for j in range(n):
                zero = j < k and i > j
                pivot = i == k and j == k and k < n - 1
                fill = PAPER if zero else (FILL2 if pivot else FILL)
                g.raw(f'<rect x="{fmt(x + j * cell)}" y="{fmt(y + i * cell)}" width="{fmt(cell)}" height="{fmt(cell)}" fill="{fill}" stroke="{GRID}"/>')
                g.text_px(x + (j + 0.5) * cell, y + (i + 0.5) * cell + 4, "0" if zero else "×", 11,
                          "#9aa8b5" if zero else INK, anchor="middle")
        g.text_px(x + size / 2, y + size + 22, "αρχή" if k == 0 else f"μετά το βήμα {k}", 12, INK, anchor="middle")
        if k < 3:
            g.arrowhead((x + size + 12, y + size / 2), (x + size + 36, y + size / 2), TEAL, 10)
            g.line_px((x + size + 8, y + size / 2), (x + size + 30, y + size / 2), TEAL, 2)
    g.text_px(20, 190, "Ο οδηγός (πορτοκαλί) μηδενίζει τη στήλη του κάτω από τη διαγώνιο· στο τέλος μένει ο U.", 12, INK)
    g.save("fig_gauss_elimination.svg")


# ---- Fitting and interpolation ---------------------------------------------------------------


def least_squares():
    pts = [(1, 2), (2, 3), (3, 5), (4, 6)]
    n = len(pts)
    sx = sum(x for x, _ in pts)
    sy = sum(y for _, y in pts)
    sxx = sum(x * x for x, _ in pts)
    sxy = sum(x * y for x, y in pts)
    b = (n * sxy - sx * sy) / (n * sxx - sx * sx)
    a = (sy - b * sx) / n
    g = Figure(480, 300, -0.2, 4.8, -0.4, 7.2)
    g.axes()
    g.line((0, a), (4.6, a + b * 4.6), TEAL, 2)
    for x, y in pts:
        g.line((x, y), (x, a + b * x), AMBER, 2)
        g.dot(x, y, CURVE, 4)
    g.text(2.8, 6.6, "y = A + B·x", 13, TEAL, italic=True)
    g.text_px(12, 18, "Οι αποκλίσεις (πορτοκαλί) υψώνονται στο τετράγωνο και αθροίζονται", 12, INK)
    g.save("fig_least_squares.svg")


def cubic(x):
    return x ** 3 - 2 * x + 1


def lagrange():
    g = Figure(480, 300, -0.6, 3.4, -2, 24)
    g.axes()
    g.curve(cubic, -0.5, 3.15)
    for x, y in ((0, 1), (1, 0), (2, 5), (3, 22)):
        g.dot(x, y, TEAL, 5)
        g.text(x, y, f"({x}, {y})", 12, TEAL, dx=-50 if x == 3 else 8, dy=-6 if x else 16)
    g.text_px(12, 18, "Ένα πολυώνυμο 3ου βαθμού από 4 σημεία: P(x) = x³ − 2x + 1", 12, INK)
    g.save("fig_lagrange.svg")


def newton_interpolation():
    g = Figure(480, 300, -0.6, 3.4, -2, 24)
    g.axes()

    def p2(x):
        return 1 - x + 3 * x * (x - 1)

    g.curve(p2, -0.5, 3.15, TEAL, 2, "6,4")
    g.curve(cubic, -0.5, 3.15)
    for x, y in ((0, 1), (1, 0), (2, 5)):
        g.dot(x, y, TEAL, 5)
    g.dot(3, 22, CURVE, 5)
    g.text(3, 22, "νέο σημείο", 12, CURVE, dx=-80, dy=4)
    g.text_px(12, 18, "P3(x) = P2(x) + 1 · x(x − 1)(x − 2): το νέο σημείο προσθέτει έναν όρο", 12, INK)
    g.save("fig_newton_interpolation.svg")


def piecewise_linear():
    pts = [(0, 1), (1, 3), (2, 2), (4, 6)]
    g = Figure(480, 280, -0.3, 4.6, -0.4, 7)
    g.axes()
    g.polyline(pts, CURVE, 2)
    for x, y in pts:
        g.dot(x, y, TEAL, 5)
    g.text_px(12, 18, "Ευθύγραμμα τμήματα από σημείο σε σημείο", 12, INK)
    g.save("fig_piecewise_linear.svg")


def natural_spline(xs, ys):
    n = len(xs) - 1
    h = [xs[i + 1] - xs[i] for i in range(n)]
    # Second derivatives M with M0 = Mn = 0: a tridiagonal system for M1 … M(n−1).
    a = [0.0] * (n + 1)
    b = [1.0] * (n + 1)
    c = [0.0] * (n + 1)
    r = [0.0] * (n + 1)
    for i in range(1, n):
        a[i], b[i], c[i] = h[i - 1], 2 * (h[i - 1] + h[i]), h[i]
        r[i] = 6 * ((ys[i + 1] - ys[i]) / h[i] - (ys[i] - ys[i - 1]) / h[i - 1])
    for i in range(1, n + 1):
        m = a[i] / b[i - 1]
        b[i] -= m * c[i - 1]
        r[i] -= m * r[i - 1]
    M = [0.0] * (n + 1)
    for i in range(n - 1, 0, -1):
        M[i] = (r[i] - c[i] * M[i + 1]) / b[i]

    def piece(i):
        def s(x):
            t1, t0 = xs[i + 1] - x, x - xs[i]
            return (M[i] * t1 ** 3 + M[i + 1] * t0 ** 3) / (6 * h[i]) + \
                (ys[i] / h[i] - M[i] * h[i] / 6) * t1 + (ys[i + 1] / h[i] - M[i + 1] * h[i] / 6) * t0
        return s

    return [piece(i) for i in range(n)]


def spline():
    xs, ys = [-1, 0, 1, 2], [1, 0, 1, 0]
    pieces = natural_spline(xs, ys)
    g = Figure(480, 280, -1.4, 2.4, -0.5, 1.6)
    g.axes()
    colours = [CURVE, TEAL, AMBER]
    for i, s in enumerate(pieces):
        g.curve(s, xs[i], xs[i + 1], colours[i], 3)
        g.text((xs[i] + xs[i + 1]) / 2, s((xs[i] + xs[i + 1]) / 2), f"S{i}", 12, colours[i], italic=True, dy=-10)
    for x, y in zip(xs, ys):
        g.dot(x, y, INK, 5)
    g.text_px(12, 18, "Ένα κυβικό κομμάτι ανά διάστημα· στα σημεία συμφωνούν τιμή, κλίση και καμπυλότητα", 12, INK)
    g.save("fig_cubic_spline.svg")


# ---- Eigenvalues -----------------------------------------------------------------------------


def power():
    # A = [[2, 1], [1, 2]]: eigenvalues 3 (vector (1, 1)) and 1 (vector (1, −1)); x(0) = (1, 0).
    g = Figure(420, 320, -0.2, 1.3, -0.2, 1.3)
    g.axes("x1", "x2")
    g.line((-0.15, -0.15), (1.25, 1.25), INK, 1, "6,4")
    g.text(1.0, 1.2, "ιδιοδιάνυσμα του λ = 3", 12, INK, dx=-130)
    x = (1.0, 0.0)
    colours = ["#9aa8b5", TEAL, AMBER, CURVE, "#6a4c93"]
    for k in range(5):
        g.arrow((0, 0), x, colours[k], 2)
        g.text(x[0], x[1], f"x({k})", 12, colours[k], italic=True, dx=6, dy=4 if k else 16)
        y = (2 * x[0] + x[1], x[0] + 2 * x[1])
        m = max(y, key=abs)
        x = (y[0] / m, y[1] / m)
    g.text_px(12, 18, "A = (2, 1), (1, 2): κάθε x(k) στρίβει προς το κυρίαρχο ιδιοδιάνυσμα", 12, INK)
    g.save("fig_power.svg")


def number_line(name, title, values, shift=None, inverse=False):
    g = Figure(560, 200 if inverse else 150, -4.5, 4.5, -1, 1, (20, 20, 30, 20))
    u0, v = g.px(-4.4, 0.3)
    u1, _ = g.px(4.4, 0.3)
    g.line_px((u0, v), (u1, v), INK, 1.5)
    g.arrowhead((u1 - 8, v), (u1, v), INK)
    for t in range(-4, 5):
        u, _ = g.px(t, 0.3)
        g.line_px((u, v - 4), (u, v + 4), INK, 1)
        g.text_px(u, v + 18, "−" + str(-t) if t < 0 else str(t), 11, "#5a6b7d", anchor="middle")
    far = max(values, key=lambda lam: abs(lam - (shift or 0))) if not inverse else min(values, key=abs)
    for lam in values:
        u, _ = g.px(lam, 0.3)
        colour = CURVE if lam == far else TEAL
        g.raw(f'<circle cx="{fmt(u)}" cy="{fmt(v)}" r="6" fill="{colour}"/>')
        g.text_px(u, v - 12, "λ", 13, colour, italic=True, anchor="middle")
    if shift is not None:
        us, _ = g.px(shift, 0.3)
        g.raw(f'<rect x="{fmt(us - 5)}" y="{fmt(v - 5)}" width="10" height="10" fill="{AMBER}"/>')
        g.text_px(us, v + 36, "σ", 14, AMBER, italic=True, anchor="middle")
        uf, _ = g.px(far, 0.3)
        g.line_px((us, v + 44), (uf, v + 44), CURVE, 1.5, "5,3")
    if inverse:
        v2 = v + 70
        g.line_px((u0, v2), (u1, v2), INK, 1.5)
        g.arrowhead((u1 - 8, v2), (u1, v2), INK)
        for lam in values:
            u, _ = g.px(lam, 0.3)
            w, _ = g.px(1 / lam, 0.3)
            colour = CURVE if lam == far else TEAL
            g.line_px((u, v + 6), (w, v2 - 6), colour, 1, "4,3")
            g.raw(f'<circle cx="{fmt(w)}" cy="{fmt(v2)}" r="6" fill="{colour}"/>')
            g.text_px(w, v2 + 22, "1/λ", 12, colour, italic=True, anchor="middle")
    g.text_px(12, 18, title, 12, INK)
    g.save(name)


# ---- Integration and differentiation ---------------------------------------------------------


def integrand(x):
    return 1 + 0.6 * math.sin(2.2 * x) + 0.25 * x


def trapezoid():
    g = Figure(480, 280, -0.2, 3.4, -0.3, 2.4)
    g.axes()
    n, a, b = 4, 0.2, 3.0
    h = (b - a) / n
    for i in range(n):
        x0, x1 = a + i * h, a + (i + 1) * h
        g.polygon([(x0, 0), (x0, integrand(x0)), (x1, integrand(x1)), (x1, 0)], FILL, TEAL, 0.9)
    g.curve(integrand, 0, 3.25)
    for i in range(n + 1):
        g.tick(a + i * h, f"x{i}")
    g.text_px(12, 18, "Τα τραπέζια κάτω από τη χορδή κάθε υποδιαστήματος (h = (b − a)/n)", 12, INK)
    g.save("fig_trapezoid.svg")


def parabola_through(p):
    (x0, y0), (x1, y1), (x2, y2) = p

    def q(x):
        return (y0 * (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2)) +
                y1 * (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2)) +
                y2 * (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1)))
    return q


def simpson():
    g = Figure(480, 280, -0.2, 3.4, -0.3, 2.4)
    g.axes()
    n, a, b = 4, 0.2, 3.0
    h = (b - a) / n
    colours = [FILL, FILL2]
    for k in range(n // 2):
        xs = [a + (2 * k + j) * h for j in range(3)]
        q = parabola_through([(x, integrand(x)) for x in xs])
        pts = [(xs[0], 0)] + [(xs[0] + (xs[2] - xs[0]) * t / 40, q(xs[0] + (xs[2] - xs[0]) * t / 40)) for t in range(41)] + [(xs[2], 0)]
        g.polygon(pts, colours[k], TEAL, 0.9)
    g.curve(integrand, 0, 3.25)
    for i in range(n + 1):
        g.tick(a + i * h, f"x{i}")
        g.dot(a + i * h, integrand(a + i * h), TEAL, 3)
    g.text_px(12, 18, "Μια παραβολή από τρία σημεία ανά ζεύγος υποδιαστημάτων", 12, INK)
    g.save("fig_simpson.svg")


def recursive_trapezoid():
    g = Figure(480, 250, -0.1, 1.1, -0.5, 4.6, (90, 20, 30, 20))
    for level in range(1, 5):
        y = 4.5 - level
        u0, v = g.px(0, y)
        u1, _ = g.px(1, y)
        g.line_px((u0, v), (u1, v), GRID, 2)
        g.text_px(12, v + 4, f"επίπεδο {level}", 12, INK)
        m = 2 ** (level - 1)
        for i in range(m + 1):
            x = i / m
            new = level == 1 or i % 2 == 1
            g.dot(x, y, CURVE if new and level > 1 else TEAL, 5 if new else 3)
    g.text_px(90, 238, "Κάθε επίπεδο υποδιπλασιάζει το h: υπολογίζονται μόνο τα νέα σημεία (κόκκινα).", 12, INK)
    g.save("fig_recursive_trapezoid.svg")


def romberg():
    g = Figure(480, 260)
    cellw, cellh = 96, 44
    for r in range(4):
        for c in range(r + 1):
            x, y = 30 + c * (cellw + 14), 24 + r * (cellh + 12)
            fill = FILL if c == 0 else (FILL2 if c == 1 else "#e8e0f0")
            g.raw(f'<rect x="{x}" y="{y}" width="{cellw}" height="{cellh}" rx="6" fill="{fill}" stroke="{TEAL}"/>')
            g.text_px(x + cellw / 2, y + 27, f"R({r}, {c})", 13, INK, italic=True, anchor="middle")
            if c > 0:
                g.line_px((x - 14, y + cellh / 2), (x, y + cellh / 2), CURVE, 1.5)
                g.arrowhead((x - 10, y + cellh / 2), (x, y + cellh / 2), CURVE, 7)
                g.line_px((x - 14, y - 12 + 2), (x + 8, y), CURVE, 1.5)
                g.arrowhead((x, y - 6), (x + 8, y), CURVE, 7)
    g.text_px(250, 60, "στήλη 0: τραπέζιο", 12, INK)
    g.text_px(250, 80, "στήλη 1: Simpson", 12, INK)
    g.text_px(250, 100, "κάθε στοιχείο από το αριστερό", 12, INK)
    g.text_px(250, 118, "του και το από πάνω αριστερά", 12, INK)
    g.save("fig_romberg.svg")


def richardson():
    def f(x):
        return 0.35 * x ** 3 - 1.2 * x + 1.4

    def df(x):
        return 1.05 * x ** 2 - 1.2

    x, h = 1.6, 0.8
    g = Figure(480, 300, -0.1, 2.7, -0.2, 3.6)
    g.axes()
    g.curve(f, 0.0, 2.6)
    for hh, colour in ((h, TEAL), (h / 2, AMBER)):
        s = (f(x + hh) - f(x - hh)) / (2 * hh)
        g.line((x - hh - 0.3, f(x - hh) - 0.3 * s), (x + hh + 0.3, f(x + hh) + 0.3 * s), colour, 1.5)
        g.dot(x - hh, f(x - hh), colour, 4)
        g.dot(x + hh, f(x + hh), colour, 4)
    g.line((x - 0.9, f(x) - 0.9 * df(x)), (x + 0.9, f(x) + 0.9 * df(x)), INK, 1.5, "6,4")
    g.dot(x, f(x), CURVE, 5)
    g.tick(x, "x")
    g.text_px(12, 18, "Χορδές από x − h ως x + h για h και h/2· η διακεκομμένη είναι η εφαπτομένη", 12, INK)
    g.save("fig_richardson.svg")


def main():
    bisection()
    regula_falsi()
    secant()
    newton()
    iterations(False)
    iterations(True)
    lu_triangles()
    cholesky_triangles()
    tridiagonal_band()
    gauss_steps()
    least_squares()
    lagrange()
    newton_interpolation()
    piecewise_linear()
    spline()
    power()
    number_line("fig_shifted_power.svg",
                "Η μετατοπισμένη μέθοδος βρίσκει την ιδιοτιμή που απέχει περισσότερο από το σ",
                [-1.0, 1.5, 3.0], shift=2.0)
    number_line("fig_inverse_power.svg",
                "Η μικρότερη |λ| γίνεται η μεγαλύτερη |1/λ|, που τη βρίσκει η μέθοδος δύναμης",
                [-3.0, 0.5, 2.0], inverse=True)
    trapezoid()
    simpson()
    recursive_trapezoid()
    romberg()
    richardson()


if __name__ == "__main__":
    main()
