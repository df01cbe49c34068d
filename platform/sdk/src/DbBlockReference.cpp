/*
 * Places a block in a drawing by position, normal, rotation and scale, and carries the attributes
 * and dynamic properties that go with it. The placement fields are turned into one matrix when
 * needed, and transformBy splits the transformed matrix back into the same fields. Attributes are
 * database objects owned by the reference, which keeps their ids. The grid insert adds counts and
 * spacings, and the property classes at the end describe values of a dynamic block.
 */
#include "DbBlockReference.h"

#include <cmath>

#include "DbDatabase.h"
#include "TransformedPlane.h"

OD_DB_DEFINE_MEMBERS(OdDbBlockReference, OdDbEntity)
OD_DB_DEFINE_MEMBERS(OdDbMInsertBlock, OdDbBlockReference)

void OdDbBlockReference::setBlockTableRecord(const OdDbObjectId& id) {
  writeValue("setBlockTableRecord", m_block, id);
}
void OdDbBlockReference::setPosition(const OdGePoint3d& p) {
  writePoint("setPosition", m_position, p);
}
void OdDbBlockReference::setNormal(const OdGeVector3d& n) {
  writeNormal("setNormal", m_normal, n);
}
OdResult OdDbBlockReference::setScaleFactors(const OdGeScale3d& s) {
  assertWriteEnabled();
  // The factors are checked before anything is stored, so a refused set leaves the old scale
  // whole. A factor near zero would flatten the block and leave transformBy no axis direction to
  // recover; negative factors pass.
  for (double f : {s.sx, s.sy, s.sz})
    if (!std::isfinite(f) || std::fabs(f) < 1e-10) return eInvalidInput;
  traceCall("setScaleFactors");
  m_scale = s;
  return eOk;
}
void OdDbBlockReference::setRotation(double angle) {
  writeFinite("setRotation", m_rotation, angle);
}

OdGeMatrix3d OdDbBlockReference::blockTransform() const {
  OdGeMatrix3d scale;
  scale(0, 0) = m_scale.sx;
  scale(1, 1) = m_scale.sy;
  scale(2, 2) = m_scale.sz;
  // The rightmost matrix acts first: scale, rotation about the block's Z, turn into the plane of
  // the normal, then move. With scale 2, rotation 90°, normal Z and position (10,0,0), the block
  // point (1,0,0) goes to (2,0,0), (0,2,0) and then (10,2,0).
  return OdGeMatrix3d::translation(m_position.asVector()) * OdGeMatrix3d::planeToWorld(m_normal) *
         OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis) * scale;
}

OdResult OdDbBlockReference::transformBy(const OdGeMatrix3d& xform) {
  assertWriteEnabled();
  const OdGeMatrix3d placed = xform * blockTransform();
  // The first three columns are the images of the block's unit axes, so their lengths are the new
  // scale factors and their directions give the new plane and rotation.
  OdGeVector3d x(placed(0, 0), placed(1, 0), placed(2, 0)), y(placed(0, 1), placed(1, 1), placed(2, 1)),
      z(placed(0, 2), placed(1, 2), placed(2, 2));
  OdGeVector3d normal;
  double angle = 0.0;
  const double lz = z.length();
  // Refused before any field is changed. The comparison is written so that a NaN length fails it.
  if (!odTransformedPlane(x, y, normal, angle) || !(lz > 0.0 && std::isfinite(lz))) return eInvalidInput;
  traceCall("transformBy");
  m_normal = normal;
  m_rotation = angle;
  // A mirroring transform keeps its sign on Z.
  const double zSign = z.dotProduct(m_normal) < 0.0 ? -1.0 : 1.0;
  // X and Y are lengths and come out positive, even if the old factors were negative; the turn of
  // the axes is held by the normal and the angle.
  m_scale = OdGeScale3d(x.length(), y.length(), z.length() * zSign);
  m_position = OdGePoint3d(placed(0, 3), placed(1, 3), placed(2, 3));
  return eOk;
}

OdDbObjectId OdDbBlockReference::appendAttribute(OdDbAttribute* attribute, const OdDbHandle& handle) {
  assertWriteEnabled();
  if (!attribute) throw OdError(eNullPtr);
  OdDbDatabase* db = database();
  // An attribute needs this reference's id as its owner, and there is none before the reference
  // has been added.
  if (!db) throw OdError(eNullObjectId, "a block reference takes attributes once it is in a database");
  traceCall("appendAttribute");
  attribute->setDatabaseDefaults(db);
  // A zero handle asks the database to choose one. If the add throws, the list below is still
  // unchanged.
  OdDbObjectId id = db->addOdDbObject(attribute, objectId(), handle);
  m_attributes.append(id);
  return id;
}

OdDbObjectIteratorPtr OdDbBlockReference::attributeIterator() const {
  return OdDbObjectIterator::createObject(this, m_attributes);
}

OdDbAttributePtr OdDbBlockReference::openAttribute(const OdDbObjectId& id, OdDb::OpenMode mode, bool openErased) const {
  // An attribute is the reference's own when the reference owns it: only appendAttribute puts one in the list, and
  // it makes the reference its owner. The owner tells without a walk of the list.
  const OdDbObject* own = id.objectUnopened();
  // Without the null test, a reference outside a database would match an object with no owner,
  // since both ids are null.
  if (!own || objectId().isNull() || own->ownerId() != objectId()) return OdDbAttributePtr();
  OdDbObjectPtr o = id.openObject(mode, openErased);
  OdDbAttributePtr attribute = OdDbAttribute::cast(o.get());
  // Opening for write may yield an object that is not writable; the caller then gets null rather
  // than an attribute it cannot change.
  if (attribute.isNull() || (mode == OdDb::kForWrite && !attribute->isWriteEnabled())) return OdDbAttributePtr();
  return attribute;
}

void OdDbBlockReference::setDynBlockProperties(const OdArray<OdDbDynBlockReferencePropertyPtr>& properties) {
  writeValue("setDynBlockProperties", m_dynProperties, properties);
}
void OdDbBlockReference::setDynamicBlockTableRecord(const OdDbObjectId& id) {
  writeValue("setDynamicBlockTableRecord", m_dynBlock, id);
}

namespace {
void checkCount(int n) {
  // Zero and 65535 both pass. The setters call this before writing, so a bad count leaves the old
  // one.
  if (n < 0 || n > 65535) throw OdError(eInvalidInput, "count");
}
}  // namespace
void OdDbMInsertBlock::setColumns(int n) {
  checkCount(n);
  writeValue("setColumns", m_columns, n);
}
void OdDbMInsertBlock::setRows(int n) {
  checkCount(n);
  writeValue("setRows", m_rows, n);
}
void OdDbMInsertBlock::setColumnSpacing(double d) {
  writeFinite("setColumnSpacing", m_columnSpacing, d);
}
void OdDbMInsertBlock::setRowSpacing(double d) {
  writeFinite("setRowSpacing", m_rowSpacing, d);
}

// The dynamic-block view.

OD_RX_DEFINE_QUERYX(OdDbBlockParameter, OdRxObject)
OdRxObjectPtr OdDbBlockParameter::pseudoConstructor() {
  // Registered with the class description below, which can then create an instance from run-time
  // class information alone.
  return OdRxObjectImpl<OdDbBlockParameter>::createObject();
}
OD_RX_DEFINE_INIT(OdDbBlockParameter, OdRxObject, "OdDbBlockParameter", &OdDbBlockParameter::pseudoConstructor)

OD_RX_DEFINE_QUERYX(OdDbBlockFlipParameter, OdDbBlockParameter)
OdRxObjectPtr OdDbBlockFlipParameter::pseudoConstructor() {
  return OdRxObjectImpl<OdDbBlockFlipParameter>::createObject();
}
OD_RX_DEFINE_INIT(OdDbBlockFlipParameter, OdDbBlockParameter, "OdDbBlockFlipParameter",
                  &OdDbBlockFlipParameter::pseudoConstructor)

OD_RX_DEFINE_QUERYX(OdDbDynBlockReferenceProperty, OdRxObject)
OdRxObjectPtr OdDbDynBlockReferenceProperty::pseudoConstructor() {
  return OdRxObjectImpl<OdDbDynBlockReferenceProperty>::createObject();
}
OD_RX_DEFINE_INIT(OdDbDynBlockReferenceProperty, OdRxObject, "OdDbDynBlockReferenceProperty",
                  &OdDbDynBlockReferenceProperty::pseudoConstructor)

OdSmartPtr<OdDbDynBlockReferenceProperty> OdDbDynBlockReferenceProperty::createObject() {
  return OdRxObjectImpl<OdDbDynBlockReferenceProperty>::createObject();
}

bool OdDbDynBlockReferenceProperty::setValue(const OdResBuf& item) {
  // Refusal is reported by the return value, not by an exception, and comes before the trace, so a
  // refused set is not traced.
  if (m_setFails || m_readOnly) return false;
  odTrace("OdDbDynBlockReferenceProperty::setValue(" + m_name.toUtf8() + ")");
  // A separate buffer is filled, so later changes to the caller's item do not reach the property.
  // The type code goes along and the value is read through each of the four accessors, without a
  // switch on the type.
  OdResBufPtr copy = OdResBuf::newRb(item.restype());
  copy->setString(item.getString());
  copy->setDouble(item.getDouble());
  copy->setInt32(item.getInt32());
  copy->setPoint3d(item.getPoint3d());
  m_value = copy;
  return true;
}
