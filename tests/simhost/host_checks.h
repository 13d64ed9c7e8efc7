// The test host's checks: each one printed with its outcome, counted, and the
// closing summary line.
#pragma once

// Prints "ok" or "FAILED" with the formatted description; answers cond.
bool check(bool cond, const char* format, ...);
// Checks that two texts are equal (a null text is shown as "(null)").
bool check_text(const char* actual, const char* expected, const char* what);
// Prints "N passed, M failed"; answers M.
int check_summary();
