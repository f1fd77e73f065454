#!/usr/bin/env bash
# Builds the Debian package as scripts/package does and inspects it as Debian would: name,
# version and the dependencies dpkg-shlibdeps read off the binaries; the description given
# once; lintian with no error or warning; the hardening of both programs and their stripping;
# the machine-readable copyright file against LICENSE; the changelog against the package and
# the metainfo; the files it holds; that its manual pages are the build's; and that the
# kelvor-sim inside replays a run to the same bytes as the build's own.
#   debian_package.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$(realpath "$1") build=$(realpath "$2") version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$source/scripts/package" --output "$work" >"$work/package.log" 2>&1 || { cat "$work/package.log" >&2; fail "scripts/package"; }
deb=$(ls "$work"/kelvor_*.deb)
[[ $(basename "$deb") == "kelvor_${version}_$(dpkg --print-architecture).deb" ]] || fail "file name $(basename "$deb")"

# The control fields.
[[ $(dpkg-deb -f "$deb" Package) == kelvor ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libopenmpi3; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
grep -Eq '^[^<>]+ <[a-z]+@[a-z0-9.-]+\.[a-z]+>$' <<<"$maintainer" || fail "Maintainer '$maintainer'"
# dpkg-deb -f prints the field's continuation lines with their one-space indent: the summary
# comes once, on the first line, and no body line starts with two spaces (fixed-width text).
description=$(dpkg-deb -f "$deb" Description)
summary=$(head -1 <<<"$description")
[[ $summary == "natural selection at work on text" ]] || fail "summary '$summary'"
body=$(tail -n +2 <<<"$description")
[[ -n $body ]] || fail "no long description"
! grep -qF "$summary" <<<"$body" || fail "summary repeated in the description"
! grep -q '^  ' <<<"$body" || fail "description lines indented twice"
! grep -qv '^ ' <<<"$body" || fail "description line without its indent"

# lintian reads the package as the archive would; the report stays in the log.
lintian --fail-on error,warning --display-info "$deb" 2>/dev/null || fail "lintian"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/kelvor ./usr/bin/kelvor-sim ./usr/bin/kelvor-sweep \
            ./usr/share/applications/org.kelvor.Kelvor.desktop \
            ./usr/share/icons/hicolor/scalable/apps/org.kelvor.Kelvor.svg \
            ./usr/share/icons/hicolor/16x16/apps/org.kelvor.Kelvor.png \
            ./usr/share/icons/hicolor/24x24/apps/org.kelvor.Kelvor.png \
            ./usr/share/metainfo/org.kelvor.Kelvor.metainfo.xml \
            ./usr/share/man/man1/kelvor.1.gz ./usr/share/man/man1/kelvor-sim.1.gz ./usr/share/man/man1/kelvor-sweep.1.gz \
            ./usr/share/bash-completion/completions/kelvor ./usr/share/bash-completion/completions/kelvor-sim \
            ./usr/share/bash-completion/completions/kelvor-sweep \
            ./usr/share/doc/kelvor/copyright ./usr/share/doc/kelvor/changelog.gz; do
    grep -qx "$file" <<<"$contents" || fail "package lacks $file"
done
if grep -Eq 'gtest|gmock|benchmark|kelvor-bench|_tests$' <<<"$contents"; then
    fail "package holds test or benchmark files"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"

# Every program stripped and hardened. The control-flow marking cannot be had on Debian 12:
# its C start files (Scrt1.o, crti.o, crtn.o) carry no IBT/SHSTK property, so the linker
# drops it from every program, which is why that one check is left out.
for program in kelvor kelvor-sim kelvor-sweep; do
    file -b "$root/usr/bin/$program" | grep -q ', stripped$' || fail "$program is not stripped"
    hardening-check --nocfprotection "$root/usr/bin/$program" >"$work/hardening" \
        || { cat "$work/hardening" >&2; fail "hardening-check $program"; }
done

# The copyright file in the machine-readable format, its licence the text of LICENSE.
copyright=$root/usr/share/doc/kelvor/copyright
[[ $(head -1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] \
    || fail "copyright file lacks the format header"
grep -qx 'Files: \*' "$copyright" || fail "copyright file has no Files paragraph"
grep -qx 'Copyright: [0-9]\{4\}\(-[0-9]\{4\}\)\{0,1\} The Kelvor authors' "$copyright" || fail "copyright holder"
grep -q '\bMIT\b' "$copyright" || fail "copyright file does not name MIT"
[[ $(grep -c '^License: Expat$' "$copyright") -eq 2 ]] || fail "copyright file lacks the Expat (MIT) licence paragraph"
tac "$copyright" | sed '/^License: Expat$/q' | tac | tail -n +2 | sed -e 's/^ //' -e 's/^\.$//' >"$work/terms"
sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE" | diff - "$work/terms" >&2 \
    || fail "licence text in the copyright file differs from LICENSE"

# The changelog, compressed as Debian keeps it, for this version, from the same maintainer,
# of the day the metainfo gives for this release.
changelog=$root/usr/share/doc/kelvor/changelog.gz
gzip -t "$changelog" || fail "changelog.gz is not gzip"
zcat "$changelog" >"$work/changelog"
[[ $(dpkg-parsechangelog -l "$work/changelog" -S Version) == "$version" ]] || fail "changelog version"
[[ $(dpkg-parsechangelog -l "$work/changelog" -S Maintainer) == "$maintainer" ]] || fail "changelog maintainer"
release_date=$(grep -o "<release version=\"$version\" date=\"[0-9-]*\"" \
    "$root/usr/share/metainfo/org.kelvor.Kelvor.metainfo.xml" | grep -o '[0-9]\{4\}-[0-9-]*')
[[ $(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F) == "$release_date" ]] \
    || fail "changelog date differs from the metainfo's release date $release_date"

for size in 16 24; do
    file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.kelvor.Kelvor.png" \
        | grep -q "^PNG image data, $size x $size," || fail "${size}x${size} icon"
done

# The manual pages help2man made from the package's own programs are the build's: the same
# help, and dated by the release, not the day.
for page in kelvor kelvor-sim kelvor-sweep; do
    cmp "$root/usr/share/man/man1/$page.1.gz" "$build/data/$page.1.gz" || fail "packaged $page manual page differs"
done

# The hardened, stripped kelvor-sim replays a run to the byte as the build's own does.
[[ $("$root/usr/bin/kelvor-sim" --version) == "kelvor-sim $version" ]] || fail "packaged kelvor-sim"
cmp <("$root/usr/bin/kelvor-sim" --seed 1 --cycles 400 --dump) \
    <("$build/cli/kelvor-sim" --seed 1 --cycles 400 --dump) || fail "packaged kelvor-sim replays differently"
# The packaged kelvor-sweep's runs are the build's own too.
cmp <("$root/usr/bin/kelvor-sweep" --seeds 1..3 --cycles 200 --every 50 --jobs 2) \
    <("$build/sweep/kelvor-sweep" --seeds 1..3 --cycles 200 --every 50 --jobs 1) || fail "packaged kelvor-sweep runs differently"
echo "debian package: all checks passed ($depends)"
