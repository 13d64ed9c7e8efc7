// The page base class as the test host's executable exports it: constructor,
// destructor, title and the default virtuals, each noting what it was called with.
#include <string.h>

#include "function_table.h"
#include "host_world.h"

namespace {

// Overwrites the record of the previous base call, so tests check it straight after the call they
// drive.
void note_base_call(const MFD* page, mfd_slot slot, uintptr_t argument) {
    host.pages.base_page = page;
    host.pages.base_slot = slot;
    host.pages.base_argument = argument;
}

}  // namespace

// The cell size and instrument start at zero; open_page writes them after the page comes back from
// its message procedure.
MFD::MFD(DWORD w, DWORD h, VESSEL* vessel) : W(w), H(h), cw(0), ch(0), pV(vessel), instrument(nullptr) {
    host.pages.constructed = this;
    host.pages.width = w;
    host.pages.height = h;
    host.pages.vessel = vessel;
}

// Records only the page and a count; tests check them after deleting through slot 0.
MFD::~MFD() {
    host.pages.destroyed = this;
    host.pages.destructions++;
}

bool MFD::ConsumeKeyBuffered(DWORD key) {
    note_base_call(this, slot_consume_key_buffered, key);
    return false;
}
bool MFD::ConsumeKeyImmediate(char* kstate) {
    note_base_call(this, slot_consume_key_immediate, reinterpret_cast<uintptr_t>(kstate));
    return false;
}
// The event is ignored and only the button number is recorded.
bool MFD::ConsumeButton(int bt, int /*event*/) {
    note_base_call(this, slot_consume_button, static_cast<uintptr_t>(bt));
    return false;
}
char* MFD::ButtonLabel(int bt) {
    note_base_call(this, slot_button_label, static_cast<uintptr_t>(bt));
    return nullptr;
}
// Answers no entries and leaves *menu untouched.
int MFD::ButtonMenu(const MFDBUTTONMENU** menu) const {
    note_base_call(this, slot_button_menu, reinterpret_cast<uintptr_t>(menu));
    return 0;
}
void MFD::WriteStatus(FILEHANDLE scn) const { note_base_call(this, slot_write_status, reinterpret_cast<uintptr_t>(scn)); }
void MFD::ReadStatus(FILEHANDLE scn) { note_base_call(this, slot_read_status, reinterpret_cast<uintptr_t>(scn)); }
void MFD::StoreStatus() const { note_base_call(this, slot_store_status, 0); }
void MFD::RecallStatus() { note_base_call(this, slot_recall_status, 0); }

void MFD::Title(HDC hDC, const char* title) const {
    host.pages.title_page = this;
    // A null title is recorded as empty text and not drawn; the text is cut to 255 characters.
    strncpy(host.pages.title, title ? title : "", sizeof host.pages.title - 1);
    // Drawn at x 10, y 0, where page_texts expects the title of a repaint.
    if (title) TextOutA(hDC, 10, 0, title, static_cast<int>(strlen(title)));
}
