#!/usr/bin/env python3
"""The installed bash completion, run as bash runs it: bash-completion loads each program's
script on demand from the prefix's share/bash-completion/completions, and its function, given
the words of a command line as readline splits them, offers what the program takes there.

    bash_completion.py BUILD_DIR
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

from help_text import help_options

BUILD = sys.argv.pop(1)
BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"


def readline_words(line):
    """The words readline hands a completion function: split at blanks, and each run of the
    word-breaking characters = and : a word of its own; a blank at the end starts a new one."""
    words = re.findall(r"[=:]+|[^\s=:]+", line)
    if not words or line[-1].isspace():
        words.append("")
    return words


class Completion(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.prefix = os.path.join(cls.scratch.name, "prefix")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix],
                       check=True, stdout=subprocess.DEVNULL)
        # Files for the options that take one, and a folder, which is offered too.
        cls.files = os.path.join(cls.scratch.name, "files")
        os.makedirs(os.path.join(cls.files, "runs"))
        for name in ("saved.kelvor-run", "chart.svg", "summary.csv", "summary.jsonl", "notes.txt"):
            open(os.path.join(cls.files, name), "w").close()

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def complete(self, line):
        """What the completion offers at the end of line, and whether it asked for no space
        after the word, as bash would run it with bash-completion loading it on demand."""
        words = readline_words(line)
        program = words[0]
        script = f"""
            source {BASH_COMPLETION} || exit 3
            __load_completion {program} || {{ echo "no completion for {program} found" >&2; exit 4; }}
            registered=$(complete -p {program}) || exit 5
            [[ $registered =~ -F\\ ([^ ]+) ]] || {{ echo "not a function: $registered" >&2; exit 6; }}
            # Outside readline compopt has nothing to set; what it is asked is recorded.
            nospace=0
            compopt() {{ [[ $* == *nospace* ]] && nospace=1; return 0; }}
            COMP_WORDS=({" ".join(shlex.quote(w) for w in words)})
            COMP_CWORD={len(words) - 1}
            COMP_LINE={shlex.quote(line)}
            COMP_POINT={len(line)}
            COMPREPLY=()
            "${{BASH_REMATCH[1]}}" {program} {shlex.quote(words[-1])} {shlex.quote(words[-2] if len(words) > 1 else "")}
            echo "nospace=$nospace"
            printf '%s\\n' "${{COMPREPLY[@]}}"
        """
        environment = dict(os.environ, XDG_DATA_DIRS=os.path.join(self.prefix, "share"),
                           XDG_DATA_HOME=os.path.join(self.scratch.name, "home"),
                           PATH=os.path.join(self.prefix, "bin") + os.pathsep + os.environ["PATH"],
                           QT_QPA_PLATFORM="offscreen")
        environment.pop("BASH_COMPLETION_USER_DIR", None)
        result = subprocess.run(["bash", "--norc", "--noprofile"], input=script, text=True,
                                capture_output=True, cwd=self.files, env=environment)
        self.assertEqual(result.returncode, 0, result.stderr)
        first, *offered = result.stdout.splitlines()
        return set(o for o in offered if o), first == "nospace=1"

    def assertOffers(self, line, expected, nospace=False):
        offered, asked_nospace = self.complete(line)
        self.assertEqual(offered, set(expected), line)
        self.assertEqual(asked_nospace, nospace, f"{line}: no space after the word")

    def test_every_option_of_the_help_and_no_other(self):
        for program in ("kelvor-sim", "kelvor-sweep", "kelvor"):
            with self.subTest(program):
                names = help_options(os.path.join(self.prefix, "bin", program))
                self.assertGreater(len(names), 2)
                offered, _ = self.complete(program + " -")
                # kelvor's --help lists -h and -v beside the long names; bash-completion's
                # reader of help texts keeps the long ones.
                if program == "kelvor":
                    names = {name for name in names if name.startswith("--")}
                self.assertEqual(offered, names)

    def test_values(self):
        cases = [
            ("kelvor-sim --fo", ["--food", "--format"]),
            ("kelvor-sim --format ", ["table", "csv", "jsonl"]),
            ("kelvor-sim --format=j", ["jsonl"]),
            ("kelvor-sim --seed ", []),
            ("kelvor-sim --dump=", []),
            ("kelvor-sim --at ", []),  # a cycle first
            ("kelvor-sim --at 12:p", ["plague"]),
            ("kelvor-sim --lineage=", ["best"]),
            ("kelvor-sim --replay ", ["saved.kelvor-run", "runs"]),
            ("kelvor-sim --plot ", ["chart.svg", "runs"]),
            ("kelvor-sim --plot=ch", ["chart.svg"]),
            ("kelvor-sweep --format ", ["csv", "jsonl"]),
            ("kelvor-sweep --until ", ["best=target"]),
            ("kelvor-sweep --until best=", ["target"]),  # readline keeps "best="
            ("kelvor-sweep --summary ", ["summary.csv", "summary.jsonl", "runs"]),
            ("kelvor-sweep --du", []),  # kelvor-sim's, not kelvor-sweep's
        ]
        for line, expected in cases:
            with self.subTest(line):
                self.assertOffers(line, expected)

    def test_the_start_of_a_value_takes_no_space_after_it(self):
        self.assertOffers("kelvor-sim --at 12:", ["target=", "food=", "plague", "tank="], nospace=True)
        self.assertOffers("kelvor-sim --at 3:ta", ["target=", "tank="], nospace=True)
        self.assertOffers("kelvor-sweep --vary ", ["target=", "food=", "tank=", "selection=", "cycles=",
                                                   "mutation=", "birth-energy=", "survivors=", "case=",
                                                   "at:"],
                          nospace=True)
        self.assertOffers("kelvor-sim --case ", ["half", "full", "ignore"])
        self.assertOffers("kelvor-sweep --vary=s", ["selection=", "survivors="], nospace=True)

    def test_a_value_that_may_be_left_out_or_the_next_option(self):
        offered, _ = self.complete("kelvor-sim --lineage ")
        self.assertIn("best", offered)
        self.assertIn("--plot", offered)


if __name__ == "__main__":
    unittest.main()
