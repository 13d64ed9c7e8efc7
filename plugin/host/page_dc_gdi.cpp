// The stand-in's device context where the system draws through GDI, on Windows (see
// page_dc.h): an enhanced metafile records the page's GDI calls, and its text
// records are read back.
#include "metafile_texts.h"
#include "page_dc.h"

void qvhost::paint_page(MFD* page, std::vector<hosttext>& drawn) {
    HDC dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    if (!dc) return;
    page->Update(dc);
    HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    if (!metafile) return;
    drawn.resize(static_cast<size_t>(read_drawn_texts(metafile, nullptr, 0)));
    read_drawn_texts(metafile, drawn.data(), static_cast<int>(drawn.size()));
    DeleteEnhMetaFile(metafile);
}
