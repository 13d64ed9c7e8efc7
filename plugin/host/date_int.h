// The simulator's reading of a compiler date ("Feb  6 2005": month by three letters
// in any case, day, year) as yymmdd: (year mod 100) * 10000 + month * 100 + day,
// so 50206. Shared by the stand-in and the test host; C library only.
#pragma once

// 0 when the text is not such a date.
int date_to_int(const char* date);
