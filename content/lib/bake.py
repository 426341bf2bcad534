"""What a generator script needs to hand its output to the bake. Paths are relative to the content folder."""
import json
import os
from pathlib import Path

import yaml

CONTENT = Path(__file__).resolve().parent.parent


def write(path, data):
    """Emits a source file, from text or bytes."""
    file = Path(os.environ["BAKE_OUT"]) / path
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(data if isinstance(data, bytes) else data.encode())


def write_yaml(path, tree):
    write(path, yaml.safe_dump(tree, sort_keys=False, allow_unicode=True, default_flow_style=None, width=1000))


def write_json(path, tree):
    write(path, json.dumps(tree, separators=(",", ":"), ensure_ascii=False))


def read_yaml(path):
    """Reads a source file. Name it in a line "# reads: PATH", so that the script runs again when it changes."""
    return yaml.safe_load((CONTENT / path).read_text())


def svg(path, width, height, body, border=None, sheet=None, scale=None, repeat=False, wide=False, caption=None,
        caption_at=None):
    """Emits a picture. `border` is its nine-slice border: one number, or (left, top, right, bottom). `caption` is the
    key of a string that the game writes over it in the player's language, across its foot or, with `caption_at`
    "middle", in its middle."""
    if isinstance(border, (tuple, list)):
        border = " ".join(map(str, border))
    data = {"border": border, "sheet": sheet, "scale": scale, "repeat": "true" if repeat else None,
            "wide": "true" if wide else None, "caption": caption, "caption-at": caption_at}
    attributes = "".join(f' data-{name}="{value}"' for name, value in data.items() if value)
    write(f"{path}.svg", f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                         f'viewBox="0 0 {width} {height}"{attributes}>{body}</svg>')
