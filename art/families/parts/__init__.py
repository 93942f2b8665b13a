"""Models and drawings that several interface families share."""
