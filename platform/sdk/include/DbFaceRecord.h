#pragma once
// The face records of polyface meshes: up to four vertex numbers (from 1; negative for a hidden edge after the
// vertex, 0 for no vertex).
#include "DbVertex.h"

class OD_SDK_API OdDbFaceRecord : public OdDbVertex {
  OD_RX_DECLARE_MEMBERS(OdDbFaceRecord);

 public:
  static OdSmartPtr<OdDbFaceRecord> createObject() { return odCreateObject<OdDbFaceRecord>(); }
  // Corners 0 to 3; raise OdError_InvalidIndex for another index.
  short getVertexAt(int index) const;
  void setVertexAt(int index, short vertex);

 private:
  short m_vertices[4] = {0, 0, 0, 0};
};
using OdDbFaceRecordPtr = OdSmartPtr<OdDbFaceRecord>;
