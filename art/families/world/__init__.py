"""The islands, their buildings, the world map and the campaign."""
