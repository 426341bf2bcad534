"""SVG elements as functions. A keyword is an attribute: stroke_width=2 gives stroke-width="2"."""
import math


def tag(name, content=None, /, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
                   for key, value in attributes.items() if value is not None)
    return f"<{name}{text}/>" if content is None else f"<{name}{text}>{content}</{name}>"


def group(*children, **attributes):
    return tag("g", "".join(children), **attributes)


def rect(x, y, width, height, radius=0, fill="none", **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(data, fill="none", **attributes):
    return tag("path", d=data, fill=fill, stroke_linejoin="round", stroke_linecap="round", **attributes)


def polygon(points, fill="none", **attributes):
    return path("M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z", fill, **attributes)


def star_points(x, y, outer, inner, rays=5):
    radii = [outer, inner] * rays
    return [(x + r * math.sin(math.pi * i / rays), y - r * math.cos(math.pi * i / rays)) for i, r in enumerate(radii)]


def glyph(name, x, y, size, fill, **attributes):
    """A glyph of the icon set, centred on (x, y)."""
    return tag("glyph", name=name, x=x - size / 2, y=y - size / 2, size=size, fill=fill, **attributes)


def lettering(text, x, y, size, fill, outline=None, outline_width=4, **attributes):
    """Text in the game's typeface, centred on x, standing on y."""
    return tag("lettering", text=text, x=x, y=y, size=size, fill=fill, stroke=outline, stroke_width=outline_width,
               stroke_linejoin="round", paint_order="stroke", **attributes)


def gradient(name, *colors, across=False):
    """Defines url(#name): evenly spaced colours, from top to bottom or across."""
    stops = "".join(tag("stop", offset=i / (len(colors) - 1), stop_color=color) for i, color in enumerate(colors))
    return tag("linearGradient", stops, id=name, x2=int(across), y2=int(not across))


def palette(name):
    """One of the shared gradients of art/definitions.svg."""
    return f"url(#palette-{name})"
