#!/usr/bin/env bash
# qmllint must report every mistake a fixture marks: each "// expect: TEXT" line names a
# report that must come for the line below it. A fixture that lints clean, or a marked
# mistake that goes unreported, fails.
# usage: lintcatches.sh QMLLINT QT_QML_DIR BUILD_DIR FIXTURE...
set -uo pipefail
qmllint=$1 qtqml=$2 build=$3
shift 3
status=0
for fixture in "$@"; do
    report=$("$qmllint" --bare -I "$build/qml" -I "$qtqml" "$fixture" 2>&1)
    lint=$?
    if [ "$lint" -eq 0 ]; then
        echo "FAIL: $fixture linted clean"
        status=1
    fi
    expected=0
    while IFS=: read -r number text; do
        message=${text#*// expect: }
        line=$((number + 1))
        expected=$((expected + 1))
        if ! grep -qF "$(basename "$fixture"):$line:" <<<"$(grep -F "$message" <<<"$report")"; then
            echo "FAIL: $fixture:$line: no report \"$message\""
            status=1
        fi
    done < <(grep -n '// expect: ' "$fixture")
    if [ "$expected" -eq 0 ]; then
        echo "FAIL: $fixture marks no mistake"
        status=1
    fi
done
[ "$status" -eq 0 ] || printf '%s\n' "$report"
exit $status
