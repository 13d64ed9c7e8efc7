// The stand-in's own device context, where the system has no GDI (Linux; see
// page_dc.h): the stand-in supplies TextOutA, declared with the other Windows names
// in sim_platform.h, and it appends to the repaint's list of texts.
#include "page_dc.h"

#include <string.h>

struct HDC__ {
    std::vector<hosttext>* texts;
};

BOOL TextOutA(HDC hdc, int x, int y, const char* text, int len) {
    if (!hdc || !text || len < 0) return 0;
    hosttext t{x, y, {}};
    size_t n = static_cast<size_t>(len);
    if (n > sizeof t.text - 1) n = sizeof t.text - 1;
    memcpy(t.text, text, n);
    t.text[n] = 0;
    hdc->texts->push_back(t);
    return 1;
}

void qvhost::paint_page(MFD* page, std::vector<hosttext>& drawn) {
    HDC__ dc{&drawn};
    page->Update(&dc);
}
