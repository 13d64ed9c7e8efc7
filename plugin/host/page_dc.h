// The device context the stand-in gives a page for a repaint, and the texts the
// page drew into it: on Windows a recording GDI context that the page's TextOutA
// calls go to (page_dc_gdi.cpp), on Linux the stand-in's own, whose TextOutA keeps
// the texts (page_dc_own.cpp).
#pragma once
#include <vector>

#include "drawn_text.h"
#include "mfd.h"
#include "sim_platform.h"

// Repaints the page; drawn receives its texts in order.
namespace qvhost {
void paint_page(MFD* page, std::vector<hosttext>& drawn);
}  // namespace qvhost
