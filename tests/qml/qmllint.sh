#!/usr/bin/env bash
# qmllint over every QML file: the app's modules through their own lint targets (which
# know each module's resources), then these tests. Unresolved imports, unknown types and
# properties, and unqualified access fail the run.
# usage: qmllint.sh QMLLINT QT_QML_DIR BUILD_DIR TESTS_DIR
set -uo pipefail
qmllint=$1 qtqml=$2 build=$3 tests=$4
status=0
cmake --build "$build" --target all_qmllint -- -k 0 || status=1
# The chooser fixture imports a module that is missing on purpose; the ones under lint/
# hold mistakes on purpose (lintcatches.sh checks those).
mapfile -t files < <(find "$tests" -name '*.qml' ! -name 'ChooserWithMissingModule.qml' ! -path '*/lint/*' | sort)
"$qmllint" --bare -I "$build/qml" -I "$qtqml" "${files[@]}" || status=1
exit $status
