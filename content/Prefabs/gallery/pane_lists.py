"""The gallery's sheet of retained lists, whose rows are too many to write out."""
from bake import write_yaml


def button(text, size, style):
    return {"type": "PaneButton", "size": size, "style": style, "text": text, "onClick": "Report"}


def scroll_view(rect, layout, **settings):
    return {"type": "PaneScrollView", "rect": rect, **settings, "children": {"layout": {"rect": [0, 0, *rect[2:]], **layout}}}


grid = {"type": "PaneGrid", "columns": 3, "cell": [196, 104],
        "children": [button(f"Cell {n}", [184, 92], "plain") for n in range(1, 31)]}
table = {"type": "PaneTable", "columns": 0, "padding": [6, 6],
         "children": [button(name, [60 + 14 * len(name), 76], "button") for name in
                      ("Keep", "Watchtower", "Farm", "Hall of Knights", "Academy", "Quarry")]}

write_yaml("Prefabs/gallery/PaneLists.yaml", {
    "template": "Prefabs/gallery/PaneSheet",
    "children": {
        "title": {"text": "Retained lists"},
        "frame": {"type": "PaneWidget", "rect": [14, 88, 612, 664], "style": "inset"},
        "cells": scroll_view([22, 94, 588, 652], grid, scrollBar="@bar"),
        "bar": {"type": "PaneScrollBar", "rect": [613, 96, 6, 648], "fillStyle": "scrollBar"},
        "strip": scroll_view([14, 780, 612, 88], table, movement="Horizontal"),
    }})
