"""The sixteen provinces of the world map, row by row from the north-west."""

NAMES = ("Frostmere", "Highcairn", "Ravenholt", "Stormreach", "Thornwick", "Eldermoor", "Greyvale", "Ironfell",
         "Willowmarch", "Amberlea", "Kingsmead", "Duskwood", "Saltmarsh", "Sunhollow", "Redcliff", "Farwater")


def sections(race):
    return {"provincenames": {f"p{number}": name for number, name in enumerate(NAMES, 1)}}
