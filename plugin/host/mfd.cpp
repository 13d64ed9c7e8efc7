// The display page base class, the recording device context, and opening,
// repainting and closing pages for the stand-in.
#include <cstring>
#include <string>

#include "world_state.h"

// A device context that keeps every text drawn into it.
struct hostdc {
    std::vector<hosttext>* texts;
};

bool TextOut(HDC hdc, int x, int y, const char* str, int len) {
    if (!hdc || !str || len < 0) return false;
    hosttext t{x, y, {}};
    size_t n = static_cast<size_t>(len);
    if (n > sizeof t.text - 1) n = sizeof t.text - 1;
    std::memcpy(t.text, str, n);
    t.text[n] = 0;
    hdc->texts->push_back(t);
    return true;
}

MFD::MFD(DWORD w, DWORD h, VESSEL* vessel) : W(w), H(h), pV(vessel) {}
MFD::~MFD() = default;
bool MFD::ConsumeKeyImmediate(char* /*kstate*/) { return false; }
bool MFD::ConsumeKeyBuffered(DWORD /*key*/) { return false; }
bool MFD::ConsumeButton(int /*bt*/, int /*event*/) { return false; }
char* MFD::ButtonLabel(int /*bt*/) { return nullptr; }
int MFD::ButtonMenu(const MFDBUTTONMENU** /*menu*/) const { return 0; }
void MFD::WriteStatus(FILE* /*scn*/) const {}
void MFD::ReadStatus(FILE* /*scn*/) {}
void MFD::StoreStatus() const {}
void MFD::RecallStatus() {}

// The title goes on the page's top line.
void MFD::Title(HDC hDC, const char* title) const {
    if (title) TextOut(hDC, 10, 0, title, static_cast<int>(std::strlen(title)));
}

MFD* hostOpenPage(const char* mode, int mfd, int width, int height, int vessel) {
    for (const hostmode& m : world.modes) {
        if (!m.registered || !m.msgproc || !mode || m.name != mode) continue;
        auto packed = static_cast<WPARAM>((static_cast<uint32_t>(height) << 16) | (static_cast<uint32_t>(width) & 0xFFFF));
        auto v = reinterpret_cast<LPARAM>(oapiGetVesselInterface(hostVesselHandle(vessel)));
        return reinterpret_cast<MFD*>(m.msgproc(OAPI_MSG_MFD_OPENED, static_cast<UINT>(mfd), packed, v));
    }
    return nullptr;
}

void hostClosePage(MFD* page) { delete page; }

int hostRepaint(MFD* page) {
    world.drawn.clear();
    if (!page) return 0;
    hostdc dc{&world.drawn};
    page->Update(&dc);
    return static_cast<int>(world.drawn.size());
}

hosttext hostDrawn(int index) {
    if (index < 0 || index >= static_cast<int>(world.drawn.size())) return hosttext{0, 0, {}};
    return world.drawn[static_cast<size_t>(index)];
}
