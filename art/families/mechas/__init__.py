"""The twenty mechas, one module for each series."""
