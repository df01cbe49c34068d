#pragma once
// Vertices: the sub-entities of polylines.
#include "DbEntity.h"

class OD_SDK_API OdDbVertex : public OdDbEntity {
  OD_RX_DECLARE_MEMBERS(OdDbVertex);
};
using OdDbVertexPtr = OdSmartPtr<OdDbVertex>;
