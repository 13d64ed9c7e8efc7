// The newer page class the simulator looks for in every page it gets: it derives
// from MFD and draws through a sketchpad. The test host only needs its run-time type,
// for the dynamic_cast the simulator makes.
#pragma once
#include "mfd.h"

namespace oapi {
class Sketchpad;
}

class MFD2 : public MFD {
  public:
    MFD2(DWORD w, DWORD h, VESSEL* vessel);
    using MFD::Update;
    virtual bool Update(oapi::Sketchpad* skp);
};
