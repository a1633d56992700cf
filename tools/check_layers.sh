#!/usr/bin/env bash
# Checks that every file under src/ includes only headers of its own module or
# of the modules below it, and that only forms include forms.
#
# The modules, from the bottom up:
#   platform; common; data; radioimage; radiolink and editors (neither
#   includes the other); settings and signalling (they may use the editors'
#   pickers, not the radio link, and not each other); listio (data and the
#   layers below only); mainwindow; app.
# A module's forms/ may include the non-form code of its own module and of the
# modules it may use, and the forms of those modules. Code outside forms/
# never includes a header under forms/. The program's entry, app/main.cpp,
# wires the windows together and counts as a form.
#
# Usage: tools/check_layers.sh [source root, default: src next to this script]
# Prints each offending include with the rule it breaks; exits 1 if any.
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
[ -d "$root" ] || { echo "check_layers: no folder $root" >&2; exit 2; }

# module: the modules (besides itself) whose headers it may include.
rules='
platform:
common: platform
data: common platform
radioimage: data common platform
radiolink: radioimage data common platform
editors: radioimage data common platform
settings: editors radioimage data common platform
signalling: editors radioimage data common platform
listio: data common platform
mainwindow: listio settings signalling editors radiolink radioimage data common platform
app: mainwindow listio settings signalling editors radiolink radioimage data common platform
'

cd "$root"
find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort |
while IFS= read -r file; do
    grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed "s|^|$file:|" || true
done |
awk -v rules="$rules" '
BEGIN {
    n = split(rules, lines, "\n")
    for (i = 1; i <= n; i++) {
        if (lines[i] !~ /:/) continue
        split(lines[i], kv, ":")
        mod = kv[1]; gsub(/[[:space:]]/, "", mod)
        known[mod] = 1
        allowedText[mod] = kv[2]; sub(/^[[:space:]]+/, "", allowedText[mod])
        m = split(kv[2], below, " ")
        for (j = 1; j <= m; j++) if (below[j] != "") may[mod, below[j]] = 1
    }
    bad = 0
}
function isForm(path) { return path ~ /(^|\/)forms\// || path == "app/main.cpp" }
function report(rule) {
    printf "src/%s:%s: #include \"%s\"\n    %s\n", file, line, inc, rule
    bad++
}
{
    # file:line:   #include "path"
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    inc = rest; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)

    # A name without a folder is a header beside the including file.
    target = inc
    if (inc !~ /\//) {
        dir = file; sub(/\/[^\/]*$/, "", dir)
        target = dir "/" inc
    }
    from = file; sub(/\/.*/, "", from)
    to = target; sub(/\/.*/, "", to)
    if (!(from in known)) {
        if (!(from in unknown)) report("src/" from "/ is no module of the layer order: add it to tools/check_layers.sh")
        unknown[from] = 1
        next
    }
    if (!(to in known)) next

    if (isForm(target) && !isForm(file)) {
        report("code outside forms/ includes no form (" from " -> " target ")")
        next
    }
    if (to != from && !((from, to) in may)) {
        if (allowedText[from] == "")
            report(from " includes only its own headers")
        else
            report(from " may include only its own headers and those of: " allowedText[from])
    }
}
END {
    if (bad > 0) {
        printf "check_layers: %d include(s) break the layers\n", bad
        exit 1
    }
    print "check_layers: every include follows the layers"
}
'
