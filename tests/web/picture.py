"""Reading the screenshots a test takes (PNG, RGB or RGBA, 8 bits)."""
import struct
import zlib


def read_png(path, alpha=False):
    """(width, height, rows of (r, g, b) tuples, or (r, g, b, a) with `alpha`
    where the file has it)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    at, idat = 8, b""
    while at < len(data):
        n, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", data[at + 8:at + 18])
            assert depth == 8 and colour in (2, 6), f"{path}: unsupported PNG"
            bpp = 3 if colour == 2 else 4
        if kind == b"IDAT":
            idat += data[at + 8:at + 8 + n]
        at += 12 + n
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        keep = bpp if alpha else 3
        rows.append([tuple(line[x * bpp:x * bpp + keep]) for x in range(w)])
        prev = line
    return w, h, rows


def distinct_colours(picture):
    return len({p for row in picture[2] for p in row[::4]})


def differs_from(shot, reference, samples=60):
    """Mean difference (0-1) between the scene letterboxed in `shot` and the
    1080 x H `reference`, over a grid of samples."""
    sw, sh, srows = shot
    rw, rh, rrows = reference
    scale = min(sw / rw, sh / rh)
    ox, oy = (sw - rw * scale) / 2, (sh - rh * scale) / 2
    total = 0.0
    for j in range(samples):
        for i in range(samples):
            rx, ry = int((i + 0.5) * rw / samples), int((j + 0.5) * rh / samples)
            s = srows[min(sh - 1, int(oy + ry * scale))][min(sw - 1, int(ox + rx * scale))]
            r = rrows[ry][rx]
            total += sum(abs(a - b) for a, b in zip(s, r)) / 765
    return total / (samples * samples)
