#!/usr/bin/env bash
# Peak resident size of kvdtool's readers and export on the 16 MiB inputs
# that cost them most, against the bound of 3 x the file's size + 32 MB.
# Usage: bench/file_memory.sh BUILD_DIR
set -euo pipefail
kvdtool=$(realpath "$1/app/kvdtool")
examples=$(realpath "$(dirname "$0")/../examples")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$examples/sample.kvd" .

python3 - <<'PY'
size = 16 * 1024 * 1024
def write(name, data):
    open(name, "wb").write(data[:size])
# Empty lines are the most lines a text can hold; a key on every line the
# most matches an import can note; one long row the longest line.
# The template leaves room for the map's lines, so that its page stays readable.
write("lines.kvt", b"\n" * (size - 32 * 1024) + b"insert_map_data\n")
write("lines.html", b"<HTML>\n" + b"\n" * size)
write("keys.html", b"<HTML>\n" + b'map0-0"=\n' * (size // 9))
write("lines.kvd", b"\n" * (size - 26) + b"maptype = pelio\nmapdata =\n")
write("row.kvd", b"maptype = pelio\nmapdata =\n" + b"x" * size)
PY

printf "%-58s %9s %9s  %s\n" "kvdtool command on a 16 MiB input" "peak kB" "bound kB" ""
for command in "export sample.kvd --template lines.kvt --output out.html" \
    "import lines.html --output out.kvd" "check lines.html" \
    "import keys.html --output out.kvd" "check keys.html" \
    "resave lines.kvd --output out.kvd" "check lines.kvd" "check row.kvd"; do
    input=$(echo "$command" | awk '{ for (i = 2; i <= NF; ++i) if ($i ~ /^lines|^keys|^row/) print $i }')
    bytes=$(stat -c %s "$input")
    # shellcheck disable=SC2086
    /usr/bin/time -o peak -f "%M" "$kvdtool" $command >/dev/null 2>&1 || true
    peak=$(tail -1 peak)
    bound=$(( (3 * bytes + 32 * 1000 * 1000) / 1024 ))
    printf "%-58s %9d %9d  %s\n" "$command" "$peak" "$bound" \
        "$([ "$peak" -le "$bound" ] && echo met || echo MISSED)"
done
