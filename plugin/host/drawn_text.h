// One text a page drew into its device context, as the stand-in and the test host
// keep it. C library only.
#pragma once

struct hosttext {
    int x, y;
    char text[512];
};
