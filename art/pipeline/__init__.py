"""Turns what the families describe into files: caching, rendering, packing."""
