// The simulator's vessel interface: what a plug-in may read and set of one vessel.
#pragma once
#include "simapi.h"

class HOSTAPI VESSEL {
  public:
    explicit VESSEL(OBJHANDLE hVessel, int fmodel = 1);
    virtual ~VESSEL();

    OBJHANDLE GetHandle() const;
    // The body the vessel's altitude and position refer to.
    OBJHANDLE GetSurfaceRef() const;
    const char* GetName() const;
    // The class name, or 0 when the vessel has none.
    const char* GetClassName() const;

    double GetCOG_elev() const;
    double GetSize() const;
    void SetSize(double size) const;
    double GetAltitude() const;
    // Longitude and latitude (radians) and distance from the body's centre.
    void GetEquPos(double& longitude, double& latitude, double& radius) const;
    double GetPitch() const;
    double GetBank() const;
    double GetAOA() const;

    void GetGlobalPos(VECTOR3& pos) const;
    // Between the global frame and the vessel's own frame (y up, z forward).
    void Global2Local(const VECTOR3& glob, VECTOR3& loc) const;
    void Local2Global(const VECTOR3& loc, VECTOR3& glob) const;

    void SetTouchdownPoints(const VECTOR3& pt1, const VECTOR3& pt2, const VECTOR3& pt3) const;

  private:
    OBJHANDLE handle;
};
