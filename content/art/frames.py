"""Grounds, bars and frames: the wood, parchment and gold that screens are laid out on."""
from _kit import BRASS, FACES, OUTLINE, inset, picture
from bake import svg
from shapes import circle, ellipse, gradient, group, palette, path, polygon, rect, star_points, tag

WIDTH, HEIGHT = 640, 960


def timber(width, height):
    return rect(0, 0, width, height, 0, "url(#timber)") + rect(0, 0, width, height, 0, "#000", filter="url(#grain)",
                                                               opacity=.6)


def gold_edge(width, y):
    return rect(0, y, width, 5, 0, OUTLINE) + rect(0, y + 1, width, 3, 0, palette("gold"))


def diamond(x, y, radius):
    return polygon(star_points(x, y, radius, radius, 2), palette("gold"), stroke=OUTLINE, stroke_width=1)


def grounds():
    edge = tag("radialGradient", tag("stop", offset=.55, stop_color="#f3e6c4") +
               tag("stop", offset=1, stop_color="#e0c994"),
               id="sheet", r=.78)
    svg("Textures/UI/background/ui_paper_bottom", WIDTH, HEIGHT,
        edge + rect(0, 0, WIDTH, HEIGHT, 0, "url(#sheet)") + rect(0, 0, WIDTH, HEIGHT, 0, "#000", filter="url(#mottle)",
                                                                  opacity=.65),
        scale=1)
    seams = [rect(0, y, WIDTH, 2, 0, "#1a0e05", opacity=.7) + rect(0, y + 2, WIDTH, 1, 0, "#8a6030", opacity=.3)
             for y in range(119, HEIGHT - 1, 120)]
    svg("Textures/UI/background/ui_bg_wood", WIDTH, HEIGHT, timber(WIDTH, HEIGHT) + "".join(seams), scale=1)


def bars():
    width = 500  # stretched along the grain, where it does not show
    picture("title_bar", width, 88, timber(width, 88), gold_edge(width, 83), border=(0, 0, 0, 6))
    picture("bottom_bar", width, 88, timber(width, 88), gold_edge(width, 0), border=(0, 6, 0, 0))
    picture("second_bar", width, 64, timber(width, 64), rect(0, 0, width, 64, 0, "#000", opacity=.25),
            gold_edge(width, 59),
            border=(0, 0, 0, 6))
    picture("gold_edge", 64, 5, gold_edge(64, 0))
    picture("rule", 256, 4, gradient("fade", "#b08d4f00", *["#b08d4f"] * 8, "#b08d4f00", across=True),
            rect(0, 1.25, 256, 1.5, 0, "url(#fade)"))
    tail = polygon([(2, 14), (40, 14), (40, 60), (2, 60), (14, 37)], "#7a1c16", stroke=OUTLINE, stroke_width=1.5)
    picture("ribbon", 160, 62, gradient("face", *FACES["red"]), tail, group(tail, transform="matrix(-1 0 0 1 160 0)"),
            rect(26, 2, 108, 50, 3, "url(#face)", stroke=OUTLINE, stroke_width=1.5),
            rect(27, 6, 106, 1.5, 0, "#f4c95d"),
            rect(27, 46.5, 106, 1.5, 0, "#f4c95d"), border=(46, 0, 46, 0))


def dialog_rim(size):
    corners = [diamond(x, y, 9) for x in (11, size - 11) for y in (11, size - 11)]
    return "".join([inset(size, size, 7, 20, stroke=OUTLINE, stroke_width=14),
                    inset(size, size, 7, 20, stroke="#553619", stroke_width=9),
                    inset(size, size, 2.2, 20, stroke="#d9ac4e", stroke_width=2),
                    inset(size, size, 12, 20, stroke="#d9ac4e", stroke_width=2), *corners])


def frames():
    size = 400
    paper = [inset(size, size, 8, 20, "#f3e6c4"), inset(size, size, 8, 20, "#000", filter="url(#mottle)", opacity=.6),
             inset(size, size, 12, 20, stroke="#a87c3a", stroke_width=12, opacity=.5, filter="url(#blur)")]
    svg("Textures/UI/background/frame_dialog", size, size, "".join(paper) + dialog_rim(size), border=40, sheet="dialog")
    picture("frame_dialog_rim", 96, 96, dialog_rim(96), border=32)
    panels = {  # fill, rim, width of the rim
        "frame_card": ("#fbf4e0e8", "#b8975a", 2),
        "frame_card_selected": ("#fffae6", "#e0a023", 3.5),
        "frame_inset": ("#8a62302b", "#8a623055", 1.5),
        "frame_dark": ("#1b1109d9", "#a87c30", 2),
        "frame_dark_solid": ("#1b1109", "#a87c30", 2),
        "frame_dark_selected": ("#2b1a0dee", "#e6bb58", 3.5),
        "frame_toast": ("#2b1a0d", "#e6bb58", 2.5),
    }
    for name, (fill, rim, width) in panels.items():
        picture(name, 56, 56, inset(56, 56, width / 2, 14, fill, stroke=rim, stroke_width=width), border=16)
    picture("frame_pill", 72, 48, inset(72, 48, 0, 24, BRASS), inset(72, 48, 2, 24, "#1b1109"), border=(24, 23, 24, 23))
    # The bar under a chosen tab: white, so that the tint of the tab bar gives it its colour.
    picture("tab_marker", 24, 8, inset(24, 8, 0, 4, "#ffffff"), border=(4, 0, 4, 0))
    rim = inset(96, 96, 2.2, 15, stroke=OUTLINE, stroke_width=4.4) + inset(96, 96, 2.4, 15, stroke=BRASS,
                                                                           stroke_width=2.8)
    picture("frame_slot", 96, 96, inset(96, 96, 2, 15, "url(#backing-blue)"), rim, border=16)
    picture("frame_slot_rim", 96, 96, rim, border=16)
    picture("frame_portrait", 96, 96, circle(48, 48, 46, "url(#backing-blue)", stroke=OUTLINE, stroke_width=4),
            circle(48, 48, 45.5, stroke=palette("gold"), stroke_width=3))


def badges():
    picture("badge_red", 36, 32, gradient("face", *FACES["red"]), inset(36, 32, 0, 16, "#fff6dc"),
            inset(36, 32, 2, 16, "url(#face)"), border=(16, 15, 16, 15))
    picture("red_dot", 24, 24, gradient("face", *FACES["red"]),
            circle(12, 12, 10.5, "url(#face)", stroke="#fff6dc", stroke_width=2))
    outline = "M3 3H33V24Q33 35 18 42Q3 35 3 24Z"
    for color in ("blue", "red", "green", "orange"):
        picture(f"shield_{color}", 36, 45, gradient("face", *FACES[color]),
                path(outline, stroke=OUTLINE, stroke_width=4.5),
                path(outline, "url(#face)", stroke="#f4d97d", stroke_width=2))


def lights():
    picture("white", 32, 32, rect(0, 0, 32, 32, 0, "#fff"))
    picture("transparent", 32, 32)
    picture("square_black", 32, 32, rect(0, 0, 32, 32, 0, "#000", opacity=.6))
    picture("glow", 64, 64, circle(32, 32, 32, "url(#halo)"))
    picture("sparkle", 64, 64, circle(32, 32, 20, "url(#halo)"), polygon(star_points(32, 32, 31, 5, 4), "#fff"))
    picture("streak", 64, 64, ellipse(32, 32, 14, 44, "url(#halo)", transform="rotate(20 32 32)", opacity=.8))
    fade = tag("radialGradient", tag("stop", stop_color="#fff3c0") +
               tag("stop", offset=.4, stop_color="#f4c040", stop_opacity=.7) +
               tag("stop", offset=1, stop_color="#f4c040", stop_opacity=0), id="fade", gradientUnits="userSpaceOnUse",
               cx=80, cy=80, r=80)
    rays = [polygon([(80, 80), (70, 0), (90, 0)], "url(#fade)",
                    transform=f"rotate({angle} 80 80)") for angle in range(0, 360, 30)]
    picture("light_box", 160, 160, fade, circle(80, 80, 80, "url(#fade)", opacity=.55), *rays)


grounds()
bars()
frames()
badges()
lights()
