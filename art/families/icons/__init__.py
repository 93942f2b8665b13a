"""The icons that table rows name."""
