#!/usr/bin/env python3
"""The installed manual pages against the installed programs: each page renders without a
warning from man (as lintian runs it, and at 80 columns), has its sections, and its OPTIONS
list exactly the options of the program's --help, which the program lays out from its table
of options (kelvor's from Qt's QCommandLineParser): an option the page or the help lacks, or
one the page has that the program does not, fails.

    manual_pages.py BUILD_DIR VERSION
"""
import gzip
import os
import re
import subprocess
import sys
import tempfile
import unittest

from help_text import help_options

BUILD, VERSION = sys.argv.pop(1), sys.argv.pop(1)

# What each page holds besides what help2man makes of --help (NAME, SYNOPSIS, DESCRIPTION,
# OPTIONS): the sections of its data/man/<program>.h2m.
SECTIONS = {
    "kelvor": ["THE TANK'S MENU", "EXIT STATUS", "ENVIRONMENT", "FILES", "SEE ALSO"],
    "kelvor-sim": ["OUTPUT", "RUN FILES", "EXIT STATUS", "EXAMPLES", "SEE ALSO"],
    "kelvor-sweep": ["OUTPUT", "MPI", "EXIT STATUS", "EXAMPLES", "SEE ALSO"],
}


def sections(roff):
    """The page's sections in order, each with its lines."""
    found = []
    for line in roff.splitlines():
        if line.startswith(".SH "):
            found.append((line[4:].strip().strip('"'), []))
        elif found:
            found[-1][1].append(line)
    return found


def plain(roff_text):
    """A line of roff without its font changes and escapes."""
    text = re.sub(r"\\f(?:\[[^]]*\]|\(..|.)", "", roff_text)
    return text.replace("\\-", "-").replace("\\,", "").replace("\\/", "").replace("\\&", "")


def tagged_options(lines):
    """The option names in the tags of a section's tagged paragraphs (.TP, and .IP with a
    tag), the form an option's entry takes."""
    names = set()
    for i, line in enumerate(lines):
        tag = None
        if line.startswith(".TP") and i + 1 < len(lines):
            tag = lines[i + 1]
        elif line.startswith(".IP ") or line.startswith(".HP"):
            tag = line[3:]
        if tag is not None:
            names.update(re.findall(r"(?<![\w-])(--?[A-Za-z][\w-]*)", plain(tag)))
    return names


class ManualPages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.prefix = cls.scratch.name
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix],
                       check=True, stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def page(self, program):
        return os.path.join(self.prefix, "share", "man", "man1", program + ".1.gz")

    def test_they_render_without_warnings(self):
        for program in SECTIONS:
            for command, environment in [
                    # lintian's check (manpage-has-errors-from-man)
                    (["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z"],
                     {"LC_ALL": "C.UTF-8", "MANROFFSEQ": "", "MANWIDTH": "80"}),
                    (["man", "--warnings", "-l"], {"MANWIDTH": "80"})]:
                with self.subTest(program=program, command=command[-1]):
                    result = subprocess.run(command + [self.page(program)], capture_output=True,
                                            text=True, env=dict(os.environ, **environment))
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(result.stderr, "")
                    self.assertTrue(result.stdout)

    def test_each_has_its_sections_name_and_version(self):
        for program, own in SECTIONS.items():
            with self.subTest(program):
                with gzip.open(self.page(program), "rt", encoding="utf-8") as page:
                    roff = page.read()
                self.assertRegex(roff, rf'(?m)^\.TH {program.upper()} "1" "[A-Z][a-z]+ \d{{4}}" '
                                       rf'"Kelvor {re.escape(VERSION)}" "User Commands"$')
                found = sections(roff)
                names = [name for name, _ in found]
                self.assertEqual(names[:4], ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS"])
                for name in own:
                    self.assertIn(name, names)
                self.assertEqual(len(names), len(set(names)), "a section given twice")
                # The whatis entry: "program \- what it does", one line.
                self.assertRegex(found[0][1][0], rf"^{program} \\- \S")
                synopsis = "\n".join(found[1][1])
                self.assertIn(f".B {program}", synopsis)

    def test_options_are_those_of_the_help(self):
        for program in SECTIONS:
            with self.subTest(program):
                in_help = help_options(os.path.join(self.prefix, "bin", program))
                with gzip.open(self.page(program), "rt", encoding="utf-8") as page:
                    options = dict(sections(page.read()))["OPTIONS"]
                in_manual = tagged_options(options)
                self.assertGreater(len(in_help), 2)
                self.assertEqual(in_manual - in_help, set(), "in the manual, not in --help")
                self.assertEqual(in_help - in_manual, set(), "in --help, not in the manual")


if __name__ == "__main__":
    unittest.main()
