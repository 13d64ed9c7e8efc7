// Compiler dates as yymmdd (see date_int.h).
#include "date_int.h"

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

int date_to_int(const char* date) {
    static const char months[] = "janfebmaraprmayjunjulaugsepoctnovdec";
    if (!date || strlen(date) < 5) return 0;
    char mon[4] = {0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) mon[i] = static_cast<char>(tolower(static_cast<unsigned char>(date[i])));
    const char* found = strstr(months, mon);
    // strstr may match across two months ("ebm" at offset 1), so only offsets divisible by 3
    // count; "feb" at offset 3 gives month 2.
    if (!found || (found - months) % 3 != 0) return 0;
    int month = static_cast<int>(found - months) / 3 + 1;
    char* end = nullptr;
    // strtol skips the leading spaces, so "Feb  6 2005" reads day 6 and then year 2005, giving
    // 5*10000 + 2*100 + 6 = 50206.
    long day = strtol(date + 3, &end, 10);
    if (end == date + 3) return 0;
    const char* yearstart = end;
    long year = strtol(yearstart, &end, 10);
    if (end == yearstart) return 0;
    return static_cast<int>((year % 100) * 10000 + month * 100 + day);
}
