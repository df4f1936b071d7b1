#!/usr/bin/env python3
"""Writes a zip archive with entries named exactly as given, for the app
package tests (names like "../x" or "/x" included, which archivers refuse).

  makezip.py OUT.zip NAME=CONTENT... [link:NAME=TARGET]...

A NAME ending in "/" is a folder entry; "link:NAME=TARGET" a symbolic link.
"""

import sys
import zipfile


def main():
    out = sys.argv[1]
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        for entry in sys.argv[2:]:
            name, _, content = entry.partition("=")
            if name.startswith("link:"):
                info = zipfile.ZipInfo(name[len("link:"):])
                info.create_system = 3  # Unix, so the mode below counts
                info.external_attr = (0o120777 << 16)
                archive.writestr(info, content)
            elif name.endswith("/"):
                info = zipfile.ZipInfo(name)
                info.external_attr = (0o40755 << 16) | 0x10
                archive.writestr(info, b"")
            else:
                info = zipfile.ZipInfo(name)
                info.create_system = 3
                info.external_attr = (0o100644 << 16)
                archive.writestr(info, content)


if __name__ == "__main__":
    main()
