// The plug-in's one module state: the page mode, the bound engine, save mode, and
// what the step loop keeps for itself and for the display page.
#pragma once
#include <cstdint>

#include "records.h"
#include "simapi.h"

using initqv_fn = void(DRAVOST_CALL*)();
using setfor_fn = tdsettyp*(DRAVOST_CALL*)(const setfortyp*);
using maincall_fn = mainrestyp*(DRAVOST_CALL*)(const maincalltyp*);
using funcs_fn = void(DRAVOST_CALL*)(int32_t);

struct quarveltyp {
    int modeid = -1;            // the id the simulator gave the "3D Surface" mode
    void* engine = nullptr;     // the loaded engine library, or none
    maincall_fn maincall = nullptr;
    initqv_fn initqv = nullptr;
    setfor_fn setfor = nullptr;
    funcs_fn funcs = nullptr;
    bool savemode = false;      // apply every answer whose status is not 0

    setfortyp sf{};             // reused for every vessel
    maincalltyp mc{};           // reused for every vessel
    VECTOR3 classtd[3]{};       // copy of the last setfor answer
    mainrestyp answer{};        // copy of the last maincall answer
    VESSEL* current = nullptr;  // the vessel being handled
    VECTOR3 appliedtd[3]{};     // points last taken from an answer

    // Page figures of the focus vessel: its last answer with a status other than 0.
    double pageelev = 0;
    double pageheading = 0;
    double pagecogelev = 0;
    int32_t testsum = 0;        // tests over the vessels of the last step
    int32_t patchcount = 0;     // patches of the last answer of the last step
};

extern quarveltyp qv;
