"""Artwork of the colour panel `Panels2color` (symbol "ColorPanel")."""


def build(lib):
    pass
