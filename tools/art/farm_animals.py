#!/usr/bin/env python3
"""Writes the farm animals: the parts of each under assets/art/farm_KIND/ and its bones and moves in
assets/skeletons/farm_KIND.json. Run from the repository's top: python3 tools/art/farm_animals.py"""

import json
import math
import os

ART = "assets/art"
SKELETONS = "assets/skeletons"
SHADOW = '<filter id="s" x="-20%" y="-20%" width="140%" height="150%"><feGaussianBlur in="SourceAlpha" stdDeviation="2"/><feOffset dy="2"/><feColorMatrix values="0 0 0 0 .05 0 0 0 0 .02 0 0 0 0 0 0 0 0 .3 0"/><feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'


def grad(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def svg(box, pivot, body, defs=""):
    x, y, w, h = box
    # The pivot is given from the box's corner; the file holds it in the drawing's own coordinates.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" data-pivot="{x + pivot[0]} {y + pivot[1]}">'
            f'<defs>{SHADOW}{defs}</defs>{body}</svg>\n')


EYE_OPEN = ('<ellipse cx="0" cy="0" rx="5.5" ry="6.5" fill="#2b1d14"/><circle cx="1.8" cy="-2.2" r="2" fill="#fff"/>'
            '<circle cx="-1.6" cy="2" r="0.9" fill="#fff" opacity=".7"/>')
EYE_SHUT = '<path d="M-6 0Q0 5 6 0" fill="none" stroke="#2b1d14" stroke-width="2.6" stroke-linecap="round"/>'


def eyes(folder, white_ring=False):
    ring = '<ellipse cx="0" cy="0" rx="8" ry="9" fill="#fff"/>' if white_ring else ""
    write(folder, "eye_open", svg((-9, -10, 18, 20), (9, 10), ring + EYE_OPEN))
    write(folder, "eye_shut", svg((-9, -10, 18, 20), (9, 10), ring + EYE_SHUT))


def write(folder, name, text):
    os.makedirs(f"{ART}/{folder}", exist_ok=True)
    with open(f"{ART}/{folder}/{name}.svg", "w") as out:
        out.write(text)


# ---------------------------------------------------------------- the look of each kind

def quadruped_parts(folder, look):
    """A four-legged animal facing left. `look` holds its colours and the shapes that make it itself."""
    bw, bh = look["body"]
    fur, fur2, edge = look["fur"], look["fur2"], look["edge"]
    defs = grad("f", fur, fur2) + grad("h", look.get("hoof", "#6b4a32"), look.get("hoof2", "#3e2a1c"))
    body = look.get("body_shape") or (
        f'<path d="M{-bw/2+8} {-bh/2+6}Q{-bw/2-6} 0 {-bw/2+6} {bh/2-8}Q0 {bh/2+6} {bw/2-6} {bh/2-8}'
        f'Q{bw/2+6} 0 {bw/2-8} {-bh/2+6}Q0 {-bh/2-6} {-bw/2+8} {-bh/2+6}Z" fill="url(#f)" stroke="{edge}" stroke-width="3.5"/>')
    body += look.get("body_extra", "")
    body += f'<path d="M{-bw/2+14} {-bh/2+8}Q0 {-bh/2} {bw/2-16} {-bh/2+8}" fill="none" stroke="#fff" stroke-opacity=".45" stroke-width="4" stroke-linecap="round"/>'
    write(folder, "body", svg((-bw/2-8, -bh/2-8, bw+16, bh+18), (bw/2+8, bh/2+8), f'<g filter="url(#s)">{body}</g>', defs))

    lw, lh = look["leg"]
    leg = (f'<rect x="{-lw/2}" y="0" width="{lw}" height="{lh-8}" rx="{lw/2-1}" fill="url(#f)" stroke="{edge}" stroke-width="3"/>'
           f'<rect x="{-lw/2-1}" y="{lh-12}" width="{lw+2}" height="11" rx="4" fill="url(#h)" stroke="{edge}" stroke-width="2.5"/>')
    write(folder, "leg", svg((-lw/2-4, -4, lw+8, lh+6), (lw/2+4, 6), leg, defs))

    write(folder, "head", svg(look["head_box"], look["head_pivot"], f'<g filter="url(#s)">{look["head"]}</g>', defs))
    write(folder, "ear", svg(look["ear_box"], look["ear_pivot"], look["ear"], defs))
    write(folder, "tail", svg(look["tail_box"], look["tail_pivot"], look["tail"], defs))
    eyes(folder, look.get("eye_ring", False))


SHEEP = {
    "body": (112, 72), "fur": "#ffffff", "fur2": "#e9e2d6", "edge": "#9c8a74", "leg": (13, 34),
    "hoof": "#4a3b34", "hoof2": "#2b211c",
    "body_shape": ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#f)" stroke="#9c8a74" stroke-width="3.5"/>'
                          for x, y, r in [(-38, 8, 22), (-20, -18, 22), (8, -22, 24), (34, -12, 22), (42, 12, 20),
                                          (18, 22, 22), (-14, 22, 22)])
                  + '<ellipse cx="2" cy="0" rx="46" ry="26" fill="url(#f)"/>'
                  + ''.join(f'<path d="M{x-8} {y}q8 -8 16 0" fill="none" stroke="#d8cdbd" stroke-width="3" stroke-linecap="round"/>'
                            for x, y in [(-20, -4), (10, -10), (26, 10), (-4, 12)]),
    "head_box": (-34, -30, 62, 64), "head_pivot": (48, 40),
    "head": '<ellipse cx="-4" cy="8" rx="21" ry="24" fill="#5a4a42" stroke="#2e2420" stroke-width="3"/>'
            '<ellipse cx="-12" cy="22" rx="6" ry="4" fill="#f4a3a3" opacity=".7"/>'
            '<path d="M-18 26q5 4 10 0" fill="none" stroke="#1e1512" stroke-width="2.4" stroke-linecap="round"/>'
            '<circle cx="-6" cy="-14" r="12" fill="#fff" stroke="#9c8a74" stroke-width="3"/>'
            '<circle cx="8" cy="-12" r="11" fill="#fff" stroke="#9c8a74" stroke-width="3"/>'
            '<circle cx="-16" cy="-8" r="9" fill="#fff" stroke="#9c8a74" stroke-width="3"/>',
    "ear_box": (-6, -6, 34, 18), "ear_pivot": (6, 6),
    "ear": '<path d="M0 0Q14 -6 26 4Q14 10 0 6Z" fill="#5a4a42" stroke="#2e2420" stroke-width="2.5"/>',
    "tail_box": (-4, -14, 24, 26), "tail_pivot": (4, 12),
    "tail": '<circle cx="8" cy="0" r="9" fill="#fff" stroke="#9c8a74" stroke-width="3"/>',
}

COW = {
    "body": (132, 74), "fur": "#ffffff", "fur2": "#efe6da", "edge": "#5a4436", "leg": (16, 38),
    "body_extra": '<path d="M-30 -30Q-10 -24 -14 -6Q-26 6 -40 -6Q-46 -22 -30 -30Z" fill="#3b2d28"/>'
                  '<path d="M20 -10Q40 -16 46 2Q44 20 26 18Q12 10 20 -10Z" fill="#3b2d28"/>'
                  '<ellipse cx="18" cy="30" rx="14" ry="7" fill="#f6b3bd" stroke="#c4727e" stroke-width="2"/>',
    "head_box": (-42, -40, 76, 82), "head_pivot": (58, 48),
    "head": '<path d="M-16 -20L-24 -36L-8 -26Z" fill="#f3e3b6" stroke="#9a7a3a" stroke-width="2.5"/>'
            '<path d="M10 -20L16 -36L2 -26Z" fill="#f3e3b6" stroke="#9a7a3a" stroke-width="2.5"/>'
            '<ellipse cx="-4" cy="0" rx="24" ry="26" fill="url(#f)" stroke="#5a4436" stroke-width="3.5"/>'
            '<path d="M4 -24Q18 -16 16 2Q6 -4 4 -24Z" fill="#3b2d28"/>'
            '<ellipse cx="-10" cy="22" rx="22" ry="14" fill="#f6b3bd" stroke="#c4727e" stroke-width="3"/>'
            '<ellipse cx="-18" cy="22" rx="3" ry="4" fill="#a8505e"/><ellipse cx="-4" cy="22" rx="3" ry="4" fill="#a8505e"/>'
            '<path d="M-18 31q7 4 14 0" fill="none" stroke="#a8505e" stroke-width="2.2" stroke-linecap="round"/>',
    "ear_box": (-4, -8, 32, 18), "ear_pivot": (4, 4),
    "ear": '<path d="M0 0Q14 -8 26 2Q14 10 0 6Z" fill="url(#f)" stroke="#5a4436" stroke-width="2.5"/>'
           '<path d="M5 2Q14 -2 21 2Q14 5 5 4Z" fill="#f6b3bd"/>',
    "tail_box": (-4, -6, 22, 52), "tail_pivot": (4, 4),
    "tail": '<path d="M2 0Q8 20 6 36" fill="none" stroke="#5a4436" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M6 34q-6 6 0 12q6 -6 0 -12Z" fill="#3b2d28" stroke="#3b2d28" stroke-width="3"/>',
}

DOG = {
    "body": (100, 58), "fur": "#e8b877", "fur2": "#c98a45", "edge": "#7a4a22", "leg": (14, 32),
    "hoof": "#f4e4c8", "hoof2": "#d8bf98",
    "body_extra": '<path d="M10 -26Q34 -30 40 -10Q28 0 12 -8Z" fill="#8a5630" opacity=".85"/>'
                  '<path d="M-40 8Q-30 26 -8 24Q-20 10 -40 8Z" fill="#fbead0"/>'
                  '<path d="M-44 -12Q-40 -20 -30 -20" fill="none" stroke="#d94a4a" stroke-width="7" stroke-linecap="round"/>'
                  '<circle cx="-40" cy="-6" r="5" fill="#ffd45c" stroke="#b0600a" stroke-width="2"/>',
    "head_box": (-42, -34, 72, 70), "head_pivot": (52, 42),
    "head": '<ellipse cx="-2" cy="-2" rx="24" ry="22" fill="url(#f)" stroke="#7a4a22" stroke-width="3.5"/>'
            '<ellipse cx="-20" cy="10" rx="17" ry="12" fill="#fbead0" stroke="#7a4a22" stroke-width="3"/>'
            '<ellipse cx="-32" cy="6" rx="6" ry="5" fill="#2b1d14"/><circle cx="-33" cy="4" r="1.6" fill="#fff"/>'
            '<path d="M-28 16q-5 5 -10 1" fill="none" stroke="#2b1d14" stroke-width="2.4" stroke-linecap="round"/>'
            '<path d="M-24 18q2 10 -6 10q-4 -6 0 -10Z" fill="#ff7a8a" stroke="#c44a5c" stroke-width="1.8"/>'
            '<ellipse cx="-6" cy="10" rx="5" ry="3.5" fill="#f4a3a3" opacity=".7"/>',
    "ear_box": (-10, -4, 26, 40), "ear_pivot": (4, 2),
    "ear": '<path d="M0 0Q16 2 12 22Q8 34 0 32Q-6 16 0 0Z" fill="#8a5630" stroke="#5a3418" stroke-width="2.5"/>',
    "tail_box": (-4, -36, 30, 42), "tail_pivot": (4, 2),
    "tail": '<path d="M2 0Q18 -10 20 -30" fill="none" stroke="#7a4a22" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M2 0Q18 -10 20 -30" fill="none" stroke="#e8b877" stroke-width="5" stroke-linecap="round"/>',
}

HORSE = {
    "body": (128, 66), "fur": "#b7764a", "fur2": "#8a4f2c", "edge": "#4f2a14", "leg": (15, 52),
    "hoof": "#3a2a22", "hoof2": "#1e1510",
    "body_extra": '<path d="M-48 -18Q-30 -30 -10 -28" fill="none" stroke="#fff" stroke-opacity=".25" stroke-width="6" stroke-linecap="round"/>',
    "head_box": (-42, -66, 86, 106), "head_pivot": (62, 78),
    "head": '<path d="M10 -56Q30 -46 24 -20L18 20Q-2 10 0 -20Z" fill="url(#f)" stroke="#4f2a14" stroke-width="3.5"/>'
            '<path d="M4 -60Q26 -50 30 -20Q34 0 22 16" fill="none" stroke="#3a2016" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M8 -46Q-14 -44 -30 -10Q-38 8 -24 14Q-8 16 8 -4Z" fill="url(#f)" stroke="#4f2a14" stroke-width="3.5"/>'
            '<ellipse cx="-26" cy="6" rx="12" ry="10" fill="#d9a27a" stroke="#4f2a14" stroke-width="3"/>'
            '<ellipse cx="-30" cy="4" rx="2.4" ry="3" fill="#3a2016"/>'
            '<path d="M-32 13q6 3 11 -1" fill="none" stroke="#3a2016" stroke-width="2.2" stroke-linecap="round"/>'
            '<path d="M-6 -40L0 -30L-10 -32Z" fill="#fff"/>',
    "ear_box": (-4, -24, 18, 30), "ear_pivot": (6, 4),
    "ear": '<path d="M0 4Q-2 -10 6 -22Q14 -8 10 4Z" fill="url(#f)" stroke="#4f2a14" stroke-width="2.5"/>',
    "tail_box": (-6, -8, 34, 62), "tail_pivot": (2, 4),
    "tail": '<path d="M2 0Q22 6 20 26Q18 44 26 52Q8 50 4 30Q0 14 2 0Z" fill="#3a2016" stroke="#24130c" stroke-width="2.5"/>',
}

ALPACA = {
    "body": (104, 62), "fur": "#fff4e0", "fur2": "#f0d7ad", "edge": "#a07a4a", "leg": (14, 46),
    "hoof": "#7a5a3a", "hoof2": "#4a3420",
    "body_extra": ''.join(f'<path d="M{x-7} {y}q7 -7 14 0" fill="none" stroke="#e2c396" stroke-width="3" stroke-linecap="round"/>'
                          for x, y in [(-22, -6), (4, -12), (24, 4), (-4, 10)])
                  + '<path d="M-30 -20L30 -20" stroke="#e0445f" stroke-width="0"/>',
    "head_box": (-30, -104, 62, 132), "head_pivot": (42, 120),
    "head": '<path d="M-8 0L-10 -56Q-4 -64 8 -58L14 4Z" fill="url(#f)" stroke="#a07a4a" stroke-width="3.5"/>'
            ''.join(f'<path d="M-8 {y}q10 -6 20 0" fill="none" stroke="#e2c396" stroke-width="3" stroke-linecap="round"/>' for y in (-10, -26, -42))
            + '<path d="M-10 -18L14 -18" stroke="#e0445f" stroke-width="6" stroke-linecap="round"/>'
            '<ellipse cx="-6" cy="-70" rx="20" ry="18" fill="url(#f)" stroke="#a07a4a" stroke-width="3.5"/>'
            '<circle cx="-4" cy="-88" r="11" fill="#fff" stroke="#a07a4a" stroke-width="3"/>'
            '<circle cx="6" cy="-84" r="9" fill="#fff" stroke="#a07a4a" stroke-width="3"/>'
            '<ellipse cx="-18" cy="-62" rx="10" ry="8" fill="#f4dcc0" stroke="#a07a4a" stroke-width="2.5"/>'
            '<path d="M-24 -60q3 4 6 0q3 4 6 0" fill="none" stroke="#5a3a20" stroke-width="2" stroke-linecap="round"/>'
            '<ellipse cx="-6" cy="-62" rx="4" ry="3" fill="#f4a3a3" opacity=".8"/>',
    "ear_box": (-6, -26, 18, 30), "ear_pivot": (4, 2),
    "ear": '<path d="M0 2Q-4 -12 4 -22Q12 -10 8 2Z" fill="url(#f)" stroke="#a07a4a" stroke-width="2.5"/>',
    "tail_box": (-4, -18, 26, 30), "tail_pivot": (4, 8),
    "tail": '<path d="M2 6Q10 -16 20 -6Q18 8 2 10Z" fill="#fff" stroke="#a07a4a" stroke-width="2.5"/>',
}

PANDA = {
    "body": (102, 74), "fur": "#ffffff", "fur2": "#e8e6e2", "edge": "#3a3a40", "leg": (20, 32),
    "hoof": "#2a2a30", "hoof2": "#141418",
    "body_extra": '<path d="M-50 -10Q-48 -34 -24 -36Q-10 -20 -16 4Q-30 10 -50 -10Z" fill="#2a2a30"/>',
    "head_box": (-40, -38, 76, 76), "head_pivot": (54, 46),
    "head": '<ellipse cx="-2" cy="0" rx="30" ry="27" fill="url(#f)" stroke="#3a3a40" stroke-width="3.5"/>'
            '<ellipse cx="-14" cy="-2" rx="9" ry="11" fill="#2a2a30" transform="rotate(-20 -14 -2)"/>'
            '<ellipse cx="10" cy="-2" rx="9" ry="11" fill="#2a2a30" transform="rotate(20 10 -2)"/><ellipse cx="10" cy="-4" rx="5" ry="6" fill="#fff"/><ellipse cx="9" cy="-4" rx="3.4" ry="4.2" fill="#2b1d14"/><circle cx="10" cy="-6" r="1.4" fill="#fff"/>'
            '<ellipse cx="-2" cy="12" rx="6" ry="4" fill="#2a2a30"/>'
            '<path d="M-8 18q6 5 12 0" fill="none" stroke="#2a2a30" stroke-width="2.4" stroke-linecap="round"/>'
            '<ellipse cx="-22" cy="14" rx="5" ry="3" fill="#f4a3a3" opacity=".7"/>'
            '<ellipse cx="18" cy="14" rx="5" ry="3" fill="#f4a3a3" opacity=".7"/>',
    "ear_box": (-14, -14, 28, 28), "ear_pivot": (14, 20),
    "ear": '<circle cx="0" cy="0" r="11" fill="#2a2a30" stroke="#141418" stroke-width="2.5"/>',
    "tail_box": (-4, -10, 20, 20), "tail_pivot": (4, 10),
    "tail": '<circle cx="6" cy="0" r="7" fill="#fff" stroke="#3a3a40" stroke-width="2.5"/>',
    "eye_ring": True,
}

CHICKEN_HEAD_BOX, CHICKEN_HEAD_PIVOT, CHICKEN_EYE = (-32, -44, 56, 70), (40, 58), (-14, 28)

CHICKEN_PARTS = {
    "body": svg((-46, -38, 96, 78), (50, 40),
                '<g filter="url(#s)"><path d="M-34 4Q-36 -30 0 -32Q30 -32 38 -14L46 -34Q50 -6 40 10Q30 34 -2 34Q-32 32 -34 4Z" '
                'fill="url(#f)" stroke="#b5793a" stroke-width="3.5"/>'
                '<path d="M-22 -20Q-4 -28 14 -24" fill="none" stroke="#fff" stroke-opacity=".6" stroke-width="4" stroke-linecap="round"/></g>',
                grad("f", "#fffaf0", "#f2d49a")),
    "wing": svg((-34, -6, 44, 34), (6, 0),
                '<path d="M4 0Q-20 -4 -30 14Q-10 30 4 20Q8 10 4 0Z" fill="#f7dda8" stroke="#b5793a" stroke-width="3"/>'
                '<path d="M-20 12Q-10 14 -2 10M-14 20Q-6 20 0 16" fill="none" stroke="#b5793a" stroke-width="2" stroke-linecap="round"/>'),
    "head": svg(CHICKEN_HEAD_BOX, CHICKEN_HEAD_PIVOT,
                '<g filter="url(#s)"><path d="M-8 -26Q-10 -40 -2 -38Q2 -46 8 -38Q16 -40 12 -26Z" fill="#e3493b" stroke="#a8302a" stroke-width="2.5"/>'
                '<circle cx="0" cy="-10" r="17" fill="#fffaf0" stroke="#b5793a" stroke-width="3.5"/>'
                '<path d="M-16 -12L-30 -6L-16 -2Z" fill="#f7a11e" stroke="#b5602a" stroke-width="2.5" stroke-linejoin="round"/>'
                '<path d="M-14 0Q-18 10 -10 12Q-6 6 -8 0Z" fill="#e3493b" stroke="#a8302a" stroke-width="2"/>'
                '<ellipse cx="4" cy="0" rx="5" ry="3" fill="#f7a0a0" opacity=".7"/></g>'),
    "leg": svg((-14, -4, 26, 30), (14, 4),
               '<path d="M0 0V18M0 18L-9 25M0 18L7 25M0 18L-2 26" fill="none" stroke="#e08a1e" stroke-width="4" stroke-linecap="round"/>'),
    "tail": svg((-4, -30, 30, 36), (4, 4),
                '<path d="M0 2Q6 -22 22 -26Q16 -10 24 -4Q12 4 0 2Z" fill="#fff2d8" stroke="#b5793a" stroke-width="3"/>'),
}

# ---------------------------------------------------------------- bones and moves

def slot(folder, bone, part, color=None):
    """A slot on `bone` that shows the sprite `part` of `folder`, tinted by `color` when given."""
    out = {"name": bone, "bone": bone, "attachment": part}
    if color:
        out["color"] = color
    out["attachments"] = {part: {"sprite": f"{folder}/{part}"}}
    return out


def eye_slot(folder, at):
    """The eye on the head, open or shut, at `at` from the head's bone."""
    place = lambda part: {"sprite": f"{folder}/{part}", "x": at[0], "y": at[1]}
    return {"name": "eye", "bone": "head", "attachment": "open",
            "attachments": {"open": place("eye_open"), "shut": place("eye_shut")}}


def write_skeleton(folder, skeleton):
    with open(f"{SKELETONS}/{folder}.json", "w") as out:
        json.dump(skeleton, out, indent=1)


def quadruped_skeleton(folder, look, rig):
    bw, bh = look["body"]
    lw, lh = look["leg"]
    hx, hy = rig["head"]
    bones = [
        {"name": "root"},
        {"name": "leg_br", "parent": "root", "x": bw * 0.3 + 4, "y": lh + 2},
        {"name": "leg_fr", "parent": "root", "x": -bw * 0.3 + 4, "y": lh + 2},
        {"name": "body", "parent": "root", "y": lh + bh / 2 - 8},
        {"name": "tail", "parent": "body", "x": bw / 2 - 4, "y": rig.get("tail_y", bh * 0.15)},
        {"name": "leg_bl", "parent": "root", "x": bw * 0.3 - 4, "y": lh},
        {"name": "leg_fl", "parent": "root", "x": -bw * 0.3 - 4, "y": lh},
        {"name": "head", "parent": "body", "x": hx, "y": hy},
        {"name": "ear", "parent": "head", "x": rig["ear"][0], "y": rig["ear"][1]},
    ]
    far_side = "c8c2bcff"
    slots = [
        slot(folder, "leg_br", "leg", far_side),
        slot(folder, "leg_fr", "leg", far_side),
        slot(folder, "tail", "tail"),
        slot(folder, "body", "body"),
        slot(folder, "leg_bl", "leg"),
        slot(folder, "leg_fl", "leg"),
        slot(folder, "ear", "ear"),
        slot(folder, "head", "head"),
        eye_slot(folder, rig["eye"]),
    ]
    return {"bones": bones, "slots": slots}


def chicken_skeleton():
    folder = "farm_chicken"
    bones = [
        {"name": "root"},
        {"name": "leg_back", "parent": "root", "x": 10, "y": 24},
        {"name": "body", "parent": "root", "y": 56},
        {"name": "tail", "parent": "body", "x": 36, "y": 6},
        {"name": "leg_front", "parent": "root", "x": -8, "y": 24},
        {"name": "wing", "parent": "body", "x": 12, "y": 0},
        {"name": "head", "parent": "body", "x": -22, "y": 20},
    ]
    slots = [
        slot(folder, "leg_back", "leg", "d8d0c8ff"),
        slot(folder, "tail", "tail"),
        slot(folder, "body", "body"),
        slot(folder, "leg_front", "leg"),
        slot(folder, "wing", "wing"),
        slot(folder, "head", "head"),
        eye_slot(folder, CHICKEN_EYE),
    ]
    return {"bones": bones, "slots": slots}


def keys(period, values, name="angle"):
    """Evenly spaced keys over one period; the last equals the first so that it loops."""
    count = len(values)
    times = [round(period * i / count, 3) for i in range(count + 1)]
    return keys_at(times, values + [values[0]], name)


def blink(period):
    return {"eye": {"attachment": [{"time": round(period * 0.8, 3), "name": "shut"},
                                   {"time": round(period * 0.88, 3), "name": "open"},
                                   {"time": period, "name": "open"}]}}


def ramp(period, start, end, name="angle"):
    """Two keys: from `start` at 0 to `end` at `period`, once."""
    return keys_at([0, period], [start, end], name)


def keys_at(times, values, name="angle"):
    return [{"time": t, name: v} if name == "angle" else {"time": t, "x": v[0], "y": v[1]}
            for t, v in zip(times, values)]


def anim(bones, period, blinks=True):
    out = {"bones": bones}
    if blinks:
        out["slots"] = blink(period)
    return out


def walk(period=0.6, swing=22, bob=4, head=4, tail=10, legs=("leg_fl", "leg_br", "leg_fr", "leg_bl"), head_down=0):
    a, b, c, d = legs
    bones = {
        a: {"rotate": keys(period, [swing, -swing])},
        b: {"rotate": keys(period, [swing * 0.8, -swing * 0.8])},
        c: {"rotate": keys(period, [-swing, swing])},
        d: {"rotate": keys(period, [-swing * 0.8, swing * 0.8])},
        "body": {"translate": keys(period, [(0, 0), (0, bob), (0, 0), (0, bob)], "xy")},
        "head": {"rotate": keys(period, [head_down, head_down + head, head_down, head_down + head])},
        "tail": {"rotate": keys(period, [tail, -tail])},
    }
    return anim(bones, period, blinks=False)


def stand(period=2.0, breathe=0.03, head=-4, tail=8):
    return anim({
        "body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": period / 2, "x": 1 + breathe / 2, "y": 1 + breathe},
                           {"time": period, "x": 1, "y": 1}]},
        "head": {"rotate": keys(period, [0, head, 0, -head / 2])},
        "tail": {"rotate": keys(period, [tail, -tail, tail, -tail])},
        "ear": {"rotate": keys(period, [0, 0, 12, 0])},
    }, period)


def eat(period=0.8, down=32, chew=6):
    return anim({
        "head": {"rotate": keys(period, [down, down + chew, down, down + chew]),
                 "translate": keys(period, [(-2, -8), (-2, -10), (-2, -8), (-2, -10)], "xy")},
        "tail": {"rotate": keys(period, [6, -6])},
        "ear": {"rotate": keys(period, [-8, 0])},
    }, period, blinks=False)


def hungry(period=1.2, droop=-18, shake=8, stamp=("leg_fl", 18)):
    leg, lift = stamp
    return anim({
        "head": {"rotate": keys(period, [droop, droop + shake, droop - shake, droop])},
        "ear": {"rotate": keys(period, [-30, -24, -30, -36])},
        "body": {"scale": keys(period, [(1, 1), (1.02, 0.97), (1, 1), (1.02, 0.97)], "xy")},
        leg: {"rotate": keys(period, [0, lift, 0, 0])},
        "tail": {"rotate": keys(period, [-20, -24])},
    }, period)


def happy(period=0.5, jump=14):
    return anim({
        "root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": period * 0.4, "x": 0, "y": jump},
                               {"time": period * 0.8, "x": 0, "y": 0}, {"time": period, "x": 0, "y": 0}]},
        "tail": {"rotate": keys(period / 2, [30, -30])},
        "head": {"rotate": keys(period, [-10, -18, -10, -4])},
        "ear": {"rotate": keys(period, [10, -20])},
        "leg_fl": {"rotate": keys(period, [0, -30, 0, 0])},
        "leg_fr": {"rotate": keys(period, [0, -30, 0, 0])},
    }, period, blinks=False)


def look_back(period=2.4):
    return anim({
        "head": {"rotate": keys(period, [0, -30, -30, 0]),
                 "translate": keys(period, [(0, 0), (16, 4), (16, 4), (0, 0)], "xy")},
        "tail": {"rotate": keys(period, [10, -10])},
        "ear": {"rotate": keys(period, [0, 14, 0, 0])},
    }, period)


def sit_down(period=0.8):
    return {"bones": {
        "body": {"rotate": ramp(period, 0, -14), "translate": ramp(period, (0, 0), (6, -14), "xy")},
        "leg_bl": {"rotate": ramp(period, 0, 70)},
        "leg_br": {"rotate": ramp(period, 0, 70)},
        "head": {"rotate": ramp(period, 0, 10)},
    }}


def sit_sway(period=1.6):
    return anim({
        "body": {"rotate": keys(period, [-14, -10, -14, -18]),
                 "translate": keys(period, [(6, -14), (6, -14)], "xy")},
        "leg_bl": {"rotate": keys(period, [70, 70])},
        "leg_br": {"rotate": keys(period, [70, 70])},
        "leg_fl": {"rotate": keys(period, [0, -40, 0, 0])},
        "head": {"rotate": keys(period, [10, 18, 10, 2])},
        "ear": {"rotate": keys(period, [0, 10])},
    }, period)


def chicken_animations():
    walk_ = walk(0.5, swing=28, bob=3, head=-10, tail=6, legs=("leg_front", "leg_back", "leg_front", "leg_back"))
    walk_["bones"]["leg_front"] = {"rotate": keys(0.5, [28, -28])}
    walk_["bones"]["leg_back"] = {"rotate": keys(0.5, [-28, 28])}
    walk_["bones"]["wing"] = {"rotate": keys(0.5, [0, 6])}
    flap = lambda period: {"rotate": keys(period, [0, -50, 0, -50])}
    return {
        "chicken_walk": walk_,
        "chicken_stand": anim({"head": {"rotate": keys(1.6, [0, -8, 0, 6])},
                               "tail": {"rotate": keys(1.6, [0, 8])},
                               "body": {"scale": keys(1.6, [(1, 1), (1.02, 1.04)], "xy")}}, 1.6),
        "chicken_fly": {"bones": {"wing": flap(0.4),
                                  "root": {"translate": ramp(0.4, (0, 0), (0, 36), "xy")},
                                  "leg_front": {"rotate": ramp(0.4, 0, 40)},
                                  "leg_back": {"rotate": ramp(0.4, 0, 40)}}},
        "chicken_fly2": {"bones": {"wing": flap(0.5),
                                   "root": {"translate": ramp(0.5, (0, 36), (0, 0), "xy")},
                                   "leg_front": {"rotate": ramp(0.5, 40, 0)},
                                   "leg_back": {"rotate": ramp(0.5, 40, 0)}}},
        "chicken_hangry": {"bones": {"head": {"rotate": ramp(0.3, 0, -20)},
                                     "wing": {"rotate": keys_at([0, 0.15, 0.3], [0, -40, 0])}}},
        "chicken_hangry2": anim({"head": {"rotate": keys(0.8, [-20, -12, -20, -28])},
                                 "wing": {"rotate": keys(0.8, [0, -30, 0, 0])},
                                 "leg_front": {"rotate": keys(0.8, [0, 0, -20, 0])}}, 0.8),
        "chicken_set_up": {"bones": {"head": {"rotate": ramp(0.3, 0, 40),
                                              "translate": ramp(0.3, (0, 0), (-4, -14), "xy")}}},
        "chicken_eat": anim({"head": {"rotate": keys(0.4, [40, 55]),
                                      "translate": keys(0.4, [(-4, -14), (-6, -20)], "xy")},
                             "tail": {"rotate": keys(0.4, [0, 8])}}, 0.4, blinks=False),
    }


KINDS = {
    "sheep": (SHEEP, {"head": (-50, 8), "ear": (-4, 14), "eye": (-26, 8)},
              {"sheepWalk": walk(0.6, 20, 3), "sheepStand": stand(), "sheepHangry": hungry(), "sheepStandEat": eat()}),
    "cow": (COW, {"head": (-62, 14), "ear": (-2, 20), "eye": (-28, 14), "tail_y": 24},
            {"cowsWalk": walk(0.8, 16, 3, tail=14), "cowsStand": stand(2.4), "cowsHangry": hungry(1.4, stamp=("leg_fr", 16)),
             "cowsStandEat": eat(1.0)}),
    "dog": (DOG, {"head": (-44, 20), "ear": (-6, 26), "eye": (-18, 16)},
            {"dog_walk3": walk(0.4, 26, 4, tail=24), "dog_happy": happy(), "dog_hungry": hungry(1.0, -24, 10),
             "dog_eat": eat(0.5, 36, 8)}),
    "horse": (HORSE, {"head": (-58, 26), "ear": (-18, 54), "eye": (-28, 36), "tail_y": 20},
              {"horse_walk": walk(0.7, 20, 4, tail=12), "horse_stand": stand(2.2), "horse_hungry": hungry(1.3, -14, 6),
               "horse_eat": eat(0.9, 30, 6)}),
    "alpaca": (ALPACA, {"head": (-42, 16), "ear": (-12, 104), "eye": (-22, 90)},
               {"alpaca_walk_eat": walk(0.7, 18, 3, head_down=28), "alpaca_walk": walk(0.6, 20, 3),
                "alpaca_come_back": look_back(), "alpaca_eat": eat(0.8, 34, 6)}),
    "panda": (PANDA, {"head": (-46, 22), "ear": (-38, 30), "eye": (-28, 12)},
              {"panda_walk": walk(0.8, 16, 5, tail=4), "panda_hungry1": sit_down(), "panda_hungry2": sit_sway(),
               "panda_hungry3": eat(0.9, 20, 8)}),
}


def panda_second_ear(skeleton):
    skeleton["bones"].append({"name": "ear2", "parent": "head", "x": 4, "y": 32})
    skeleton["slots"].insert(7, {"name": "ear2", "bone": "ear2", "attachment": "ear",
                                 "attachments": {"ear": {"sprite": "farm_panda/ear"}}})


GREY = ('<filter id="grey"><feColorMatrix type="saturate" values="0"/><feComponentTransfer>'
        '<feFuncR type="linear" slope=".8" intercept=".12"/><feFuncG type="linear" slope=".8" intercept=".12"/>'
        '<feFuncB type="linear" slope=".8" intercept=".12"/></feComponentTransfer></filter>')
SHOP_ORDER = ["chicken", "sheep", "dog", "cow", "horse", "alpaca", "panda"]


def portraits():
    """The shop's picture of each kind: its head with an open eye, and the same greyed while locked."""
    heads = {"chicken": (CHICKEN_HEAD_BOX, CHICKEN_HEAD_PIVOT, CHICKEN_EYE)}
    for kind, (look, rig, _) in KINDS.items():
        heads[kind] = (look["head_box"], look["head_pivot"], rig["eye"])
    for index, kind in enumerate(SHOP_ORDER):
        (x, y, w, h), (px, py), (ex, ey) = heads[kind]
        scale = 80 / max(w, h)
        eye_x, eye_y = x + px + ex, y + py - ey
        inner = (f'<g transform="scale({scale:.3f}) translate({-(x + w / 2):.1f} {-(y + h / 2):.1f})">'
                 f'<include file="../farm_{kind}/head.svg"/>'
                 f'<g transform="translate({eye_x:.1f} {eye_y:.1f})"><include file="../farm_{kind}/eye_open.svg"/></g></g>')
        for locked in (False, True):
            body = f'<g filter="url(#grey)" opacity=".75">{inner}</g>' if locked else inner
            name = f"portrait_{index}" + ("_locked" if locked else "")
            write("farm", name, f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-46 -46 92 92"><defs>{GREY}</defs>{body}</svg>\n')


def main():
    os.makedirs(SKELETONS, exist_ok=True)
    for name, text in CHICKEN_PARTS.items():
        write("farm_chicken", name, text)
    eyes("farm_chicken")
    chicken = chicken_skeleton()
    chicken["animations"] = chicken_animations()
    write_skeleton("farm_chicken", chicken)

    for kind, (look, rig, animations) in KINDS.items():
        folder = f"farm_{kind}"
        quadruped_parts(folder, look)
        skeleton = quadruped_skeleton(folder, look, rig)
        if kind == "panda":
            panda_second_ear(skeleton)
        skeleton["animations"] = animations
        write_skeleton(folder, skeleton)
    portraits()


if __name__ == "__main__":
    main()
