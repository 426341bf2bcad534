"""What the generators of the interface pictures share."""
from bake import svg
from shapes import palette, rect

OUTLINE = "#24150a"
BRASS = palette("brass")
FACES = {  # top, middle, bottom
    "green": ("#86ca52", "#4fa134", "#2c7524"),
    "blue": ("#559bdc", "#326fb2", "#1f4a85"),
    "red": ("#e2705a", "#b93a2b", "#831f19"),
    "orange": ("#f7b84f", "#dd8321", "#a85410"),
    "grey": ("#aaa59c", "#87827a", "#66615a"),
    "tan": ("#ecdcb2", "#dac493", "#c0a56f"),
}


def picture(name, width, height, *layers, border=None):
    """All of these lie on one sheet, so that a screen is drawn in few batches."""
    svg(f"Textures/UI/theme/{name}", width, height, "".join(layers), border=border, sheet="interface")


def inset(width, height, by, radius, fill="none", **attributes):
    """A rounded box that keeps a distance from the edges of the picture."""
    return rect(by, by, width - 2 * by, height - 2 * by, max(radius - by, 0), fill, **attributes)
