#pragma once
// The platform's annotation-scale services. Every call is recorded in the SDK trace so tests can see it.
#include <vector>

#include "DbDatabase.h"
#include "DbEntity.h"
#include "VnPropertyFramework.h"

// One annotation scale of a drawing.
class VN_FRAMEWORK_API CVnAnnotationScale : public OdRxObject {
 public:
  CVnAnnotationScale(const CVnString& name, double factor) : m_name(name), m_factor(factor) {}
  CVnString GetName() const { return m_name; }
  // The factor by which a model-space height is multiplied to give the height on the sheet.
  double GetScaleFactor() const { return m_factor; }

 private:
  CVnString m_name;
  double m_factor;
};
using CVnAnnotationScalePtr = OdSmartPtr<CVnAnnotationScale>;

class CVnDatabase;

// The drawing's list of standard scales.
class VN_FRAMEWORK_API CVnScaleList {
 public:
  struct Scale {
    CVnString name;
    // The factor is paperUnits / drawingUnits.
    double paperUnits = 1.0;
    double drawingUnits = 1.0;
    // Where the scale stands in the drawing's list.
    int index = 0;
  };
  CVnScaleList(CVnDatabase* db, bool xrefScales, bool withHidden);
  // The scales of one type (2: the viewport scales), in the drawing's order.
  std::vector<Scale> GetScaleList(int type) const;

 private:
  CVnDatabase* m_db;
};

class VN_FRAMEWORK_API CVnObjectAnnotationContext {
 public:
  explicit CVnObjectAnnotationContext(const OdDbObjectId& id);
  explicit CVnObjectAnnotationContext(const OdDbObjectIdArray& ids);

  // Whether the object is annotative. The out-flag, when given, tells whether its orientation follows the
  // sheet (the object carries a non-zero "AcadAnnoPO" flag), which locks the rotation of annotative text.
  static bool IsAnnotative(const OdDbObjectId& id, bool* orientationFollowsSheet = nullptr);
  static bool SetAnnotative(const OdDbObjectId& id, bool on, bool byStyle);
  // Makes a dimension or multileader annotative exactly when its style is.
  static bool SetAnnotativeByStyle(const OdDbObjectId& id);
  // Makes a dimension, leader, tolerance frame or multileader annotative or not, with the dimension overrides that go
  // with it.
  static bool UpdateDimensionsOverrides(const OdDbObjectId& id, bool on);
  // The scale of this name in the drawing, or null.
  static CVnAnnotationScalePtr GetByName(OdDbDatabase* db, const CVnString& name);
  // Applies a height to a text; for annotative text the height is the height on the sheet.
  static bool UpdateAnnotativeTextHeight(const OdDbEntityPtr& entity, double height);
  // Brings a text up to date with its text style after the style changed.
  static bool UpdateTextFromTextStyle(const OdDbEntityPtr& entity);

  // The name of the drawing's current annotation scale.
  CVnString GetCurrentScale() const;
  // The names of the drawing's annotation scales, in the drawing's order (filter 0: every scale).
  OdArray<CVnString> GetScales(int filter) const;
  // Whether scale lists also offer the scales of external references.
  static bool m_bXRefScales;
  // The dialog that adds and removes annotation scales of the objects; the stand-in records it.
  bool ShowAddRemoveUI();

 private:
  OdDbObjectIdArray m_ids;
};
