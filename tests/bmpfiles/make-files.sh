#!/usr/bin/env bash
# Makes the BMP files of this folder once, as ImageMagick's convert writes them, and next to each
# the PNG that convert decodes it to. The test reads only the committed files; it never needs
# ImageMagick. Run by hand (Debian package imagemagick) when a form is added:
#   tests/bmpfiles/make-files.sh
# Three forms that convert does not write are made from its own pixel data with the header
# another tool would give them (hdr below): 16 bpp without masks (5-5-5), 16 and 32 bpp with a
# 40-byte header followed by three mask words.
set -euo pipefail
cd "$(dirname "$0")"
IM=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A 29x9 picture (rows of 29 pixels are padded to 32 in palette files) with a colour in every
# pixel, and a 97x8 one of flat bands whose runs reach past the row end in RLE8.
$IM -size 29x9 xc: -channel R -fx 'i/w' -channel G -fx 'j/h' -channel B -fx '((i*7+j*3)%11)/10' +channel \
    "$tmp/picture.png"
$IM -size 97x8 xc: -fx 'floor(i/5)/19' -colors 20 "$tmp/bands.png"

$IM "$tmp/picture.png" -colors 2 BMP3:pal1.bmp
$IM "$tmp/picture.png" -colors 16 BMP3:pal4.bmp
$IM "$tmp/picture.png" -colors 60 -compress none BMP3:pal8.bmp
$IM "$tmp/picture.png" -colors 60 BMP3:rle8.bmp
$IM "$tmp/bands.png" -type Palette BMP3:rle8_bands.bmp
$IM "$tmp/picture.png" -type TrueColor BMP3:rgb24.bmp
$IM "$tmp/picture.png" -define bmp:subtype=RGB565 BMP:rgb565_v5.bmp
$IM "$tmp/picture.png" -define bmp:subtype=RGB555 BMP:rgb555_v5.bmp
$IM "$tmp/picture.png" -alpha set -channel A -fx '0.25+0.75*(i%2)' +channel BMP:argb32_v5.bmp
$IM "$tmp/picture.png" -alpha set -channel A -fx '0.25+0.75*(j%2)' +channel -define bmp3:alpha=true \
    BMP3:argb32.bmp
$IM "$tmp/picture.png" -colors 2 BMP2:os2_1.bmp
$IM "$tmp/picture.png" -colors 16 BMP2:os2_4.bmp
$IM "$tmp/picture.png" -colors 60 BMP2:os2_8.bmp
$IM "$tmp/picture.png" -type TrueColor BMP2:os2_24.bmp

# hdr SOURCE.bmp TARGET.bmp COMPRESSION MASKS...: SOURCE's pixels (after its 138-byte headers)
# behind a 40-byte header, with the mask words (hex) between header and pixels.
hdr() {
  python3 - "$@" <<'EOF'
import struct, sys
src, dst, comp, masks = sys.argv[1], sys.argv[2], int(sys.argv[3]), [int(m, 16) for m in sys.argv[4:]]
d = open(src, 'rb').read()
off = struct.unpack_from('<I', d, 10)[0]
w, h, planes, bpp = struct.unpack_from('<iiHH', d, 18)
pixels = d[off:]
new_off = 14 + 40 + 4 * len(masks)
info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, bpp, comp, len(pixels), 2835, 2835, 0, 0)
head = b'BM' + struct.pack('<IHHI', new_off + len(pixels), 0, 0, new_off)
open(dst, 'wb').write(head + info + b''.join(struct.pack('<I', m) for m in masks) + pixels)
EOF
}
hdr rgb555_v5.bmp rgb555.bmp 0
hdr rgb565_v5.bmp rgb565_masks.bmp 3 f800 07e0 001f
hdr argb32_v5.bmp xrgb32_masks.bmp 3 ff0000 ff00 ff

for f in *.bmp; do
  $IM "$f" -depth 8 "PNG32:${f%.bmp}.png"
done
