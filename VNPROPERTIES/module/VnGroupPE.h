#pragma once
// A group: its name, description, selectability and members, all read-only and untranslated.
#include "DbGroup.h"
#include "VnPropertyPE.h"

class CVnGroupPE : public VnPropertyPE<CVnGroupPE, CVnPropertyPEImpl, OdDbGroup> {
  OD_RX_DECLARE_MEMBERS(CVnGroupPE);

 public:
  static constexpr const char* kClassKey = "Group";
  static constexpr bool kHasDynamic = false;
  static VnDescriptionArray s_Names;
  static VnRowTable rows();

  static CVnVariant GetName(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static CVnVariant GetDescription(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static CVnVariant GetSelectableEntities(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
  static CVnVariant GetAllEntities(OdDbObject* object, CVnPropertyDescription* desc, const CVnVariant& extra);
};
