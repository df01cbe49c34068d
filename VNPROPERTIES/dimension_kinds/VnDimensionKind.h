#pragma once
// What the nine dimension kinds share: the extension frame (their rows after their base's, no dynamic rows of
// their own) and the listing printer, one template driven by each kind's listing table.
#include <type_traits>

#include "DbDictionary.h"
#include "VnConstraints.h"
#include "VnCurvesHelper.h"
#include "dimensions/VnDimensionPE.h"

// A kind's extension: the dynamic rows come once, from the dimension base.
template <class Self, class Base, class Sdk>
class VnDimensionKindPE : public VnPropertyPE<Self, Base, Sdk> {};

// One defining point of a listing: its label key in "info_items" and the kind's accessor.
struct VnDefiningPoint {
  const char* key;
  OdGePoint3d (*point)(const OdDbDimension* dimension);
};
template <class Kind, OdGePoint3d (Kind::*Get)() const>
OdGePoint3d vnPointOf(const OdDbDimension* dimension) {
  return (static_cast<const Kind*>(dimension)->*Get)();
}

// The defining points of the kinds measured on an arc: the extension lines' points, the centre and the arc point.
template <class Kind>
const VnDefiningPoint kVnArcPoints[] = {
    {"1st extension defining point", vnPointOf<Kind, &Kind::xLine1Point>},
    {"2st extension defining point", vnPointOf<Kind, &Kind::xLine2Point>},
    {"arc center defining point", vnPointOf<Kind, &Kind::centerPoint>},
    {"dimension arc defining point", vnPointOf<Kind, &Kind::arcPoint>},
};

// How a kind is listed.
struct VnKindListing {
  const char* type;       // the kind's word in "info_values"
  bool constraintLines;   // what the constraint services print for it
  bool associationEntry;  // "related" from the "ACAD_DIMASSOC" entry, not the associativity services
  bool textPlacement;     // DIMTMOVE and DIMUPT after the overrides
  const VnDefiningPoint* points;
  size_t pointCount;
};

// A kind's printer: the header, the annotation lines (printers on CVnDimensionInfo), the constraint lines,
// "related", the kind, its defining points as stored, the text, the style's name, the overrides (printers on
// CVnDimensionInfo) and, for some, the text placement. Self supplies kListing; another object gets the header.
template <class Self, class Sdk, class Base = CVnDimensionInfo>
class VnDimensionKindInfo : public Base {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override {
    CVnPrintObjectInfoPE::PrintObjectInfo(object, context);
    OdSmartPtr<Sdk> d = Sdk::cast(object);
    if (d.isNull()) return;
    constexpr bool kDimensionBase = std::is_base_of_v<CVnDimensionInfo, Base>;
    if constexpr (kDimensionBase) this->PrintAnnotationInfo(object, context);
    const VnKindListing& l = Self::kListing;
    VnPrintOut out(context);
    if (l.constraintLines) {
      ConstraintUtils* utils = GetConstraintUtils();
      DimConstraintService* service = utils ? utils->GetDimConstraintService() : nullptr;
      if (service) service->PrintDimensionInfo(d.get(), context);
    }
    if (!l.associationEntry) {
      out.flag("related", VnCurvesHelper::IsDimensionAssociated(OdDbEntityPtr(d.get())));
    } else if (!d->extensionDictionary().isNull()) {
      // A dictionary that does not open, or is none, raises the SDK's error.
      OdDbDictionaryPtr dict = d->extensionDictionary().safeOpenObject();
      out.flag("related", dict->has(L"ACAD_DIMASSOC"));
    }
    out.text("type", vnTr("info_values", l.type));
    for (size_t i = 0; i < l.pointCount; ++i) out.point(l.points[i].key, l.points[i].point(d.get()));
    out.point("default text position", d->textPosition());
    out.text("default text", CVnString(d->dimensionText()));
    if (OdDbObjectPtr style = d->dimensionStyle().openObject(); !style.isNull()) {
      OdDbDimStyleTableRecordPtr record = style;  // another class raises the SDK's class error
      out.text("DimensionStyle", CVnString(record->getName()));
    }
    if constexpr (kDimensionBase) this->PrintDimOverrides(object, context);
    if (l.textPlacement) {
      out.integer("DIMTMOVE", d->dimtmove());
      out.flag("DIMUPT", d->dimupt());
    }
  }
};
