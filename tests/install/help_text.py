"""What the programs' --help says, read as the install tests need it."""
import os
import re
import subprocess


def help_options(program):
    """The option names a program's --help lists, "-h, --help" as two."""
    text = subprocess.run([program, "--help"], capture_output=True, text=True, check=True,
                          env=dict(os.environ, LC_ALL="C")).stdout
    names = set()
    for line in text.splitlines():
        match = re.match(r"^ {1,10}(-[^\s,]+(?:, -[^\s,]+)*)", line)
        if match:
            names.update(name.split("=")[0] for name in match.group(1).split(", "))
    return names
