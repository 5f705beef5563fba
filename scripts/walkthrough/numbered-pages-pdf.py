#!/usr/bin/env python3
# Writes a PDF of three A4 pages, each a coloured panel with its number large on it (1 green, 2 blue,
# 3 red), for a road to take as a watermark whose pages tell which one a printed page drew.
# Usage: numbered-pages-pdf.py FILE
import sys
colours = ["0.78 0.9 0.79", "0.73 0.87 0.98", "1 0.8 0.82"]
objects = ["<< /Type /Catalog /Pages 2 0 R >>", None, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
kids = []
for n, colour in enumerate(colours, 1):
    stream = f"{colour} rg 40 40 515 762 re f 0.4 g BT /F1 360 Tf 200 300 Td ({n}) Tj ET".encode()
    objects.append(f"<< /Length {len(stream)} >>\nstream\n{stream.decode()}\nendstream")
    objects.append(f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                   f"/Resources << /Font << /F1 3 0 R >> >> /Contents {len(objects)} 0 R >>")
    kids.append(f"{len(objects)} 0 R")
objects[1] = f"<< /Type /Pages /Kids [{' '.join(kids)}] /Count {len(kids)} >>"
out, offsets = b"%PDF-1.4\n", []
for i, body in enumerate(objects, 1):
    offsets.append(len(out))
    out += f"{i} 0 obj\n{body}\nendobj\n".encode()
xref = len(out)
out += f"xref\n0 {len(objects) + 1}\n0000000000 65535 f \n".encode()
out += "".join(f"{o:010d} 00000 n \n" for o in offsets).encode()
out += f"trailer\n<< /Size {len(objects) + 1} /Root 1 0 R >>\nstartxref\n{xref}\n%%EOF\n".encode()
open(sys.argv[1], "wb").write(out)
