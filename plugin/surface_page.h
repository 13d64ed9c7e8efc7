// The "3D Surface" display page: what the engine found for the focus vessel, its
// position and attitude, the engine's work, and the HLT and SAV buttons. It keeps
// nothing of its own: every open page shows the module state.
#pragma once
#include "mfd.h"

namespace quarvel {

class surface_page : public MFD {
  public:
    surface_page(DWORD w, DWORD h, VESSEL* vessel);
    ~surface_page() override;
    void Update(HDC hDC) override;
    bool ConsumeButton(int bt, int event) override;
    char* ButtonLabel(int bt) override;
    int ButtonMenu(const MFDBUTTONMENU** menu) const override;
};

// The mode's message callback: makes a page when a display opens the mode.
intptr_t surface_page_message(UINT msg, UINT mfd, WPARAM wparam, LPARAM lparam);

}  // namespace quarvel
