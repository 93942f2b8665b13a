"""What every family draws with: palette, SVG, panels, glyphs and the prism modeller."""
