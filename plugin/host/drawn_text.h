// One text a page drew into its device context, and on Windows reading the texts
// back from a recording (enhanced metafile) device context, where the page's own
// TextOutA calls went. Shared by the stand-in and the test host; C library only.
#pragma once
#include "sim_platform.h"

struct hosttext {
    int x, y;
    char text[512];
};

#if defined(_WIN32)
// The texts drawn into the metafile, in order: at most max of them into out;
// answers how many there were.
int read_drawn_texts(HENHMETAFILE metafile, hosttext* out, int max);
#endif
