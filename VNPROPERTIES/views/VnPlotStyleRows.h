#pragma once
// The "PrintStyle" rows that layout viewports and model view tiles share: the drawing's current plot style, the
// current layout's plot-style table, its kind and whether the layout shows plot styles. None concerns the object
// itself; each write refreshes the display. Served is the class whose objects the rows serve.
#include "module/VnPropertyPE.h"

namespace vnplotstyle {
// The getters read only an object of the served class open for read.
CVnVariant getStyle(OdDbObject* o, const OdRxClass* served);
bool isStyleReadOnly(OdDbObject* o, CVnPropertyDescription*);
CVnVariant getTable(OdDbObject* o, const OdRxClass* served);
CVnVariant getDisplay(OdDbObject* o, const OdRxClass* served);
int setStyle(OdDbObject* o, const OdRxClass* served, const CVnVariant& v);
int setTable(OdDbObject* o, const OdRxClass* served, const CVnVariant& v);
int setDisplay(OdDbObject* o, const OdRxClass* served, const CVnVariant& v);
CVnVariant getType(OdDbObject* o, const OdRxClass* served);

template <class T>
CVnVariant getStyleOf(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return getStyle(o, T::desc());
}
template <class T>
CVnVariant getTableOf(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return getTable(o, T::desc());
}
template <class T>
CVnVariant getDisplayOf(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return getDisplay(o, T::desc());
}
template <class T>
int setStyleOf(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setStyle(o, T::desc(), v);
}
template <class T>
int setTableOf(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setTable(o, T::desc(), v);
}
template <class T>
int setDisplayOf(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return setDisplay(o, T::desc(), v);
}
template <class T>
CVnVariant getTypeOf(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return getType(o, T::desc());
}
}  // namespace vnplotstyle

// "Style", "Table", "Type" and "Display", in this order; Type is read-only and has no setter.
template <class T>
VnRow vnPlotStyleRow() {
  return vnRow("PrintStyle", "Style", vnplotstyle::getStyleOf<T>, vnplotstyle::setStyleOf<T>,
               L":/Plot_style/Plot_style_PlotStyle.png")
      .typed(kVnTypeString, CVnPropertyType::kPlotStyleGUID)
      .readOnlyWhen(vnplotstyle::isStyleReadOnly);
}
template <class T>
VnRow vnPlotStyleTableRow() {
  return vnRow("PrintStyle", "Table", vnplotstyle::getTableOf<T>, vnplotstyle::setTableOf<T>,
               L":/Plot_style/Plot_style_PlotStyleTable.png")
      .typed(kVnTypeCollection);
}
template <class T>
VnRow vnPlotTableTypeRow() {
  return vnRow("PrintStyle", "Type", vnplotstyle::getTypeOf<T>, nullptr, L":/Plot_style/Plot_style_PlotStyleType.png")
      .typed(kVnTypeString);
}
template <class T>
VnRow vnDisplayPlotStyleRow() {
  return vnRow("PrintStyle", "Display", vnplotstyle::getDisplayOf<T>, vnplotstyle::setDisplayOf<T>,
               L":/Plot_style/Plot_style_PlotStyleSwitch.png");
}
