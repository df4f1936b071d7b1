#!/usr/bin/env python3
"""Writes the Debian package's changelog and copyright file.

  debiandocs.py changelog --package P --version V --maintainer M --output FILE CHANGELOG.md
  debiandocs.py copyright --header HEADER --output FILE THIRD-PARTY-NOTICES.md

CHANGELOG.md holds one section per release, newest first:

  ## 1.0.0 (2026-12-13)
  ### A group of changes        (optional)
  - A change, on one line or continued on lines indented by two spaces.

and may start with an "## Unreleased" section, which no package carries.
The newest dated section must be the version being packaged.

The copyright file is the header followed by the notices, each notice
section whose licence text Debian ships in /usr/share/common-licenses
replaced by a reference to that file.
"""

import argparse
import datetime
import re
import sys
import textwrap

RELEASE_HEADING = re.compile(r"^## (\d+(?:\.\d+)*) \((\d{4}-\d{2}-\d{2})\)\s*$")
UNRELEASED_HEADING = re.compile(r"^## Unreleased\s*$")
GROUP_HEADING = re.compile(r"^### (\S.*?)\s*$")
ITEM = re.compile(r"^- (\S.*?)\s*$")
CONTINUATION = re.compile(r"^  (\S.*?)\s*$")

# Licence texts found in /usr/share/common-licenses on every Debian system,
# by the heading their notice section has.
COMMON_LICENSES = [
    (re.compile(r"^Apache License,? Version 2\.0$", re.I), "Apache-2.0"),
    (re.compile(r"^(Creative Commons )?CC0 1\.0( Universal)?$", re.I), "CC0-1.0"),
    (re.compile(r"^Mozilla Public License,? (Version )?2\.0$", re.I), "MPL-2.0"),
    (re.compile(r"^GNU Lesser General Public License,? (Version )?2\.1$", re.I), "LGPL-2.1"),
    (re.compile(r"^GNU Lesser General Public License,? (Version )?3(\.0)?$", re.I), "LGPL-3"),
    (re.compile(r"^GNU General Public License,? (Version )?2(\.0)?$", re.I), "GPL-2"),
    (re.compile(r"^GNU General Public License,? (Version )?3(\.0)?$", re.I), "GPL-3"),
]


class FormatError(Exception):
    pass


def parse_changelog(path):
    """The releases in the file, newest first: (version, date, [(group, [item])])."""
    releases = []
    current = None  # the release being read, None in the preamble or an Unreleased section
    with open(path, encoding="utf-8") as stream:
        lines = stream.read().splitlines()
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        if line.startswith("## "):
            release = RELEASE_HEADING.match(line)
            if release:
                try:
                    date = datetime.date.fromisoformat(release.group(2))
                except ValueError:
                    raise FormatError(f"{where}: {release.group(2)} is no date")
                current = (release.group(1), date, [])
                releases.append(current)
            elif UNRELEASED_HEADING.match(line):
                if releases:
                    raise FormatError(f"{where}: the Unreleased section comes before every release")
            else:
                raise FormatError(f"{where}: a section heading is '## VERSION (YYYY-MM-DD)' or '## Unreleased'")
            continue
        if current is None:
            continue  # the title and introduction, or changes not released yet
        if not line.strip():
            continue
        group = GROUP_HEADING.match(line)
        item = ITEM.match(line)
        continuation = CONTINUATION.match(line)
        groups = current[2]
        if group:
            groups.append((group.group(1), []))
        elif item:
            if not groups:
                groups.append((None, []))
            groups[-1][1].append(item.group(1))
        elif continuation and groups and groups[-1][1]:
            groups[-1][1][-1] += " " + continuation.group(1)
        else:
            raise FormatError(f"{where}: expected a '### ' group heading or a '- ' item")
    for version, date, groups in releases:
        if not any(items for _, items in groups):
            raise FormatError(f"{path}: release {version} lists no change")
    return releases


def wrapped(text, first, rest):
    return textwrap.fill(text, width=79, initial_indent=first, subsequent_indent=rest,
                         break_long_words=False, break_on_hyphens=False)


def debian_changelog(releases, package, maintainer):
    entries = []
    for version, date, groups in releases:
        lines = [f"{package} ({version}) unstable; urgency=medium", ""]
        for group, items in groups:
            if group is None:
                lines += [wrapped(item, "  * ", "    ") for item in items]
            else:
                lines.append(wrapped(group.rstrip(":") + ":", "  * ", "    "))
                lines += [wrapped(item, "    - ", "      ") for item in items]
        stamp = datetime.datetime(date.year, date.month, date.day, tzinfo=datetime.timezone.utc)
        lines += ["", f" -- {maintainer}  {stamp.strftime('%a, %d %b %Y %H:%M:%S +0000')}"]
        entries.append("\n".join(lines) + "\n")
    return "\n".join(entries)


def write_changelog(args):
    releases = parse_changelog(args.changelog)
    if not releases:
        raise FormatError(f"{args.changelog}: no release section ('## {args.version} (YYYY-MM-DD)')")
    newest = releases[0][0]
    if newest != args.version:
        raise FormatError(f"{args.changelog}: the newest release is {newest}, but the project's version is "
                          f"{args.version}; add a section '## {args.version} (YYYY-MM-DD)' for it")
    versions = [version for version, _, _ in releases]
    if len(set(versions)) != len(versions):
        raise FormatError(f"{args.changelog}: a release is listed twice")
    if not re.fullmatch(r"[^<>]+ <[^<>@\s]+@[^<>@\s]+>", args.maintainer):
        raise FormatError(f"the maintainer '{args.maintainer}' is not 'Name <address>'")
    with open(args.output, "w", encoding="utf-8") as stream:
        stream.write(debian_changelog(releases, args.package, args.maintainer))


def common_license(heading):
    for pattern, name in COMMON_LICENSES:
        if pattern.match(heading):
            return name
    return None


def write_copyright(args):
    with open(args.header, encoding="utf-8") as stream:
        header = stream.read().rstrip("\n")
    with open(args.notices, encoding="utf-8") as stream:
        notices = stream.read().splitlines()
    out = []
    skipping = False  # inside a licence text that is replaced by its reference
    fenced = False
    for line in notices:
        if line.startswith("```"):
            fenced = not fenced
        if not fenced and line.startswith("## "):
            name = common_license(line[3:].strip())
            skipping = name is not None
            out.append(line)
            if skipping:
                out += ["", "On Debian systems the complete text of this licence is in",
                        f"/usr/share/common-licenses/{name}."]
            continue
        if not skipping:
            out.append(line)
    if fenced:
        raise FormatError(f"{args.notices}: a code block is not closed")
    with open(args.output, "w", encoding="utf-8") as stream:
        stream.write(header + "\n\n" + "\n".join(out).rstrip("\n") + "\n")


def main():
    parser = argparse.ArgumentParser(description="Writes the Debian package's changelog and copyright file.")
    commands = parser.add_subparsers(dest="command", required=True)
    changelog = commands.add_parser("changelog")
    changelog.add_argument("--package", required=True)
    changelog.add_argument("--version", required=True)
    changelog.add_argument("--maintainer", required=True)
    changelog.add_argument("--output", required=True)
    changelog.add_argument("changelog")
    copyright_ = commands.add_parser("copyright")
    copyright_.add_argument("--header", required=True)
    copyright_.add_argument("--output", required=True)
    copyright_.add_argument("notices")
    args = parser.parse_args()
    try:
        (write_changelog if args.command == "changelog" else write_copyright)(args)
    except (FormatError, OSError) as error:
        print(f"debiandocs: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
