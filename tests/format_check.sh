#!/usr/bin/env bash
# Every C++ source of ours is formatted with the repository's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find model chart cmdline output cli sweep python ui web tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
clang-format --dry-run --Werror "${sources[@]}"
echo "format: ${#sources[@]} files formatted"
