"""Sound modules; see tools/make_sounds.py."""
