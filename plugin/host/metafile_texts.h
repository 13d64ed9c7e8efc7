// Reading the texts back from a recording (enhanced metafile) device context, where
// a page's TextOutA calls went: how a host on Windows, which draws through the
// system's GDI, sees what a page drew. Shared by the stand-in on Windows
// (page_dc_gdi.cpp) and the test host of the build for the simulator; C library
// only.
#pragma once
#include "drawn_text.h"
#include "sim_platform.h"

// The texts drawn into the metafile, in order: at most max of them into out;
// answers how many there were.
int read_drawn_texts(HENHMETAFILE metafile, hosttext* out, int max);
