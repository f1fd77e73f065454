#!/usr/bin/env python3
"""The README stays true: every command in its code blocks that names one of our programs still
runs, with status 0, from the repository's root as the README says; where a ```text block
follows a command's block directly, the commands print exactly that (a line "..." stands for
any lines); the files they write under docs/ are byte for byte the ones committed; the pandas
recipes print what the README prints; every option the prose names is one a program takes;
and every link and picture resolves.

    readme_commands.py README.md BUILD_DIR KELVOR KELVOR_SIM KELVOR_SWEEP [PANDAS_PYTHON]

The commands run in a scratch copy of the root: docs/ copied, the rest linked, and
build/release standing for BUILD_DIR, so a command that writes into docs/ leaves the
repository alone. A command of kelvor's that opens the windows (on Qt's offscreen platform)
counts as running once it is still up a few seconds later."""
import filecmp
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

# Open MPI's settings, which the sweep's tests run mpirun with too.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "sweep"))
from mpi_environment import mpi_environment  # noqa: E402

README = pathlib.Path(sys.argv[1]).resolve()
BUILD_DIR = pathlib.Path(sys.argv[2]).resolve()
PROGRAMS = {pathlib.Path(path).name: pathlib.Path(path).resolve() for path in sys.argv[3:6]}
PANDAS_PYTHON = sys.argv[6] if len(sys.argv) > 6 else ""
del sys.argv[1:]
ROOT = README.parent
LAUNCHERS = {"mpirun", "mpiexec"}
# A window that is still open after this long has started.
WINDOW_SECONDS = 4
COMMAND_SECONDS = 1800
# Options the README names that belong to other programs, and whose they are.
OTHER_TOOLS_OPTIONS = {
    "--bind-to": "mpirun",
    "--cpus-per-task": "Slurm's sbatch",
    "--short": "scripts/soak",
    "--window": "scripts/soak",
}
# Appended to a command: it fails if any program of its pipeline failed, except one that a
# later program closed the pipe on (SIGPIPE, 141), as `kelvor-sim ... | head` does.
PIPELINE_STATUS = """
__status=("${PIPESTATUS[@]}")
for ((__i = 0; __i < ${#__status[@]}; __i++)); do
    if ((__status[__i] != 0)) && ! ((__status[__i] == 141 && __i < ${#__status[@]} - 1)); then
        exit "${__status[__i]}"
    fi
done"""


class Block:
    def __init__(self, info, lines, line_number, follows_previous):
        self.info = info
        self.lines = lines
        self.line_number = line_number
        self.follows_previous = follows_previous  # only blank lines since the block before


def code_blocks(text):
    blocks, current, since_last = [], None, None
    for number, line in enumerate(text.splitlines(), start=1):
        fence = re.match(r"^(```+)\s*(\S*)", line)
        if current is None:
            if fence:
                current = Block(fence.group(2), [], number, since_last is not None and not since_last.strip())
                current.fence = fence.group(1)
            elif since_last is not None:
                since_last += line
        elif line.strip() == current.fence:
            blocks.append(current)
            current, since_last = None, ""
        else:
            current.lines.append(line)
    return blocks


def logical_commands(lines):
    """The block's shell commands, a continued or quoted line joined to the next."""
    commands, pending = [], ""
    for line in lines:
        pending = f"{pending}\n{line}" if pending else line
        if pending.endswith("\\"):
            continue
        try:
            shlex.split(pending, comments=True)
        except ValueError:  # a quote still open
            continue
        if pending.strip() and not pending.lstrip().startswith("#"):
            commands.append(pending)
        pending = ""
    if pending:
        commands.append(pending)
    return commands


def program_of(command):
    """The program a command starts, past variable settings and an MPI launcher."""
    words = shlex.split(command.replace("\\\n", " "), comments=True)
    while words and re.match(r"^[A-Za-z_][A-Za-z0-9_]*=", words[0]):
        words.pop(0)
    if words and words[0] in LAUNCHERS:
        words.pop(0)
        while words and words[0].startswith("-"):
            option = words.pop(0)
            if option in ("-np", "-n", "--bind-to", "--map-by", "-H", "--host", "--hostfile") and words:
                words.pop(0)
    return words[0] if words else ""


def is_pandas_recipe(command):
    return program_of(command) == "python3" and "import pandas" in command


def matches(expected, actual):
    """Whether the actual lines hold the expected ones, "..." standing for any lines."""
    segments = [[]]
    for line in expected:
        if line.strip() == "...":
            segments.append([])
        else:
            segments[-1].append(line)
    if len(segments) == 1:
        return actual == expected
    first, *middle, last = segments
    if actual[: len(first)] != first:
        return False
    position = len(first)
    for segment in middle:
        found = next((at for at in range(position, len(actual) - len(segment) + 1)
                      if actual[at: at + len(segment)] == segment), None)
        if found is None:
            return False
        position = found + len(segment)
    return len(actual) - len(last) >= position and actual[len(actual) - len(last):] == last


def heading_anchors(path):
    anchors = set()
    in_code = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            in_code = not in_code
        elif not in_code and (heading := re.match(r"^#+\s+(.*?)\s*$", line)):
            slug = re.sub(r"[^\w\- ]", "", heading.group(1).lower()).replace(" ", "-")
            anchors.add(slug)
    return anchors


def without_code_blocks(text):
    return re.sub(r"^```.*?^```", "", text, flags=re.S | re.M)


def prose(text):
    """The README without its code blocks and inline code, where links are links."""
    return re.sub(r"`[^`\n]*`", "", without_code_blocks(text))


def options_named_alone(text):
    """The options that inline code outside the code blocks starts with (`--tank WxH`)."""
    spans = re.findall(r"`([^`\n]+)`", without_code_blocks(text))
    return {match.group(1) for span in spans if (match := re.match(r"^(--[a-z][a-z0-9-]*)", span))}


class Readme(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text = README.read_text(encoding="utf-8")
        cls.blocks = code_blocks(cls.text)

    def scratch_root(self, into):
        for entry in ROOT.iterdir():
            if entry.name in ("docs", "build", ".git"):
                continue
            (into / entry.name).symlink_to(entry)
        shutil.copytree(ROOT / "docs", into / "docs")
        (into / "build").mkdir()
        (into / "build/release").symlink_to(BUILD_DIR)

    def environment(self):
        env = dict(os.environ)
        env["PATH"] = os.pathsep.join([str(path.parent) for path in PROGRAMS.values()] + [env.get("PATH", "")])
        env["QT_QPA_PLATFORM"] = "offscreen"
        env.setdefault("LANG", "C.UTF-8")
        return env

    def run_command(self, command, cwd, env, where):
        if is_pandas_recipe(command):
            self.assertTrue(PANDAS_PYTHON, f"{where}: needs Python with pandas: run scripts/install-deps")
            command = re.sub(r"^\s*python3\b", shlex.quote(PANDAS_PYTHON), command, count=1)
        opens_windows = pathlib.Path(program_of(command)).name == "kelvor" and not re.search(
            r"\s(--help|-h|--help-all|--version|-v)\b", command)
        # Open MPI refuses to start as root without its settings, and CI may run as root.
        if re.search(r"\bmpirun\b", command):
            env = mpi_environment(env)
        process = subprocess.Popen(["bash", "-c", command + PIPELINE_STATUS], cwd=cwd, env=env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                   start_new_session=True)
        try:
            stdout, stderr = process.communicate(timeout=WINDOW_SECONDS if opens_windows else COMMAND_SECONDS)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, 15)
            process.communicate()
            self.assertTrue(opens_windows, f"{where}: {command}\nstill running after {COMMAND_SECONDS} s")
            return ""
        self.assertEqual(process.returncode, 0, f"{where}: {command}\n{stderr}")
        return stdout

    def test_every_command_of_ours_runs_and_prints_what_the_readme_shows(self):
        ran = 0
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            self.scratch_root(scratch)
            env = self.environment()
            for index, block in enumerate(self.blocks):
                if block.info == "text" or (block.lines and block.lines[0].startswith("#!")):
                    continue  # what a command prints, a file's text, or a script to save
                commands = [command for command in logical_commands(block.lines)
                            if pathlib.Path(program_of(command)).name in PROGRAMS or is_pandas_recipe(command)]
                if not commands:
                    continue
                where = f"README.md:{block.line_number}"
                printed = "".join(self.run_command(command, scratch, env, where) for command in commands)
                ran += len(commands)
                following = self.blocks[index + 1] if index + 1 < len(self.blocks) else None
                if following is not None and following.info == "text" and following.follows_previous:
                    expected = [line.rstrip() for line in following.lines]
                    actual = [line.rstrip() for line in printed.replace("\r\n", "\n").splitlines()]
                    self.assertTrue(matches(expected, actual),
                                    f"{where}: printed\n" + "\n".join(actual) +
                                    f"\nbut README.md:{following.line_number} shows\n" + "\n".join(expected))
            changed = [str(path.relative_to(scratch)) for path in sorted((scratch / "docs").rglob("*"))
                       if path.is_file() and not filecmp.cmp(path, ROOT / path.relative_to(scratch), shallow=False)]
            added = [str(path.relative_to(scratch)) for path in sorted((scratch / "docs").rglob("*"))
                     if not (ROOT / path.relative_to(scratch)).exists()]
        self.assertGreater(ran, 0, "no command of ours found in the README's code blocks")
        self.assertEqual(changed, [], "the README's commands no longer write these as committed")
        self.assertEqual(added, [], "the README's commands write these into docs/, which lacks them")

    def test_every_link_and_picture_resolves(self):
        targets = re.findall(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)", prose(self.text))
        self.assertTrue(targets)
        for target in targets:
            if re.match(r"^[a-z]+:", target):
                continue  # another site's page, not checked without a network
            path, _, anchor = target.partition("#")
            resolved = (ROOT / path).resolve() if path else README
            self.assertTrue(resolved.exists(), f"README.md links to {target}, which does not exist")
            if resolved.is_file():
                self.assertGreater(resolved.stat().st_size, 0, target)
            if anchor:
                self.assertIn(anchor, heading_anchors(resolved), f"README.md links to {target}: no such heading")


    def test_every_option_the_prose_names_is_one_a_program_takes(self):
        """An option named on its own in the prose (`--tank WxH`) is one of our programs' --help,
        so that a renamed or removed option does not live on in the README."""
        known = set(OTHER_TOOLS_OPTIONS)
        for program, asking in (("kelvor-sim", "--help"), ("kelvor-sweep", "--help"), ("kelvor", "--help-all")):
            shown = subprocess.run([PROGRAMS[program], asking], capture_output=True, text=True, timeout=60,
                                   env=self.environment())
            self.assertEqual(shown.returncode, 0, shown.stderr)
            known |= set(re.findall(r"(--[a-z][a-z0-9-]*)", shown.stdout))
        named = options_named_alone(self.text)
        self.assertTrue(named)
        self.assertEqual(sorted(named - known), [], "the README names options no program of ours takes")


class Matching(unittest.TestCase):
    def test_an_ellipsis_stands_for_any_lines_and_nothing_else_is_skipped(self):
        cases = [
            (["a", "b"], ["a", "b"], True),
            (["a", "b"], ["a", "b", "c"], False),
            (["a"], ["b"], False),
            (["...", "c", "d"], ["a", "b", "c", "d"], True),
            (["...", "c"], ["c", "d"], False),
            (["a", "...", "d"], ["a", "b", "c", "d"], True),
            (["a", "...", "e"], ["a", "b", "c", "d"], False),
            (["a", "..."], ["a", "b"], True),
        ]
        for expected, actual, holds in cases:
            self.assertEqual(matches(expected, actual), holds, (expected, actual))

    def test_commands_are_found_past_settings_launchers_and_continued_lines(self):
        self.assertEqual(logical_commands(["a \\", "  b", "", "# note", "python3 -c 'x", "y'"]),
                         ["a \\\n  b", "python3 -c 'x\ny'"])
        self.assertEqual(program_of("LANG=de_DE.UTF-8 kelvor"), "kelvor")
        self.assertEqual(program_of("mpirun -np 4 --bind-to none build/release/sweep/kelvor-sweep --runs 1"),
                         "build/release/sweep/kelvor-sweep")
        self.assertEqual(program_of("cmake --build --preset release"), "cmake")


if __name__ == "__main__":
    unittest.main(verbosity=2)
