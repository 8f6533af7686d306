"""Pictures as RGB bytes: screen grabs, the embedded PNGs (decoded by
ImageMagick), comparisons with masked rectangles, PNG files for the logs."""

import struct
import subprocess
import zlib


class Picture:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    @classmethod
    def from_bgrx(cls, width, height, data):
        rgb = bytearray(width * height * 3)
        rgb[0::3] = data[2::4]
        rgb[1::3] = data[1::4]
        rgb[2::3] = data[0::4]
        return cls(width, height, rgb)

    @classmethod
    def load(cls, path):
        with open(path, "rb") as f:
            header = f.read(24)
        if header[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError(f"{path} is not a PNG")
        width, height = struct.unpack(">II", header[16:24])
        rgb = subprocess.run(["/usr/bin/convert", path, "-alpha", "off", "-depth", "8", "rgb:-"],
                             capture_output=True, check=True).stdout
        if len(rgb) != width * height * 3:
            raise ValueError(f"{path}: {len(rgb)} bytes for {width}x{height}")
        return cls(width, height, rgb)

    def size(self):
        return self.width, self.height

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, width, height):
        width = max(0, min(width, self.width - x))
        height = max(0, min(height, self.height - y))
        rows = [self.rgb[((y + r) * self.width + x) * 3:((y + r) * self.width + x + width) * 3]
                for r in range(height)]
        return Picture(width, height, b"".join(rows))

    def scaled(self, factor):
        """Each pixel as a factor x factor square, as the toolkit draws a
        picture at that scale."""
        if factor == 1:
            return self
        rows = []
        for r in range(self.height):
            row = self.rgb[r * self.width * 3:(r + 1) * self.width * 3]
            wide = b"".join(row[i:i + 3] * factor for i in range(0, len(row), 3))
            rows.extend([wide] * factor)
        return Picture(self.width * factor, self.height * factor, b"".join(rows))

    def masked(self, rects):
        """A copy with the rectangles (x, y, w, h) painted black."""
        rgb = bytearray(self.rgb)
        for x, y, w, h in rects:
            x0, x1 = max(0, x), min(self.width, x + w)
            if x1 <= x0:
                continue
            blank = bytes((x1 - x0) * 3)
            for r in range(max(0, y), min(self.height, y + h)):
                start = (r * self.width + x0) * 3
                rgb[start:start + len(blank)] = blank
        return Picture(self.width, self.height, rgb)

    def differing_pixels(self, other):
        if self.size() != other.size():
            return None
        a, b = self.rgb, other.rgb
        if a == b:
            return 0
        return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])

    def column(self, x):
        return [self.pixel(x, y) for y in range(self.height)]

    def save(self, path):
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        stride = self.width * 3
        raw = b"".join(b"\0" + self.rgb[r * stride:(r + 1) * stride] for r in range(self.height))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 1)))
            f.write(chunk(b"IEND", b""))


def same_picture(a, b, masks=()):
    """True when a and b are alike outside the masks; else a Miss-like text
    of how they differ."""
    if a.size() != b.size():
        return False, f"{a.width}x{a.height} against {b.width}x{b.height}"
    am, bm = a.masked(masks), b.masked(masks)
    differ = am.differing_pixels(bm)
    return differ == 0, f"{differ} pixels differ"
