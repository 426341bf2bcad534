"""Vethra, the keeper of a new ruler's keep, as each race knows him: drawn like the rulers about x = 0, from the cap to
below the waist, with the keys of the keep on a chain of office."""
from _rulers import GOLD, INK, LINE, both, eye, strands
from shapes import circle, ellipse, gradient, path, rect


def chain_of_office(width, low):
    """A chain that hangs from the shoulders to a key, whose bit points to the wearer's left."""
    links = "".join(circle(x * width / 60, 262 + (low - 262) * (1 - (x / 60) ** 2), 4.2, GOLD, stroke=INK, stroke_width=1.4)
                    for x in range(-60, 61, 12))
    key = (circle(0, low + 12, 10, stroke=INK, stroke_width=8) + circle(0, low + 12, 10, stroke=GOLD, stroke_width=5) +
           rect(-3.5, low + 20, 7, 46, 2, GOLD, **LINE) +
           rect(3, low + 48, 14, 7, 1.5, GOLD, **LINE) + rect(3, low + 59, 10, 6, 1.5, GOLD, **LINE))
    return links + key


def nose(skin, line):
    return (path("M-7 168Q-9 184-16 193Q-19 205-7 205Q0 211 7 205Q19 205 16 193Q9 184 7 168", skin, stroke=line, stroke_width=1.6) +
            ellipse(-2, 194, 6, 4, "#ffd8b8", opacity=.7))


def dwarf_keeper():
    paints = (gradient("ruddy", "#c9805a", "#f2b88c", "#e09a6c") + gradient("umber", "#7a563a", "#4a2e1a", "#2a180c") +
              gradient("tunic", "#5c8c44", "#2e5226") + gradient("leather", "#a8703c", "#6a4020", "#3e2410") +
              gradient("fur", "#f4ead4", "#cdbb98", "#9c8462"))
    body = (path("M-90 240Q-150 280-146 424H146Q150 280 90 240Z", "url(#tunic)", **LINE) +
            path("M-26 250-34 424H34L26 250Z", "#24441e", **LINE) +
            "".join(circle(0, y, 4, GOLD, stroke=INK, stroke_width=1.2) for y in (360, 390, 418)) +
            both(path("M0 240Q62 226 108 262Q132 284 136 316Q100 296 62 300Q30 294 0 292Z", "url(#fur)", **LINE),
                 strands("#8c7452", "M40 250q10 16 4 30", "M74 256q12 14 10 32", "M104 272q10 12 12 28")) +
            chain_of_office(62, 330))
    head = (both(ellipse(52, 186, 9, 15, "url(#ruddy)", **LINE),
                 path("M42 138Q64 158 60 206L48 210Q50 172 38 150Z", "url(#umber)", **LINE)) +
            path("M-50 130V196Q-48 236 0 240Q48 236 50 196V130Z", "url(#ruddy)", **LINE) +
            both(ellipse(32, 194, 14, 9, "#dc6a4c", opacity=.35), eye(22, 172, "#5c8a3c"),
                 path("M8 158Q24 148 42 156", stroke="#2a180c", stroke_width=6)) +
            # A forked beard, dark and streaked with grey, that leaves the key in sight.
            path("M-52 182Q-70 226-56 262Q-42 296-14 326L0 306 14 326Q42 296 56 262Q70 226 52 182Q44 208 24 206H-24Q-44 208-52 182Z",
                 "url(#umber)", **LINE) +
            both(strands("#b8a898", "M30 228Q36 262 20 300", "M12 240Q16 276 8 304"), strands("#1c1008", "M44 222Q48 250 38 276")) +
            path("M-12 222Q0 218 12 222Q0 234-12 222Z", "#a8504a", stroke="#3e1c10", stroke_width=1.5) +
            both(path("M0 204Q26 196 40 212Q48 226 58 228Q44 240 28 228Q16 216 0 216Z", "#5a3a22", stroke="#1c1008", stroke_width=2)) +
            nose("#eda178", "#8a4628"))
    cap = (path("M-58 148Q-62 80 0 74Q62 80 58 148Q30 134 0 134Q-30 134-58 148Z", "url(#leather)", **LINE) +
           path("M-40 110Q-30 88-8 82", stroke="#e0a868", stroke_width=4, opacity=.6) +
           path("M-59 136Q0 118 59 136V152Q0 136-59 152Z", "#3e2410", **LINE) +
           circle(0, 132, 9, GOLD, **LINE) + circle(0, 132, 3.5, "#3e2410"))
    return paints + body + head + cap


def wizard_keeper():
    paints = (gradient("fair", "#b88468", "#f4cca8", "#e6b48e") + gradient("raven", "#4a4058", "#2a2232", "#161018") +
              gradient("robe", "#2e9484", "#1a5e54", "#0e3834") + gradient("wine", "#b0384a", "#6c1c2c"))
    body = (path("M-40 236Q-104 250-116 310L-128 424H128L116 310Q104 250 40 236Z", "url(#robe)", **LINE) +
            both(strands("#0a2a26", "M86 330Q82 380 92 424", "M60 350V424")) +
            path("M-100 282Q-20 300 60 424H100Q40 310-88 262Z", "url(#wine)", **LINE) +
            both(path("M0 236Q32 232 48 212L64 246Q34 264 0 264Z", "#124a42", **LINE),
                 path("M2 262Q34 260 62 244", stroke="#e6b04a", stroke_width=4)) +
            chain_of_office(66, 318))
    hair = path("M-48 150Q-54 98 0 94Q54 98 48 150L56 238Q44 250 36 230L38 160Q0 140-38 160L-36 230Q-44 250-56 238Z",
                "url(#raven)", **LINE)
    head = (both(ellipse(42, 182, 7, 13, "url(#fair)", **LINE)) +
            path("M-40 136V192Q-36 236 0 242Q36 236 40 192V136Z", "url(#fair)", **LINE) +
            both(eye(18, 176, "#7a5230"), path("M6 161Q20 153 36 160", stroke="#1e1824", stroke_width=5),
                 ellipse(28, 198, 10, 6, "#e08a70", opacity=.3)) +
            nose("#f0c09a", "#9a6444") +
            # A trimmed moustache and a pointed beard, black like his hair.
            both(path("M0 213Q14 208 24 218Q14 218 0 219Z", "#2a2232", stroke="#161018", stroke_width=1.2)) +
            path("M-9 226Q0 230 9 226", stroke="#8a4a3c", stroke_width=2.4) +
            path("M-12 233Q0 238 12 233Q8 254 0 262Q-8 254-12 233Z", "url(#raven)", stroke="#161018", stroke_width=1.4) +
            path("M-42 152Q-34 114 0 112Q34 114 42 152Q24 130-4 138Q-26 132-42 152Z", "url(#raven)", **LINE) +
            strands("#6a5a78", "M-30 134Q-14 120 10 120", "M14 123Q30 127 36 142"))
    return paints + hair + body + head
