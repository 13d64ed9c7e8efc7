// The simulator's display page base class and the device context pages draw into.
// The stand-in's device context keeps every text drawn and where, so that it can
// be read back.
#pragma once
#include <cstdio>

#include "simapi.h"

struct hostdc;
typedef hostdc* HDC;

// Draws len bytes of str at (x, y) pixels of the page.
HOSTAPI bool TextOut(HDC hdc, int x, int y, const char* str, int len);

// One entry of a page's button menu.
struct MFDBUTTONMENU {
    const char* line1;
    const char* line2;
    char selchar;
};

class HOSTAPI MFD {
  public:
    MFD(DWORD w, DWORD h, VESSEL* vessel);
    virtual ~MFD();
    // Repaint: the page draws itself into the device context.
    virtual void Update(HDC hDC) = 0;
    virtual bool ConsumeKeyImmediate(char* kstate);
    virtual bool ConsumeKeyBuffered(DWORD key);
    virtual bool ConsumeButton(int bt, int event);
    // Label of a button, or 0 when the button has none.
    virtual char* ButtonLabel(int bt);
    // Sets *menu (when given) to the page's button menu; returns its length.
    virtual int ButtonMenu(const MFDBUTTONMENU** menu) const;
    virtual void WriteStatus(FILE* scn) const;
    virtual void ReadStatus(FILE* scn);
    virtual void StoreStatus() const;
    virtual void RecallStatus();

  protected:
    // Draws the page's title line.
    void Title(HDC hDC, const char* title) const;
    DWORD W, H;
    VESSEL* pV;
};
