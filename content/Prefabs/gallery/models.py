"""The models of the gallery's world."""
from lowpoly import Model

STONE, SLATE = "#d8d0c0", "#3a6fb5"

tower = Model().cylinder((0, 0, 0), .4, 1.8, STONE).cone((0, 1.8, 0), .55, 1, SLATE)
pine = Model().cylinder((0, 0, 0), .1, .4, "#7a4820").cone((0, .3, 0), .55, .9, "#2f7a3a").cone((0, .8, 0), .4, .8,
                                                                                                "#3f9446")
keep = Model().disc((0, .02, 0), 3.4, "#86b34e", sides=12).box((0, 0, 0), (2, 1.2, 2), STONE).roof((0, 1.2, 0),
                                                                                                   (2, .8, 1.6),
                                                                                                   "#b9482f")
for x in (-1, 1):
    keep.add(pine, (2.4 * x, 0, -.5 * x))
    for z in (-1, 1):
        keep.add(tower, (x, 0, z))
keep.lathe((.4, 0, -2.4), [(.5, 0), (.45, .3), (.2, .5)], "#9a958a", sides=6, roughness=.2)
keep.save("Meshes/gallery_keep")
