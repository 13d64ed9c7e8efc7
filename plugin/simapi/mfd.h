// The simulator's display page base class and its button menu record, in the
// simulator's layout: a page object of 28 bytes on x86, 40 on x64 (the simulator
// writes the font cell and its own instrument pointer into it once it has the page)
// and a function table in the order below, which is the order of the simulator's
// slots in both builds.
#pragma once
#include "simapi.h"
#include "vessel.h"

// One entry of a page's button menu: packed, 9 bytes on 32-bit Windows and 17 on
// 64-bit, so that in an array every entry after the first has unaligned pointers.
#pragma pack(push, 1)
struct MFDBUTTONMENU {
    const char* line1;
    const char* line2;
    char selchar;
};
#pragma pack(pop)

class HOSTAPI MFD {
  public:
    MFD(DWORD w, DWORD h, VESSEL* vessel);
    virtual ~MFD();
    // Repaint: the page draws itself into the device context.
    virtual void Update(HDC hDC) = 0;
    virtual bool ConsumeKeyBuffered(DWORD key);
    virtual bool ConsumeKeyImmediate(char* kstate);
    virtual bool ConsumeButton(int bt, int event);
    // Label of a button, or 0 when the button has none.
    virtual char* ButtonLabel(int bt);
    // Sets *menu (when given) to the page's button menu; returns its length.
    virtual int ButtonMenu(const MFDBUTTONMENU** menu) const;
    virtual void WriteStatus(FILEHANDLE scn) const;
    virtual void ReadStatus(FILEHANDLE scn);
    virtual void StoreStatus() const;
    virtual void RecallStatus();
    // Draws the page's title line.
    void Title(HDC hDC, const char* title) const;

  protected:
    DWORD W, H;    // the display's size in pixels
    DWORD cw, ch;  // the default font's cell, set by the simulator
    VESSEL* pV;    // the vessel the page was opened for

  private:
    friend struct mfd_layout;
    [[maybe_unused]] void* instrument;  // the simulator's display that shows the page
};

// The 32-bit and the 64-bit Windows layouts, checked where the members are visible.
struct mfd_layout {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // MFD has a function table, hence no standard layout
#if UINTPTR_MAX == 0xFFFFFFFFu
    static_assert(sizeof(MFD) == 28 && alignof(MFD) == 4, "MFD: 28 bytes");
    static_assert(offsetof(MFD, W) == 4 && offsetof(MFD, H) == 8 && offsetof(MFD, cw) == 12 &&
                      offsetof(MFD, ch) == 16 && offsetof(MFD, pV) == 20 && offsetof(MFD, instrument) == 24,
                  "MFD members");
#elif defined(_WIN64)
    static_assert(sizeof(MFD) == 40 && alignof(MFD) == 8, "MFD: 40 bytes on x64");
    static_assert(offsetof(MFD, W) == 8 && offsetof(MFD, H) == 12 && offsetof(MFD, cw) == 16 &&
                      offsetof(MFD, ch) == 20 && offsetof(MFD, pV) == 24 && offsetof(MFD, instrument) == 32,
                  "MFD members on x64");
#endif
#pragma GCC diagnostic pop
};

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(MFDBUTTONMENU) == 9 && offsetof(MFDBUTTONMENU, line2) == 4 &&
                  offsetof(MFDBUTTONMENU, selchar) == 8,
              "MFDBUTTONMENU: packed, 9 bytes");
#elif defined(_WIN64)
static_assert(sizeof(MFDBUTTONMENU) == 17 && offsetof(MFDBUTTONMENU, line2) == 8 &&
                  offsetof(MFDBUTTONMENU, selchar) == 16,
              "MFDBUTTONMENU: packed, 17 bytes on x64");
#endif
