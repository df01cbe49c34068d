#pragma once
// The "General" rows of every entity; the extension of OdDbEntity and the base of the entity extensions.
#include "module/VnPropertyPE.h"

class CVnEntityPE : public VnPropertyPE<CVnEntityPE, CVnPropertyPEImpl, OdDbEntity> {
  OD_RX_DECLARE_MEMBERS(CVnEntityPE);

 public:
  static constexpr const char* kClassKey = "Entity";
  static VnRowTable rows();

  static CVnVariant GetColor(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetColor(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                      const CVnVariant& extra);
  static CVnVariant GetLayer(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetLayer(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                      const CVnVariant& extra);
  static CVnVariant GetLinetype(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetLinetype(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                         const CVnVariant& extra);
  static CVnVariant GetLinetypeScale(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetLinetypeScale(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                              const CVnVariant& extra);
  static bool IsLinetypeScaleReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static CVnVariant GetPlotStyle(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetPlotStyle(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                          const CVnVariant& extra);
  static bool IsPlotStyleReadOnly(OdDbObject* object, CVnPropertyDescription* desc);
  static CVnVariant GetLineweight(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetLineweight(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                           const CVnVariant& extra);
  static CVnVariant GetHyperlink(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetHyperlink(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                          const CVnVariant& extra);
  static CVnVariant GetTransparency(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static int SetTransparency(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& value,
                             const CVnVariant& extra);
};
