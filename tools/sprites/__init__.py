"""Sprite modules; see tools/make_sprites.py."""
