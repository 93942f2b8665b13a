"""The battlefield, and what flies and bursts on it."""
