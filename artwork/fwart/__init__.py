"""Building blocks of the Facewright artwork generator."""
