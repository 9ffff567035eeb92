#!/bin/sh
# Lists the tests that the last ctest in BUILD_DIR skipped, each with the
# reason it gave, and the Qt Test functions skipped inside a passing test:
# CTest itself shows only "(Skipped)".
#
#   tools/ctest-skips.sh BUILD_DIR
set -eu
log=$1/Testing/Temporary/LastTest.log
[ -f "$log" ] || { echo "no CTest log in $1" >&2; exit 1; }
awk '
    { sub(/\r$/, "") }
    /^[0-9]+\/[0-9]+ Test: / {
        name = substr($0, index($0, " Test: ") + 7)
        reason = ""; inner = ""; skipped = 0; output = 0; grab = 0
        next
    }
    /^Output:$/ { output = 1; next }
    /^<end of output>$/ { output = 0; next }
    # GoogleTest: "file:line: Skipped", then the message up to "[  SKIPPED ]".
    output && /: Skipped$/ { grab = 1; next }
    output && grab && /^\[  SKIPPED \]/ { grab = 0; next }
    output && grab { reason = reason (reason == "" ? "" : " ") $0; next }
    # Qt Test: "SKIP   : Class::function() message".
    output && /^SKIP   : / { sub(/^SKIP   : /, ""); inner = inner "\n    " $0; next }
    !output && /^Skip regular expression found/ { skipped = 1 }
    !output && / end time: / && name != "" {
        if (skipped) {
            lines = lines "\n  " name ": " (reason == "" ? "(no reason given)" : reason); count++
        }
        if (inner != "") {
            lines = lines "\n  " name " passed; skipped in it:" inner; count++
        }
        name = ""
    }
    END {
        if (count > 0) print "Skipped in " dir ", with the reasons given:" lines
    }
' dir="$1" "$log"
