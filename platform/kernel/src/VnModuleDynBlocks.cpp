/*
 * Recognises dynamic blocks and wraps block references, their properties and their parameters for
 * the rest of the program; unit and colour texts are also made here. CVnModuleDynBlocks is the
 * single entry point that creates the wrappers. A reference wrapper first decides whether the
 * block is dynamic and then gives out its properties, which callers wrap one at a time. The
 * wrappers accept null and answer with neutral values, so callers need not test before each
 * question.
 */
#include "VnModuleDynBlocks.h"

#include <string>

#include "DbBlockTableRecord.h"
#include "VnUtils.h"

bool CVnDbDynBlockReferenceWrapper::IsDynamicBlock(const OdDbObjectId& id) const {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::cast(o.get());
  // An id that does not lead to a block record gives a null cast and counts as not dynamic.
  return !record.isNull() && !record->dynamicBlockName().isEmpty();
}

CVnModuleDynBlocks* CVnModuleDynBlocks::instance() {
  static CVnModuleDynBlocks blocks;
  return &blocks;
}

CVnString CVnUtils::GetDynBlockName(const OdDbBlockTableRecordPtr& record) {
  return record.isNull() ? CVnString() : CVnString(record->dynamicBlockName());
}

OdDbObjectId CVnUtils::GetDynBlockId(const OdDbBlockReferencePtr& reference) {
  return reference.isNull() ? OdDbObjectId() : reference->dynamicBlockTableRecord();
}

// The view's properties, a definition other than the reference's own block, or an own block that is a dynamic
// block: a plain reference names its own block as its definition. Every palette of a reference asks, so the block
// is read where it is, not opened.
bool CVnDynBlockReference::isDynamicBlock() const {
  if (!m_reference) return false;
  const OdDbObjectId definition = m_reference->dynamicBlockTableRecord();
  // The cheap tests on the reference come first; the block record is looked at just when both
  // leave the question open.
  if (!m_reference->dynBlockProperties().isEmpty() || definition != m_reference->blockTableRecord()) return true;
  // An erased definition is treated as absent, so its old name cannot make the reference dynamic.
  const OdDbObject* block = definition.isErased() ? nullptr : definition.objectUnopened();
  // The kind must be tested before the static_cast, which checks nothing itself.
  return block && block->isKindOf(OdDbBlockTableRecord::desc()) &&
         !static_cast<const OdDbBlockTableRecord*>(block)->dynamicBlockName().isEmpty();
}

void CVnDynBlockReference::getBlockProperties(OdArray<OdDbDynBlockReferencePropertyPtr>& properties) const {
  // Cleared first, so a plain or null reference leaves an empty array and not the caller's earlier
  // content.
  properties.clear();
  if (isDynamicBlock()) properties = m_reference->dynBlockProperties();
}

OdString CVnDynBlockReferenceProperty::propertyName() const {
  return m_p.isNull() ? OdString() : m_p->propertyName();
}
bool CVnDynBlockReferenceProperty::readOnly() const {
  // A missing property counts as read-only, in line with setValue, which returns false for it;
  // show likewise hides it.
  return m_p.isNull() || m_p->readOnly();
}
bool CVnDynBlockReferenceProperty::show() const {
  return !m_p.isNull() && m_p->show();
}
OdString CVnDynBlockReferenceProperty::description() const {
  return m_p.isNull() ? OdString() : m_p->description();
}
int CVnDynBlockReferenceProperty::unitsType() const {
  return m_p.isNull() ? 0 : m_p->unitsType();
}
void CVnDynBlockReferenceProperty::getAllowedValues(OdArray<OdResBufPtr>& values) const {
  values.clear();
  if (!m_p.isNull()) values = m_p->getAllowedValues();
}
OdResBufPtr CVnDynBlockReferenceProperty::value() const {
  return m_p.isNull() ? OdResBufPtr() : m_p->value();
}
bool CVnDynBlockReferenceProperty::setValue(const OdResBuf& item) {
  return !m_p.isNull() && m_p->setValue(item);
}
OdDbBlockParameterPtr CVnDynBlockReferenceProperty::blockParameter() const {
  return m_p.isNull() ? OdDbBlockParameterPtr() : m_p->blockParameter();
}

// Creates a new wrapper at every call, so two wrappers of one reference are different objects and
// cannot be compared by address.
OdSmartPtr<CVnDynBlockReference> CVnModuleDynBlocks::DbDynBlockReference_wrapper(const OdDbBlockReference* reference) {
  return OdRxObjectImpl<CVnDynBlockReference>::createObject(reference);
}
OdSmartPtr<CVnDynBlockReferenceProperty> CVnModuleDynBlocks::DbDynBlockReferenceProperty_wrapper(
    const OdDbDynBlockReferencePropertyPtr& property) {
  return OdRxObjectImpl<CVnDynBlockReferenceProperty>::createObject(property);
}
OdSmartPtr<CVnBlockParameter> CVnModuleDynBlocks::DbBlockParameter_wrapper(const OdDbBlockParameterPtr& parameter) {
  return OdRxObjectImpl<CVnBlockParameter>::createObject(parameter);
}
// Unlike its neighbours this gives the class descriptor, for testing what kind a parameter is, and
// creates no object.
OdRxClass* CVnModuleDynBlocks::DbBlockFlipParameter_wrapper() {
  return OdDbBlockFlipParameter::desc();
}

namespace {
// The size of one unit in metres and its display name. The position in kUnits is the unit code, so
// rows must not be reordered or left out.
struct UnitKind {
  double metres;
  const wchar_t* name;
};
// By insert-units code.
const UnitKind kUnits[] = {
    {1.0, L"Unitless"},
    {0.0254, L"Inches"},
    {0.3048, L"Feet"},
    {1609.344, L"Miles"},
    {0.001, L"Millimeters"},
    {0.01, L"Centimeters"},
    {1.0, L"Meters"},
    {1000.0, L"Kilometers"},
    {2.54e-8, L"Microinches"},
    {2.54e-5, L"Mils"},
    {0.9144, L"Yards"},
    {1e-10, L"Angstroms"},
    {1e-9, L"Nanometers"},
    {1e-6, L"Microns"},
    {0.1, L"Decimeters"},
    {10.0, L"Dekameters"},
    {100.0, L"Hectometers"},
    {1e9, L"Gigameters"},
    {1.495978707e11, L"Astronomical Units"},
    {9.4607304725808e15, L"Light Years"},
    {3.0856775814913673e16, L"Parsecs"},
    {1200.0 / 3937.0, L"US Survey Feet"},
    {100.0 / 3937.0, L"US Survey Inch"},
    {3600.0 / 3937.0, L"US Survey Yard"},
    {6336000.0 / 3937.0, L"US Survey Mile"},
};
// Taken from the table itself, so the range checks below follow when a row is added.
constexpr int kUnitCount = static_cast<int>(sizeof(kUnits) / sizeof(kUnits[0]));
}  // namespace

// Dividing two factors converts between units: inches to millimetres is 0.0254 / 0.001 = 25.4.
// Code 0 and codes outside the table give 1.0, which leaves a metre-based length unchanged.
double CVnUtils::GetUnitScalingFactor(int units) {
  return units > 0 && units < kUnitCount ? kUnits[units].metres : 1.0;
}

CVnString CVnUtils::GetStringForUnitScalingFactor(int units) {
  return CVnString(units >= 0 && units < kUnitCount ? kUnits[units].name : L"Unitless");
}

CVnString CVnUtils::ColorToDisplayString(const OdCmColor& color) {
  // The fixed names are made once: palettes ask for them over and over.
  static const CVnString kNone(L"None"), kByLayer(L"ByLayer"), kByBlock(L"ByBlock"), kForeground(L"Foreground");
  static const CVnString kNamed[] = {L"Red", L"Yellow", L"Green", L"Cyan", L"Blue", L"Magenta", L"White"};
  // The special states are tested before the components and the index, which name a colour just
  // when none of them applies.
  if (color.isNone()) return kNone;
  if (color.isByLayer()) return kByLayer;
  if (color.isByBlock()) return kByBlock;
  if (color.isForeground()) return kForeground;
  if (color.isByColor())
    return CVnString(std::to_wstring(color.red()) + L"," + std::to_wstring(color.green()) + L"," +
                     std::to_wstring(color.blue()));
  // Indexes 1 to 7 have names, shifted by one in the array: 1 reads kNamed[0], "Red". Index 30
  // gives "Color 30".
  int i = color.colorIndex();
  if (i >= 1 && i <= 7) return kNamed[i - 1];
  return CVnString(L"Color " + std::to_wstring(i));
}
