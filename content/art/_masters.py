"""The smith who builds for a new ruler and the sage who teaches him, drawn like the rulers about x = 0 from the crown
to below the waist: the smith bald and white-bearded in his apron with a hammer on his shoulder, the sage hooded in
crimson with spectacles and a book."""
from _rulers import GOLD, INK, LINE, both, eye, strands
from shapes import circle, ellipse, gradient, path, rect


def smith():
    paints = (gradient("tan", "#c98a62", "#f0b892", "#dc9a70") + gradient("frost", "#ffffff", "#dcdde4", "#9a9cab") +
              gradient("shirt", "#6c88a8", "#3a5270") + gradient("apron", "#9a6434", "#5e3a1a", "#3a220c") +
              gradient("iron", "#d8dee6", "#8a96a6", "#4a5462"))
    hammer = (path("M118 424 96 196", stroke=INK, stroke_width=13) + path("M118 424 96 196", stroke="#8a5a2c", stroke_width=9) +
              rect(62, 168, 70, 40, 6, "url(#iron)", **LINE, transform="rotate(-6 97 188)"))
    body = (path("M-96 240Q-152 280-148 424H148Q152 280 96 240Z", "url(#shirt)", **LINE) +
            both(path("M96 246Q140 270 146 330L120 336Q110 292 84 280Z", "#4e6a8c", **LINE),
                 strands("#2a3c54", "M110 300q6 16 4 30")) +
            path("M-62 262H62L74 424H-74Z", "url(#apron)", **LINE) +
            both(path("M46 264 70 236", stroke="#3a220c", stroke_width=7)) +
            rect(-30, 340, 60, 34, 4, "#4a2e14", **LINE) +
            "".join(circle(x, 268, 4, GOLD, stroke=INK, stroke_width=1.2) for x in (-48, 48)) +
            ellipse(-30, 300, 16, 8, "#2a2420", opacity=.35) + hammer)
    head = (both(ellipse(54, 182, 10, 16, "url(#tan)", **LINE)) +
            path("M-52 150Q-54 94 0 90Q54 94 52 150V196Q48 236 0 240Q-48 236-52 196Z", "url(#tan)", **LINE) +
            path("M-30 112Q-14 98 12 100", stroke="#fff4e8", stroke_width=6, opacity=.5) +
            both(path("M46 150Q58 160 54 184L44 186Q46 168 40 158Z", "url(#frost)", **LINE),
                 path("M6 158Q24 146 46 156Q30 156 8 166Z", "url(#frost)", stroke="#8a8c9a", stroke_width=1.4),
                 eye(22, 172, "#6a4a2c"), ellipse(34, 196, 13, 8, "#d86a4c", opacity=.35)) +
            # A broad white beard, gathered low in an iron ring.
            path("M-54 184Q-72 240-44 290Q-24 318-12 330H12Q24 318 44 290Q72 240 54 184Q44 208 24 206H-24Q-44 208-54 184Z",
                 "url(#frost)", **LINE) +
            rect(-16, 322, 32, 16, 4, "url(#iron)", **LINE) +
            path("M-10 338Q-14 366 0 380Q14 366 10 338Z", "url(#frost)", **LINE) +
            both(strands("#9a9cab", "M30 230Q36 262 18 300", "M12 238Q16 270 8 314")) +
            path("M-12 222Q0 218 12 222Q0 232-12 222Z", "#a8504a", stroke="#4a2418", stroke_width=1.5) +
            both(path("M0 204Q28 194 44 214Q52 230 64 232Q46 246 28 230Q16 216 0 216Z", "url(#frost)", stroke="#8a8c9a", stroke_width=2)) +
            path("M-7 168Q-9 184-16 193Q-19 205-7 205Q0 211 7 205Q19 205 16 193Q9 184 7 168", "#e8a07a", stroke="#8a4628",
                 stroke_width=1.6) +
            ellipse(-22, 132, 9, 5, "#2a2420", opacity=.25))
    return paints + body + head


def sage():
    paints = (gradient("fair", "#b88468", "#f4cca8", "#e6b48e") + gradient("crimson", "#c04850", "#7c1e2c", "#4a0e18") +
              gradient("pewter", "#b8b0a8", "#8a7e74", "#5a5048") + gradient("vellum", "#fff4dc", "#e8d4a8"))
    book = (rect(-74, 318, 70, 88, 5, "#4a2a18", **LINE, transform="rotate(-12 -39 362)") +
            rect(-68, 324, 58, 76, 3, "url(#vellum)", stroke="#8a6a3c", stroke_width=1.4, transform="rotate(-12 -39 362)") +
            rect(-74, 352, 70, 10, 2, GOLD, **LINE, transform="rotate(-12 -39 362)"))
    hood = path("M-70 250Q-84 150-50 104Q0 56 50 104Q84 150 70 250Q40 236 40 200Q40 128 0 118Q-40 128-40 200Q-40 236-70 250Z",
                "url(#crimson)", **LINE) + path("M-46 240Q-50 132 0 120Q50 132 46 240Z", "#3a0a12")
    body = (path("M-44 236Q-108 250-120 310L-130 424H130L120 310Q108 250 44 236Z", "url(#crimson)", **LINE) +
            both(strands("#3a0a12", "M90 330Q86 380 96 424", "M62 344V424"),
                 path("M0 244Q40 238 62 262L70 300Q34 286 0 288Z", "#5a1420", **LINE)) +
            path("M-8 290 0 424 8 290Z", GOLD, **LINE) + book)
    head = (path("M-40 152Q-40 114 0 112Q40 114 40 152V192Q36 236 0 242Q-36 236-40 192Z", "url(#fair)", **LINE) +
            path("M-26 130Q-10 120 8 122", stroke="#fff4e8", stroke_width=5, opacity=.4) +
            both(eye(17, 174, "#3c6a8c"), path("M6 160Q20 152 36 160", stroke="#8a7e74", stroke_width=5),
                 ellipse(27, 198, 10, 6, "#e08a70", opacity=.3)) +
            # Round spectacles on a thin bridge.
            both(circle(17, 174, 13, stroke="#3a2a1a", stroke_width=3), path("M30 172 40 168", stroke="#3a2a1a", stroke_width=2.5)) +
            path("M-4 172Q0 168 4 172", stroke="#3a2a1a", stroke_width=2.5) +
            path("M-5 178Q-6 192-11 200Q-10 207-5 206Q0 212 5 206Q10 207 11 200Q6 192 5 178", "#f0c09a", stroke="#9a6444",
                 stroke_width=1.4) +
            # A short beard, brown going grey.
            path("M-40 196Q-42 240-20 262Q0 276 20 262Q42 240 40 196Q32 214 16 214H-16Q-32 214-40 196Z", "url(#pewter)", **LINE) +
            both(strands("#d8d0c8", "M24 226Q26 244 14 258", "M8 232Q10 250 4 266")) +
            path("M-10 224Q0 228 10 224", stroke="#6c2c24", stroke_width=2.4) +
            both(path("M0 212Q18 206 28 216Q16 218 0 218Z", "url(#pewter)", stroke="#4a4038", stroke_width=1.2)))
    return paints + hood + body + head
