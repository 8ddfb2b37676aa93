"""The asset build: Assets/ in, the files that the game loads out."""
