/*
 * Keeps the values of extruded, lofted, plane, revolved and swept surfaces, over a base class that
 * holds two isoline densities. The sweep and loft settings are plain records that travel by copy:
 * a caller reads the record from the surface, changes fields in its copy and hands the whole
 * record back through the surface's setter. Editing the copy alone changes nothing in the surface.
 * Extruded and swept surfaces share one record type; the lofted surface has its own.
 */
#pragma once
// Procedural surfaces with their option records. The stand-in keeps each value its getters answer; nothing is
// derived from the profile, which is not modelled.
#include <cstdint>

#include "DbEntity.h"

typedef std::uint16_t OdUInt16;

// How a profile is swept: read whole and written back whole.
class OD_SDK_API OdDbSweepOptions {
 public:
  double draftAngle() const { return m_draftAngle; }
  void setDraftAngle(double a) { m_draftAngle = a; }
  double alignAngle() const { return m_alignAngle; }
  void setAlignAngle(double a) { m_alignAngle = a; }
  double scaleFactor() const { return m_scaleFactor; }
  void setScaleFactor(double s) { m_scaleFactor = s; }
  double twistAngle() const { return m_twistAngle; }
  void setTwistAngle(double a) { m_twistAngle = a; }
  bool bank() const { return m_bank; }
  void setBank(bool on) { m_bank = on; }
  // Compares the doubles exactly, without a tolerance: an angle computed as 0.1 + 0.2 differs from
  // one stored as 0.3, and a record holding a NaN does not even equal itself.
  bool operator==(const OdDbSweepOptions& o) const {
    return m_draftAngle == o.m_draftAngle && m_alignAngle == o.m_alignAngle && m_scaleFactor == o.m_scaleFactor &&
           m_twistAngle == o.m_twistAngle && m_bank == o.m_bank;
  }

 private:
  // The scale starts at 1 and the angles at 0, so a fresh record asks for no scaling, draft or
  // twist.
  double m_draftAngle = 0.0, m_alignAngle = 0.0, m_scaleFactor = 1.0, m_twistAngle = 0.0;
  bool m_bank = false;
};

// How a loft meets its cross sections.
class OD_SDK_API OdDbLoftOptions {
 public:
  // A fixed underlying type: a stored option outside the named ones is a value of the type.
  enum NormalOption : int {
    kNoNormal = 0,
    kFirstNormal = 1,
    kLastNormal = 2,
    kEndsNormal = 3,
    kAllNormal = 4,
    kUseDraftAngles = 5
  };
  bool ruled() const { return m_ruled; }
  void setRuled(bool on) { m_ruled = on; }
  // Kept as stored, also outside the named options.
  NormalOption normal() const { return m_normal; }
  // Takes a value cast from any int without checking it: after a cast 7, normal() answers 7, so a
  // switch over the options needs a default case.
  void setNormal(NormalOption n) { m_normal = n; }
  bool closed() const { return m_closed; }
  void setClosed(bool on) { m_closed = on; }
  bool operator==(const OdDbLoftOptions& o) const {
    return m_ruled == o.m_ruled && m_normal == o.m_normal && m_closed == o.m_closed;
  }

 private:
  bool m_ruled = false, m_closed = false;
  NormalOption m_normal = kNoNormal;
};

class OD_SDK_API OdDbSurface : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbSurface);

 public:
  static OdSmartPtr<OdDbSurface> createObject() { return odCreateObject<OdDbSurface>(); }
  virtual OdUInt16 uIsolineDensity() const { return m_u; }
  // The parameter is 16 bits wide and unsigned, so a wider argument is reduced modulo 65536 before
  // the call: 65537 arrives as 1 and -1 as 65535. Range checks on an int belong before the
  // conversion.
  virtual OdResult setUIsolineDensity(OdUInt16 n);
  virtual OdUInt16 vIsolineDensity() const { return m_v; }
  virtual OdResult setVIsolineDensity(OdUInt16 n);

 private:
  OdUInt16 m_u = 6, m_v = 6;
};
using OdDbSurfacePtr = OdSmartPtr<OdDbSurface>;

class OD_SDK_API OdDbExtrudedSurface : public OdDbSurface {
  OD_RX_DECLARE_MEMBERS(OdDbExtrudedSurface);

 public:
  static OdSmartPtr<OdDbExtrudedSurface> createObject() { return odCreateObject<OdDbExtrudedSurface>(); }
  double getHeight() const { return m_height; }
  void setHeight(double h);
  // Overwrites every field of the caller's record. To change the twist alone, read the record here
  // first; one built from scratch would also carry draft 0 and scale 1 into setSweepOptions.
  void getSweepOptions(OdDbSweepOptions& options) const { options = m_options; }
  OdResult setSweepOptions(const OdDbSweepOptions& options);
  // World coordinates.
  OdGeVector3d getSweepVec() const { return m_sweepVec; }
  void setSweepVec(const OdGeVector3d& v);

 private:
  // getHeight answers this field and not the length of m_sweepVec; the two merely start out equal,
  // at 1.
  double m_height = 1.0;
  OdDbSweepOptions m_options;
  OdGeVector3d m_sweepVec{0, 0, 1};
};

class OD_SDK_API OdDbLoftedSurface : public OdDbSurface {
  OD_RX_DECLARE_MEMBERS(OdDbLoftedSurface);

 public:
  static OdSmartPtr<OdDbLoftedSurface> createObject() { return odCreateObject<OdDbLoftedSurface>(); }
  int numCrossSections() const { return m_crossSections; }
  int numGuideCurves() const { return m_guideCurves; }
  // Host and tests: the curves themselves are not modelled.
  void setNumCrossSections(int n) { m_crossSections = n; }
  void setNumGuideCurves(int n) { m_guideCurves = n; }
  void getLoftOptions(OdDbLoftOptions& options) const { options = m_options; }
  OdResult setLoftOptions(const OdDbLoftOptions& options);

 private:
  // The counts are plain numbers with no curves behind them: a new loft already reports two cross
  // sections and no guide curves.
  int m_crossSections = 2, m_guideCurves = 0;
  OdDbLoftOptions m_options;
};

// Adds no state of its own: what it stores beyond an entity is the base's two isoline densities.
class OD_SDK_API OdDbPlaneSurface : public OdDbSurface {
  OD_RX_DECLARE_MEMBERS(OdDbPlaneSurface);

 public:
  static OdSmartPtr<OdDbPlaneSurface> createObject() { return odCreateObject<OdDbPlaneSurface>(); }
};

class OD_SDK_API OdDbRevolvedSurface : public OdDbSurface {
  OD_RX_DECLARE_MEMBERS(OdDbRevolvedSurface);

 public:
  static OdSmartPtr<OdDbRevolvedSurface> createObject() { return odCreateObject<OdDbRevolvedSurface>(); }
  double getRevolveAngle() const { return m_angle; }
  void setRevolveAngle(double a);
  // World coordinates.
  OdGePoint3d getAxisPnt() const { return m_axisPnt; }
  void setAxisPnt(const OdGePoint3d& p);
  OdGeVector3d getAxisVec() const { return m_axisVec; }
  void setAxisVec(const OdGeVector3d& v);

 private:
  // In radians, 2 * pi: a new surface makes a full turn.
  double m_angle = 6.283185307179586;
  OdGePoint3d m_axisPnt;
  OdGeVector3d m_axisVec{0, 0, 1};
};

class OD_SDK_API OdDbSweptSurface : public OdDbSurface {
  OD_RX_DECLARE_MEMBERS(OdDbSweptSurface);

 public:
  static OdSmartPtr<OdDbSweptSurface> createObject() { return odCreateObject<OdDbSweptSurface>(); }
  // Works as in OdDbExtrudedSurface: the caller gets a copy, and its edits reach the surface only
  // through setSweepOptions.
  void getSweepOptions(OdDbSweepOptions& options) const { options = m_options; }
  OdResult setSweepOptions(const OdDbSweepOptions& options);

 private:
  OdDbSweepOptions m_options;
};
