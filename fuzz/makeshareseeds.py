#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_sharefiles into fuzz/corpus/: a small theme file and a
small backup as the app writes them (a manifest, the theme or the lists, tiny pictures),
stored and deflated, and a few near misses (a newer major format, a climbing name, a
truncated file). Run it again after changing what the files hold."""
import io
import json
import os
import struct
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
THEME_ID = "6F1C3A52-8E0B-4C1D-9A77-2B5E0D4C9F10"


def png(w, h, rgb):
    """A w x h picture of one colour."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    rows = b"".join(b"\x00" + bytes(rgb) * w for _ in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def manifest(kind, fmt="1.0"):
    return json.dumps({"kind": kind, "format": fmt, "appVersion": "1.0", "created": "2027-01-02T10:00:00Z"})


def theme(image_name):
    return {"id": THEME_ID, "title": "Seed", "iconColor": "FFFFFF", "backgroundColor": "1E3A5F",
            "backgroundImage": True, "imageName": image_name, "isCustomTheme": True, "hasForeground": False,
            "foregroundName": "", "stripeColorHexes": [], "angle": 0, "maskedImage": "", "shadow": False,
            "opacity": 1}


def archive(entries, method=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", method) as z:
        for name, data in entries:
            z.writestr(name, data)
    return out.getvalue()


def theme_entries(fmt="1.0", layer="layer.png"):
    return [("manifest.json", manifest("theme", fmt)), ("theme.json", json.dumps(theme("layer.png"))),
            ("layers/" + layer, png(4, 4, (30, 90, 160))), ("preview.png", png(2, 2, (240, 240, 247)))]


def backup_entries():
    app = {"id": "0B7E2D11-5C3A-4E8F-9D21-7A6C4B3E2F01", "appName": "Mail", "iconName": "envelope.fill",
           "isSystemIcon": True, "isExtraLarge": False}
    return [("manifest.json", manifest("backup")),
            ("Documents/favorites.json", json.dumps([theme("layer.png")])),
            ("Documents/applist.json", json.dumps([app])),
            ("Documents/wallpaperThemes.json", "[]"),
            ("Documents/customLayers/layer.png", png(4, 4, (30, 90, 160))),
            ("Documents/customWallpaper.jpg", png(3, 3, (200, 120, 40))),
            ("defaults.json", json.dumps({"shareAnalytics": False}))]


def main():
    folder = os.path.join(HERE, "corpus", "fuzz_sharefiles")
    os.makedirs(folder, exist_ok=True)
    theme_file = archive(theme_entries())
    seeds = {
        "theme": theme_file,
        "theme-stored": archive(theme_entries(), zipfile.ZIP_STORED),
        "theme-newer-minor": archive(theme_entries("1.7")),
        "theme-newer-major": archive(theme_entries("2.0")),
        "theme-climbing": archive(theme_entries(layer="../layer.png")),
        "theme-truncated": theme_file[: len(theme_file) // 2],
        "backup": archive(backup_entries()),
        "backup-stored": archive(backup_entries(), zipfile.ZIP_STORED),
    }
    for name, data in seeds.items():
        with open(os.path.join(folder, name + ".bin"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
