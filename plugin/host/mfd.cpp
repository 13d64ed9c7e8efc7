// The display page base class, and opening, repainting and closing pages the way
// the simulator does: the open messages, RecallStatus and StoreStatus around a
// page's life, the closed message, and the page deleted through its destructor.
#include <string.h>

#include "page_dc.h"
#include "world_state.h"

namespace {
// The stand-in's default font cell, in pixels.
constexpr DWORD font_width = 8, font_height = 16;
}  // namespace

MFD::MFD(DWORD w, DWORD h, VESSEL* vessel)
    : W(w), H(h), cw(font_width), ch(font_height), pV(vessel), instrument(nullptr) {}
MFD::~MFD() = default;
bool MFD::ConsumeKeyBuffered(DWORD /*key*/) { return false; }
bool MFD::ConsumeKeyImmediate(char* /*kstate*/) { return false; }
bool MFD::ConsumeButton(int /*bt*/, int /*event*/) { return false; }
char* MFD::ButtonLabel(int /*bt*/) { return nullptr; }
int MFD::ButtonMenu(const MFDBUTTONMENU** /*menu*/) const { return 0; }
void MFD::WriteStatus(FILEHANDLE /*scn*/) const {}
void MFD::ReadStatus(FILEHANDLE /*scn*/) {}
void MFD::StoreStatus() const {}
void MFD::RecallStatus() {}

// The title goes on the page's top line.
void MFD::Title(HDC hDC, const char* title) const {
    if (title) TextOutA(hDC, 10, 0, title, static_cast<int>(strlen(title)));
}

namespace qvhost {

MFD* open_page(const char* mode, int mfd, int width, int height, int vessel) {
    for (size_t id = 0; id < world.modes.size(); ++id) {
        page_mode& m = world.modes[id];
        if (!m.registered || !m.msgproc || !mode || m.name != mode) continue;
        auto v = reinterpret_cast<LPARAM>(oapiGetVesselInterface(vessel_handle(vessel)));
        // The newer open message first; the older one only when it makes no page.
        MFDMODESPECEX spec{&m.name[0], m.key, nullptr, m.msgproc};
        MFDMODEOPENSPEC open{width, height, &spec};
        intptr_t made = m.msgproc(OAPI_MSG_MFD_OPENEDEX, static_cast<UINT>(mfd), reinterpret_cast<WPARAM>(&open), v);
        if (!made) made = m.msgproc(OAPI_MSG_MFD_OPENED, static_cast<UINT>(mfd), MAKEWPARAM(width, height), v);
        auto page = reinterpret_cast<MFD*>(made);
        if (!page) return nullptr;
        world.pages.push_back(shown_page{page, id, static_cast<UINT>(mfd)});
        page->RecallStatus();
        return page;
    }
    return nullptr;
}

void close_page(MFD* page) {
    if (!page) return;
    page->StoreStatus();
    for (size_t i = 0; i < world.pages.size(); ++i) {
        if (world.pages[i].page != page) continue;
        const page_mode& m = world.modes[world.pages[i].mode];
        if (m.msgproc) m.msgproc(OAPI_MSG_MFD_CLOSED, world.pages[i].mfd, 0, 0);
        world.pages.erase(world.pages.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    delete page;
}

int repaint(MFD* page) {
    world.drawn.clear();
    if (!page) return 0;
    paint_page(page, world.drawn);
    return static_cast<int>(world.drawn.size());
}

hosttext drawn_text_at(int index) {
    if (index < 0 || index >= static_cast<int>(world.drawn.size())) return hosttext{0, 0, {}};
    return world.drawn[static_cast<size_t>(index)];
}

}  // namespace qvhost
