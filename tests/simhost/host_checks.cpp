// The test host's checks (see host_checks.h).
#include "host_checks.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

namespace {
// Totals shared by every check; check_summary prints both and returns failed, which host_start
// turns into the exit code.
int passed = 0;
int failed = 0;
}  // namespace

// Descriptions longer than 511 characters are cut short by vsnprintf, but the outcome is still
// counted.
bool check(bool cond, const char* format, ...) {
    char what[512];
    va_list args;
    va_start(args, format);
    vsnprintf(what, sizeof what, format, args);
    va_end(args);
    printf("%-6s %s\n", cond ? "ok" : "FAILED", what);
    (cond ? passed : failed)++;
    return cond;
}

bool check_text(const char* actual, const char* expected, const char* what) {
    // Two null texts count as equal; a null text against a non-null one fails, without calling
    // strcmp on null.
    bool same = actual && expected ? strcmp(actual, expected) == 0 : actual == expected;
    return check(same, "%s: \"%s\" (expected \"%s\")", what, actual ? actual : "(null)",
                 expected ? expected : "(null)");
}

int check_summary() {
    printf("%d passed, %d failed\n", passed, failed);
    fflush(stdout);
    return failed;
}
