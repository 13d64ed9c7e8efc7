// The simulator's vessel interface: what a module may read and set of one vessel.
// VESSEL has no virtual functions and is never made, copied or deleted by a module;
// the simulator hands out pointers to it (possibly inside a vessel add-on's object).
#pragma once
#include "simapi.h"

// The handle getters return `const OBJHANDLE`, a spelling that is part of their
// exported names; the qualifier has no other effect.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-qualifiers"

class HOSTAPI VESSEL {
  public:
    VESSEL(const OBJHANDLE hVessel, int fmodel = 1);
    VESSEL(const VESSEL&) = delete;
    VESSEL& operator=(const VESSEL&) = delete;

    const OBJHANDLE GetHandle() const;
    // The body the vessel's altitude and position refer to, or 0 when none.
    const OBJHANDLE GetSurfaceRef() const;
    char* GetName() const;
    // The class name, or 0 when the vessel has none.
    char* GetClassName() const;

    double GetCOG_elev() const;
    double GetSize() const;
    void SetSize(double size) const;
    double GetAltitude() const;
    // Longitude and latitude (radians) and distance from the reference body's
    // centre; answers the body, or 0 (outputs untouched) when there is none.
    OBJHANDLE GetEquPos(double& longitude, double& latitude, double& radius) const;
    double GetPitch() const;
    double GetBank() const;
    double GetAOA() const;

    void GetGlobalPos(VECTOR3& pos) const;
    // Between the global frame and the vessel's own frame (x right, y up, z forward).
    void Global2Local(const VECTOR3& global, VECTOR3& local) const;
    void Local2Global(const VECTOR3& local, VECTOR3& global) const;

    // The three points the vessel rests on, in its own frame.
    void SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const;

  private:
    OBJHANDLE handle;     // the vessel's object
    [[maybe_unused]] void* sim_vessel;  // the simulator's own record of it
};

#pragma GCC diagnostic pop

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(VESSEL) == 8, "VESSEL: two pointers, no function table");
#elif defined(_WIN64)
static_assert(sizeof(VESSEL) == 16, "VESSEL: two pointers, no function table");
#endif
