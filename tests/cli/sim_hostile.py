#!/usr/bin/env python3
"""kelvor-sim under hostile arguments and a hostile environment: it either runs to the end in
bounded memory or refuses cleanly with status 2; it stops at the first failed write with one
line and status 1; a signal leaves whole records behind and ends it as killed; messages and
tables stay printable."""
import csv
import io
import json
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SIM = sys.argv.pop(1)
# AddressSanitizer holds freed memory back for a while (256 MiB by default) and adds its own, so
# under it a process's peak says nothing of the program's own needs.
MEASURES_MEMORY = "ASAN_OPTIONS" not in os.environ


def run(args, timeout=300):
    """The finished run, and the peak resident memory of that one process in KiB (the
    children's maxrss of getrusage would be the largest of every run so far)."""
    process = subprocess.Popen([SIM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    output = {}
    readers = [threading.Thread(target=lambda name=name, pipe=pipe: output.__setitem__(name, pipe.read()))
               for name, pipe in (("stdout", process.stdout), ("stderr", process.stderr))]
    for reader in readers:
        reader.start()
    killer = threading.Timer(timeout, process.kill)
    killer.start()
    try:
        _, status, usage = os.wait4(process.pid, 0)
    finally:
        killer.cancel()
    for reader in readers:
        reader.join()
    process.returncode = os.waitstatus_to_exitcode(status)
    result = subprocess.CompletedProcess(process.args, process.returncode, output["stdout"], output["stderr"])
    return result, usage.ru_maxrss


class Hostile(unittest.TestCase):
    def test_the_longest_target_the_kernel_passes(self):
        # Linux refuses a single argument of 128 KiB or more before the program starts, so this
        # is as long as a target given on the command line can be.
        target = ("Zuppel was wrong. " * 8000)[:131000]
        result, peak = run(["--seed", "4", "--cycles", "60", "--format", "jsonl", "--every", "60", "--target", target])
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual(rows[-1]["cycle"], 60)
        self.assertLessEqual(rows[-1]["best_fitness"], len(target))
        if MEASURES_MEMORY:
            self.assertLess(peak, 200 * 1024, "more than 200 MiB for a long target")

    def test_every_beyond_the_largest_cycles(self):
        result, _ = run(["--cycles", "9223372036854775807", "--every", "9223372036854775808"])
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"--every", result.stderr)
        self.assertEqual(result.stdout, b"")
        result, _ = run(["--seed", "1", "--cycles", "3", "--every", "9223372036854775807", "--format", "csv"])
        self.assertEqual(result.returncode, 0)
        self.assertEqual([line.split(b",")[0] for line in result.stdout.splitlines()[1:]], [b"0", b"3"])

    def test_a_one_pixel_tank(self):
        for tank in ("1x1", "1x100000", "2147483647x2147483647"):
            result, _ = run(["--seed", "2", "--cycles", "300", "--food", "500", "--tank", tank, "--dump"])
            self.assertEqual(result.returncode, 0, (tank, result.stderr))
            self.assertTrue(result.stdout.startswith(b"cycle\tindex"))

    def test_thousands_of_events(self):
        events = []
        for cycle in range(1, 5001):
            events += ["--at", f"{cycle}:food={cycle % 300}", "--at", f"{cycle}:target=Zuppel{cycle % 7}"]
        events += ["--at", "2500:plague", "--at", "4000:tank=50x40", "--at", "9999999:plague"]
        result, peak = run(["--seed", "9", "--cycles", "5000", "--every", "1000", "--format", "jsonl", *events])
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([r["cycle"] for r in rows], [0, 1000, 2000, 3000, 4000, 5000])
        self.assertEqual(rows[-1]["food"], 5000 % 300)
        if MEASURES_MEMORY:
            self.assertLess(peak, 200 * 1024)


FOREVER = ["--seed", "1", "--cycles", "9223372036854775807"]
# Each output, as a run writes it, and how to check that a record is whole.
OUTPUTS = {
    "table": ([], lambda line: len(line.split(None, 6)) == 7 and line.endswith("\n")),
    "csv": (["--format", "csv"], lambda line: line.endswith("\r\n") and len(next(csv.reader([line]))) == 7),
    "jsonl": (["--format", "jsonl"], lambda line: isinstance(json.loads(line)["cycle"], int)),
    "dump": (["--dump"], lambda line: len(line.rstrip("\n").split("\t")) == 13 and line.endswith("\n")),
}


class Ignored(unittest.TestCase):
    """What would have no effect takes effect or says so, in one line, and changes nothing."""

    def test_a_food_text_that_only_looks_like_a_number_is_warned_of(self):
        default = subprocess.run([SIM, "--seed", "3", "--cycles", "40"], capture_output=True, check=True)
        for food in ("1,000", "1e3", "80 ", "2147483648", "0x", "$5g"):
            for args in (["--food", food], ["--at", f"5:food={food}"]):
                with self.subTest(args=args):
                    result = subprocess.run([SIM, "--seed", "3", "--cycles", "40", *args],
                                            capture_output=True, check=True)
                    self.assertEqual(result.stdout, default.stdout, "read as the food edit reads it")
                    line = one_line(result.stderr)
                    self.assertTrue(line.startswith("kelvor-sim: warning: --"), line)
                    self.assertIn(f"'{food}' is not a whole number", line)
                    self.assertTrue(line.endswith("the default food, 80"), line)
        for food in ("120", "$40", " 7", "plenty", ""):
            result = subprocess.run([SIM, "--seed", "3", "--cycles", "4", "--food", food],
                                    capture_output=True, check=True)
            self.assertEqual(result.stderr, b"", food)

    def test_an_event_after_the_last_cycle_is_warned_of(self):
        result = subprocess.run([SIM, "--seed", "3", "--cycles", "40", "--at", "40:plague", "--at", "41:tank=9x9"],
                                capture_output=True, check=True)
        self.assertEqual(one_line(result.stderr), "kelvor-sim: warning: --at '41:tank=9x9' comes after "
                         "the last cycle, 40, and never takes effect")

    def test_every_thins_the_dump(self):
        dump = subprocess.run([SIM, "--seed", "3", "--cycles", "25", "--dump", "--every", "10"],
                              capture_output=True, check=True).stdout.decode().splitlines()
        full = subprocess.run([SIM, "--seed", "3", "--cycles", "25", "--dump"],
                              capture_output=True, check=True).stdout.decode().splitlines()
        self.assertEqual(sorted({int(line.split("\t")[0]) for line in dump[1:]}), [0, 10, 20, 25])
        self.assertEqual(dump[1:], [l for l in full[1:] if int(l.split("\t")[0]) in (0, 10, 20, 25)])


class Started(subprocess.Popen):
    """A process that is killed if a test leaves it running."""

    def __exit__(self, *failure):
        if self.poll() is None:
            self.kill()
        return super().__exit__(*failure)


def one_line(stderr):
    lines = stderr.decode().splitlines()
    return lines[0] if len(lines) == 1 else f"not one line: {stderr!r}"


class FailedWrites(unittest.TestCase):
    def test_a_full_disk_stops_the_run_at_once(self):
        with open("/dev/full", "w") as full:
            for name, (args, _) in OUTPUTS.items():
                result = subprocess.run([SIM, *FOREVER, *args], stdout=full, stderr=subprocess.PIPE, timeout=60)
                self.assertEqual(result.returncode, 1, name)
                self.assertEqual(one_line(result.stderr), "kelvor-sim: cannot write the output: No space left on device", name)
            for args in (["--help"], ["--version"]):
                result = subprocess.run([SIM, *args], stdout=full, stderr=subprocess.PIPE, timeout=60)
                self.assertEqual(result.returncode, 1, args)
                self.assertEqual(one_line(result.stderr), "kelvor-sim: cannot write the output: No space left on device", args)

    def test_a_full_disk_in_a_regular_file_leaves_whole_records(self):
        """A file-size limit stands in for a full disk: the write that crosses it is taken in
        part, and the output is cut back to the last whole record."""
        limit = 300_001
        def limited():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        for name, (args, whole) in OUTPUTS.items():
            with tempfile.TemporaryFile() as out:
                result = subprocess.run([SIM, *FOREVER, "--food", "5000", *args], stdout=out,
                                        stderr=subprocess.PIPE, timeout=60, preexec_fn=limited)
                self.assertEqual(result.returncode, 1, name)
                self.assertEqual(one_line(result.stderr), "kelvor-sim: cannot write the output: File too large")
                out.seek(0)
                text = out.read().decode("latin-1")
            self.assertLess(len(text), limit, name)
            self.assertGreater(len(text), limit - 70_000, f"{name}: the records before the cut stay")
            lines = text.splitlines(keepends=True)
            self.assertTrue(whole(lines[-1]), f"{name}: {lines[-1][-60:]!r}")

    def test_a_chart_that_cannot_be_written_says_why_and_keeps_the_rows(self):
        result = subprocess.run([SIM, "--seed", "1", "--cycles", "30", "--every", "10", "--plot", "/dev/full"],
                                capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(one_line(result.stderr), "kelvor-sim: cannot write '/dev/full': No space left on device")
        self.assertEqual(len(result.stdout.splitlines()), 5, "the header and every row")

    def test_a_closed_pipe_stops_the_run(self):
        # Python ignores SIGPIPE and, with restore_signals=False, so does the child: the write
        # then fails with EPIPE, and even sparse rows must find that out soon.
        for args in (["--format", "csv"], ["--every", "20000"]):
            with Started([SIM, *FOREVER, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         restore_signals=False) as process:
                process.stdout.readline()
                process.stdout.close()
                self.assertEqual(process.wait(timeout=60), 1, args)
                self.assertEqual(one_line(process.stderr.read()), "kelvor-sim: cannot write the output: Broken pipe")
        # With SIGPIPE at its default, as in a shell pipeline, the run ends as head expects.
        with Started([SIM, *FOREVER], stdout=subprocess.PIPE, stderr=subprocess.PIPE) as process:
            process.stdout.readline()
            process.stdout.close()
            self.assertEqual(process.wait(timeout=60), -signal.SIGPIPE)
            self.assertEqual(process.stderr.read(), b"")


class Signals(unittest.TestCase):
    def stopped(self, args, signum, started_ignoring=False):
        """The output of a run stopped by signum once it has written something."""
        with tempfile.TemporaryFile() as out:
            ignore = (lambda: signal.signal(signal.SIGINT, signal.SIG_IGN)) if started_ignoring else None
            with Started([SIM, *args], stdout=out, stderr=subprocess.PIPE, preexec_fn=ignore) as process:
                while os.fstat(out.fileno()).st_size < 200_000 and process.poll() is None:
                    time.sleep(0.02)
                process.send_signal(signum)
                if started_ignoring:
                    time.sleep(0.3)
                    self.assertIsNone(process.poll(), "an ignored SIGINT stays ignored")
                    process.send_signal(signal.SIGTERM)
                    signum = signal.SIGTERM
                self.assertEqual(process.wait(timeout=60), -signum, args)
                self.assertEqual(process.stderr.read(), b"")
            out.seek(0)
            return out.read().decode("latin-1")

    def test_every_format_ends_on_a_whole_record(self):
        for name, (args, whole) in OUTPUTS.items():
            for signum in (signal.SIGINT, signal.SIGTERM):
                text = self.stopped([*FOREVER, "--food", "5000", *args], signum)
                lines = text.splitlines(keepends=True)
                self.assertGreater(len(lines), 2, name)
                for line in (lines[-2], lines[-1]):
                    self.assertTrue(whole(line), f"{name}, {signum!r}: {line[-60:]!r}")

    def test_a_stopped_run_keeps_the_earlier_chart(self):
        with tempfile.TemporaryDirectory() as folder:
            chart = os.path.join(folder, "chart.svg")
            with open(chart, "w") as file:
                file.write("an earlier chart\n")
            for signum in (signal.SIGTERM, signal.SIGKILL):
                # Into a file, not a pipe nobody reads, which would hold the last write.
                with tempfile.TemporaryFile() as out, \
                        Started([SIM, *FOREVER, "--plot", chart], stdout=out) as process:
                    while os.fstat(out.fileno()).st_size == 0 and process.poll() is None:
                        time.sleep(0.02)
                    process.send_signal(signum)
                    self.assertEqual(process.wait(timeout=60), -signum)
                with open(chart) as file:
                    self.assertEqual(file.read(), "an earlier chart\n", signum)
            # A SIGKILL leaves the file it was writing beside the chart, named after it.
            self.assertEqual([n for n in os.listdir(folder) if not n.startswith(".chart.svg.")],
                             ["chart.svg"])

    def test_a_signal_ignored_at_start_stays_ignored(self):
        self.stopped([*FOREVER, "--format", "csv"], signal.SIGINT, started_ignoring=True)


def shown(byte):
    """A target byte as the table shows it."""
    if 0x20 <= byte < 0x7F:
        return chr(byte)
    if byte >= 0xA0:
        return chr(byte)
    return {0x0A: "\\n", 0x09: "\\t", 0x0D: "\\r"}.get(byte, f"\\x{byte:02x}")


def printable_line(line):
    return not re.search("[\x00-\x1f\x7f-\x9f]", line)


class Printable(unittest.TestCase):
    def test_usage_errors_are_one_short_printable_line(self):
        for args in (["--seed", "1\n2"], ["--seed", "\x1b[2J"], ["--format", "x" * 131000], ["--tank", "\r3x4"],
                     [b"--at", b"1:\xc2\x9b\xff"], ["--bogus\u202e\n"], ["--at", "0\t:plague"]):
            result = subprocess.run([SIM, *args], capture_output=True, timeout=60)
            self.assertEqual(result.returncode, 2, args)
            message = one_line(result.stderr)
            self.assertTrue(message.startswith("kelvor-sim: "), message)
            self.assertTrue(printable_line(message), message)
            self.assertLess(len(message), 200, message)
        result = subprocess.run([SIM, "--seed", "1\n2"], capture_output=True)
        self.assertEqual(result.stderr, b"kelvor-sim: --seed must be a whole number from 0 to 4294967295, not '1\\n2'\n")

    def test_a_target_with_control_and_latin1_bytes_stays_printable_and_aligned(self):
        target = "Zu\npp\x1b[2Jel w\xe9s\twr\x7fong."
        args = ["--seed", "11", "--cycles", "1500", "--every", "1500", "--at", "1:target=" + target, "--lineage"]
        table = run(args)[0]
        self.assertEqual(table.returncode, 0, table.stderr)
        text = table.stdout.decode("utf-8")  # well-formed UTF-8 throughout
        self.assertTrue(all(printable_line(line) for line in text.splitlines()))
        self.assertIn('against "Zu\\npp\\x1b[2Jel w\xe9s\\twr\\x7fong."', text)
        steps = [json.loads(line) for line in run([*args, "--format", "jsonl"])[0].stdout.splitlines()]
        steps = [s for s in steps if s["record"] == "lineage"]
        rows = [line[12:] for line in text.splitlines() if line.startswith(("    target  ", "            ", "    genome  "))]
        self.assertEqual(len(rows), 3 * len(steps))
        for n, step in enumerate(steps):
            target_row, marks_row, genome_row = rows[3 * n:3 * n + 3]
            self.assertEqual(len(target_row), len(marks_row))
            self.assertEqual(len(genome_row), len(marks_row))
            column = 0
            for t, m, g in zip(step["target_aligned"], step["marks"], step["genome_aligned"], strict=True):
                cells = (shown(ord(t)), m, shown(ord(g)))
                width = max(len(c) for c in cells)
                for row, cell in zip((target_row, marks_row, genome_row), cells):
                    self.assertEqual(row[column:column + width], cell.ljust(width), (n, column, row))
                column += width
            self.assertEqual(column, len(marks_row))


if __name__ == "__main__":
    unittest.main(verbosity=2)
