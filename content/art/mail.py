"""The row grounds of the mail lists: an unread mail glows, the one just opened is marked."""
from bake import svg

svg("Textures/UI/background/Mail_Unread-messages", 48, 48,
    '<rect x="1" y="1" width="46" height="46" rx="8" fill="#f4c95d" fill-opacity="0.28" stroke="#c9962e" '
    'stroke-opacity="0.6" stroke-width="2"/>', border=12)
svg("Textures/UI/background/mail_row_clicked", 48, 48,
    '<rect x="1" y="1" width="46" height="46" rx="8" fill="#235a9e" fill-opacity="0.22" stroke="#235a9e" '
    'stroke-opacity="0.55" stroke-width="2"/>', border=12)
svg("Textures/UI/decoration/mail_divider", 48, 4,
    '<rect x="0" y="1" width="48" height="2" fill="#6f5333" fill-opacity="0.45"/>', border=[8, 0, 8, 0])
