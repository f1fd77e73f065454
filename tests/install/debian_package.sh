#!/usr/bin/env bash
# Builds the Debian package from the build and inspects it: name and version, the
# dependencies dpkg-shlibdeps read off the binaries, the files it holds, and that the
# kelvor-sim inside runs.
#   debian_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1") version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null) || fail "cpack"
deb=$(ls "$work"/kelvor_*.deb)
[[ $(basename "$deb") == "kelvor_${version}_$(dpkg --print-architecture).deb" ]] || fail "file name $(basename "$deb")"

[[ $(dpkg-deb -f "$deb" Package) == kelvor ]] || fail "package name"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/kelvor ./usr/bin/kelvor-sim \
            ./usr/share/applications/org.kelvor.Kelvor.desktop \
            ./usr/share/icons/hicolor/scalable/apps/org.kelvor.Kelvor.svg \
            ./usr/share/metainfo/org.kelvor.Kelvor.metainfo.xml \
            ./usr/share/man/man1/kelvor.1.gz ./usr/share/man/man1/kelvor-sim.1.gz; do
    grep -qx "$file" <<<"$contents" || fail "package lacks $file"
done
if grep -Eq 'gtest|gmock|benchmark|kelvor-bench|_tests$' <<<"$contents"; then
    fail "package holds test or benchmark files"
fi

dpkg-deb -x "$deb" "$work/root"
[[ $("$work/root/usr/bin/kelvor-sim" --version) == "kelvor-sim $version" ]] || fail "packaged kelvor-sim"
echo "debian package: all checks passed ($depends)"
