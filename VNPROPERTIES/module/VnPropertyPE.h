#pragma once
// The frame every property extension and printer of the module shares. An extension's source needs
// only this include: a class is its row table and its accessors.
#include <cmath>
#include <cstddef>

#include "DbEntity.h"
#include "VnPrintInfo.h"
#include "VnPropertyFramework.h"
#include "VnPropertyType.h"
#include "VnSystemServices.h"
#include "VnVariant.h"
#include "WorkingPlaneConverter.h"

// Display texts through Qt's lookup under a fixed context.
CVnString vnTr(const char* context, const char* key);

enum VnRowFlags : unsigned {
  kVnRowVisibility4 = 1u,   // gets visibility bit 4 after it is appended
  kVnRowUntranslated = 2u,  // category and name are shown as written
  kVnRowMatchProp = 4u,     // the hidden match-properties row: category "MATCHPROP", visibility 4 only
};

// One static row: written once, in the class's row order.
struct VnRow {
  const char* category;   // key in context "property_groups"
  const char* name;       // key in context "property_types"
  int type;               // CVnVariant type code of the declared type
  const wchar_t* editor;  // editor identifier; null for the default editor
  VnGetMethod get;
  VnSetMethod set;              // null for a row that is never written
  VnIsReadOnlyMethod readOnly;  // null only on the match-properties row
  const wchar_t* icon;          // PNG path; null for a row without icons
  const wchar_t* darkIcon;      // SVG path; null: derived from the PNG path by the bundle's rule
  unsigned flags;
};

struct VnRowTable {
  const VnRow* rows;
  size_t count;
};
template <size_t N>
constexpr VnRowTable vnRows(const VnRow (&rows)[N]) {
  return VnRowTable{rows, N};
}

// A hidden match-properties row: the last row of its class's table.
constexpr VnRow vnMatchPropRow(const char* name, VnGetMethod get, VnSetMethod set) {
  return VnRow{"MATCHPROP", name, 0, nullptr, get, set, nullptr, nullptr, nullptr, kVnRowMatchProp};
}

// ":/F/F_Name.png" -> ":/F/svg_icons/F/F_Name.svg".
CVnString vnSvgIconPath(const wchar_t* pngPath);

// Steps 3 to 7 of the request for descriptions: builds the class's rows once and adds them when the
// object matches. Answers whether the level was reached with a container and the object matches,
// which is when a class adds its dynamic rows.
bool vnAddStaticNames(const OdRxClass* selfClass, const OdRxClass* sdkClass, VnDescriptionArray& names,
                      const VnRowTable& table, CVnPropertiesContainer* container, const OdRxClass* objectClass,
                      const OdRxClass* requestedClass, bool flag);

// An extension class: Self supplies kClassKey, kHasDynamic, s_Names and rows().
template <class Self, class Base, class Sdk>
class VnPropertyPE : public Base {
 public:
  CVnString GetClassName(OdDbObject* object) override;
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container, const OdRxClass* objectClass,
                        const OdRxClass* requestedClass, bool flag) override;
  bool HasDynamicProperties() override;
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override;
};

// Setter results.
constexpr int kVnApplied = 5100;
constexpr int kVnRefused = -5001;

// Getter frame: the empty variant unless the object is a readable T; otherwise read(T*).
template <class T, class F>
CVnVariant vnGet(OdDbObject* object, F read);
// Setter frame: -5001 unless the object is a writable T and the value has the type; otherwise write(T*).
template <class T, class F>
int vnSet(OdDbObject* object, const CVnVariant& value, CVnVariant::Type type, F write);
// The tag of the list entry the palette hands to a setter.
inline int vnChosenTag(const CVnVariant& value) {
  return value.GetCollectionElement().GetTag().GetInt32();
}
// A Yes/No row's setter: tag 1 writes true, tag 0 false, any other tag is refused.
template <class T>
int vnSetYesNo(OdDbObject* object, const CVnVariant& value, void (T::*write)(bool));
// A double that geometry, sizes and scales can hold.
bool vnIsFinite(const CVnVariant& value);
// 5100 when the SDK accepted a write, -5001 when it refused.
inline int vnResult(OdResult r) {
  return r == eOk ? kVnApplied : kVnRefused;
}

// One ordinate (0 X, 1 Y, 2 Z) of a world point shown in the working plane of the object's database.
CVnVariant vnWorkingPlaneOrdinate(const OdDbObject* object, const OdGePoint3d& world, int axis);
// Writes one ordinate in the working plane; writes nothing when the value is the current one.
// Non-finite values are refused.
template <class T>
int vnSetWorkingPlaneOrdinate(OdDbObject* object, const CVnVariant& value, int axis, OdGePoint3d (T::*getPoint)() const,
                              void (T::*setPoint)(const OdGePoint3d&));

// What a printer writes, labels translated in context "info_items".
class VnPrintOut {
 public:
  explicit VnPrintOut(CVnPrintInfoContext& context) : m_c(context) {}
  bool inUcs() const { return m_c.IsPrintInUCS(); }
  // A point or direction as the computed values of the listing want it.
  OdGePoint3d toOutput(const OdGePoint3d& world) const;
  OdGeVector3d toOutput(const OdGeVector3d& world) const;
  void point(const char* key, const OdGePoint3d& world) { m_c.PrintPoint(vnTr("info_items", key), world); }
  void dist(const char* key, double d) { m_c.PrintDist(vnTr("info_items", key), d); }
  void angle(const char* key, double a) { m_c.PrintAngle(vnTr("info_items", key), a); }
  void area(const char* key, double a) { m_c.PrintArea(vnTr("info_items", key), a); }
  void scale(const char* key, double s) { m_c.PrintScale(vnTr("info_items", key), s); }
  void width(const char* key, double w) { m_c.PrintWidth(vnTr("info_items", key), w); }
  void integer(const char* key, int i) { m_c.PrintInt(vnTr("info_items", key), i); }
  void flag(const char* key, bool b) { m_c.PrintBool(vnTr("info_items", key), b); }
  void text(const char* key, const CVnString& s) { m_c.PrintString(vnTr("info_items", key), s); }
  void vector(const char* key, const OdGeVector3d& v) { m_c.PrintVector3D(vnTr("info_items", key), v); }
  CVnPrintInfoContext& context() { return m_c; }

 private:
  CVnPrintInfoContext& m_c;
};

// Printer frame, after the base has written the header: body(T*, out) when the object is a T.
template <class T, class F>
void vnPrintBody(OdDbObject* object, CVnPrintInfoContext& context, F body);

// An angle as the palette shows it: 2pi added once to a negative one.
inline double vnPositiveAngle(double a) {
  return a < 0.0 ? a + 6.283185307179586 : a;
}
// A size the user typed that means "keep the current one": within 1e-10 of zero, or NaN.
inline bool vnNearZeroOrNaN(double v) {
  return std::isnan(v) || (v >= -1e-10 && v <= 1e-10);
}

// The direction of (dx, dy) from the X axis in [0, 2pi); 0 for a vector within 1e-10 of zero.
double vnPlanarAngle(double dx, double dy);

#include "VnPropertyPE.inl"
