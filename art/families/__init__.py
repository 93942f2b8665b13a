"""The art itself. Every module below this folder that has a function `assets` is built."""
