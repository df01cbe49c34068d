#pragma once
// The listing of a dimension's, leader's or tolerance frame's overrides of its dimension style.
#include "DbDimStyleTableRecord.h"
#include "VnPrintInfo.h"

// After the heading "Dimension style overrides", one line per dimension variable whose value on the object
// differs from its style's, labelled DIM and the variable's name, valued as the object uses it. Nothing while
// the style does not open as a dimension style.
void vnPrintOverrideLines(const OdDbDimStyleTableRecord* effective, const OdDbObjectId& styleId,
                          CVnPrintInfoContext& context);

// The line "DimensionStyle" with the name of the style record; none for an id that does not open. An id of
// another class than a dimension style lets the SDK's class error through.
void vnPrintStyleName(const OdDbObjectId& styleId, CVnPrintInfoContext& context);

// The same for an object of the class Styled (OdDbDimension, OdDbLeader, OdDbFcf); nothing for another object.
template <class Styled>
void vnPrintDimOverrides(OdDbObject* object, CVnPrintInfoContext& context) {
  OdSmartPtr<Styled> styled = Styled::cast(object);
  if (styled.isNull()) return;
  // Takes the object's own values where it overrides its style; it never joins a drawing.
  OdDbDimStyleTableRecordPtr effective = OdDbDimStyleTableRecord::createObject();
  styled->getDimstyleData(effective.get());
  vnPrintOverrideLines(effective.get(), styled->dimensionStyle(), context);
}
