"""The bands on which a troop's tier is shown in stars. The rally boss's team reads them from the common icons, the
barracks from the troops' own sheet."""
from bake import write

for folder, suffix, cloth, hem in ((folder, *band) for folder in ("unit_ui", "icons") for band in (
        ("", "#2b1a0c", "#c9973a"), ("_golden", "#7a4a08", "#ffdf80"), ("_diamond", "#34206b", "#aee6ff"))):
    write(f"Atlas/{folder}/level_system_bg{suffix}.svg",
          '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="24" viewBox="0 0 128 24">'
          f'<path d="M2 1h124v10q0 12-13 12h-98q-13 0-13-12z" fill="{cloth}" stroke="{hem}" stroke-width="2"/></svg>')
