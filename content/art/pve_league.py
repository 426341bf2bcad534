"""The stripes of the campaign league's rows: a pale one every other row, and the player's own in warm orange."""
from bake import svg

svg("Textures/UI/PVE/Pve_White", 48, 48,
    '<rect x="1" y="1" width="46" height="46" rx="8" fill="#fff8e6" fill-opacity="0.75"/>', border=12)
svg("Textures/UI/PVE/Pve_Orange", 48, 48,
    '<rect x="1" y="1" width="46" height="46" rx="8" fill="#e88a2e" stroke="#8a4a12" stroke-width="2"/>', border=12)
