"""The package's document writer: CHANGELOG.md becomes a Debian changelog
that dpkg reads back, a changelog it cannot trust stops the build with a
line naming the fault and writes nothing; the copyright file refers to
Debian's copies of common licence texts instead of repeating them."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.environ["KELVANE_PACKAGING_DIR"], "debiandocs.py")
MAINTAINER = "Kelvane maintainers <maintainers@kelvane.invalid>"

RELEASED = """\
    # Changelog

    Intro text that is not a release.

    ## Unreleased
    - Not in any package yet.

    ## 1.1.0 (2026-12-14)
    ### Picture assets
    - A change whose text goes on and on, long enough that the Debian changelog
      has to wrap it over more than one line of at most seventy-nine columns.
    - A short one.

    ### The kelvane command
    - `kelvane --version` shows the release.

    ## 1.0.0 (2026-01-05)
    - The first release.
    """


class DebianDocs(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.output = os.path.join(self.folder.name, "out")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as stream:
            stream.write(textwrap.dedent(text))
        return path

    def changelog(self, text, version="1.1.0", maintainer=MAINTAINER):
        source = self.write("CHANGELOG.md", text)
        return subprocess.run([sys.executable, SCRIPT, "changelog", "--package", "kelvane", "--version", version,
                               "--maintainer", maintainer, "--output", self.output, source],
                              capture_output=True, text=True)

    def parsed(self, field, offset=0):
        result = subprocess.run(["dpkg-parsechangelog", "-l", self.output, "--offset", str(offset), "--count", "1",
                                 "-S", field], capture_output=True, text=True, check=True)
        return result.stdout.strip()

    def test_changelog_reads_back_in_dpkg(self):
        result = self.changelog(RELEASED)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.parsed("Version"), "1.1.0")
        self.assertEqual(self.parsed("Distribution"), "unstable")
        self.assertEqual(self.parsed("Maintainer"), MAINTAINER)
        self.assertEqual(self.parsed("Date"), "Mon, 14 Dec 2026 00:00:00 +0000")
        self.assertEqual(self.parsed("Version", offset=1), "1.0.0")
        self.assertEqual(self.parsed("Date", offset=1), "Mon, 05 Jan 2026 00:00:00 +0000")
        with open(self.output, encoding="utf-8") as stream:
            text = stream.read()
        self.assertNotIn("Not in any package yet", text)
        self.assertIn("  * Picture assets:\n    - A change whose text", text)
        self.assertIn("  * The first release.\n", text)
        entries = [line for line in text.splitlines() if line.startswith("  ")]
        self.assertTrue(all(len(line) <= 79 for line in entries), text)
        self.assertIn("seventy-nine columns.", " ".join(text.split()))

    def test_changelog_refusals(self):
        cases = [
            ("project version not released", RELEASED, "1.2.0", MAINTAINER,
             "the newest release is 1.1.0, but the project's version is 1.2.0"),
            ("no release at all", "# Changelog\n\n## Unreleased\n- Soon.\n", "1.1.0", MAINTAINER,
             "no release section"),
            ("heading of another form", "## Version 1.1.0\n- A change.\n", "1.1.0", MAINTAINER,
             "CHANGELOG.md:1: a section heading is"),
            ("no such date", "## 1.1.0 (2026-02-30)\n- A change.\n", "1.1.0", MAINTAINER, "2026-02-30 is no date"),
            ("Unreleased below a release", "## 1.1.0 (2026-12-14)\n- A.\n\n## Unreleased\n- B.\n", "1.1.0",
             MAINTAINER, "CHANGELOG.md:4: the Unreleased section comes before every release"),
            ("a stray paragraph", "## 1.1.0 (2026-12-14)\nSome prose.\n", "1.1.0", MAINTAINER,
             "CHANGELOG.md:2: expected a '### ' group heading or a '- ' item"),
            ("release without changes", "## 1.1.0 (2026-12-14)\n### Empty\n", "1.1.0", MAINTAINER,
             "release 1.1.0 lists no change"),
            ("release twice", "## 1.1.0 (2026-12-14)\n- A.\n## 1.1.0 (2026-12-01)\n- B.\n", "1.1.0", MAINTAINER,
             "a release is listed twice"),
            ("maintainer without address", RELEASED, "1.1.0", "Kelvane maintainers",
             "the maintainer 'Kelvane maintainers' is not 'Name <address>'"),
        ]
        for tag, text, version, maintainer, message in cases:
            with self.subTest(tag):
                result = self.changelog(text, version, maintainer)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertTrue(result.stderr.startswith("debiandocs: "), result.stderr)
                self.assertFalse(os.path.exists(self.output), "a refused changelog was written")

    def test_copyright_refers_to_common_licenses(self):
        header = self.write("header", "Kelvane\n\nOur own statement.\n")
        notices = self.write("notices.md", """\
            # Third-party notices

            ## A font
            Licensed under the Apache License, Version 2.0 (text below).

            ## qrcode-generator
            ```
            ## not a heading inside a block
            Permission is hereby granted, free of charge
            ```

            ## Apache License, Version 2.0

            ```
                                     Apache License
                               Version 2.0, January 2004
            ## TERMS AND CONDITIONS inside the text
            ```

            ## A later notice
            Kept.
            """)
        result = subprocess.run([sys.executable, SCRIPT, "copyright", "--header", header, "--output", self.output,
                                 notices], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(self.output, encoding="utf-8") as stream:
            text = stream.read()
        self.assertTrue(text.startswith("Kelvane\n\nOur own statement.\n\n# Third-party notices\n"), text)
        self.assertIn("## not a heading inside a block\nPermission is hereby granted", text)
        self.assertIn("## Apache License, Version 2.0\n\nOn Debian systems the complete text of this licence is in\n"
                      "/usr/share/common-licenses/Apache-2.0.\n", text)
        self.assertNotIn("January 2004", text)
        self.assertNotIn("TERMS AND CONDITIONS", text)
        self.assertIn("## A later notice\nKept.\n", text)

    def test_copyright_refuses_an_open_block(self):
        header = self.write("header", "Kelvane\n")
        notices = self.write("notices.md", "# Notices\n\n```\nnever closed\n")
        result = subprocess.run([sys.executable, SCRIPT, "copyright", "--header", header, "--output", self.output,
                                 notices], capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("a code block is not closed", result.stderr)
        self.assertFalse(os.path.exists(self.output))


if __name__ == "__main__":
    unittest.main()
