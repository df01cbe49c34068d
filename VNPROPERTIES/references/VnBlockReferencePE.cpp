/*
 * Makes the property rows and the text listing of block references, with a reference that carries
 * cloud xdata handled as a kind of its own. A static table ties each fixed row to its getter,
 * setter and conditions, and answers that several rows need are read once per request. Position,
 * rotation and scale setters end in the shared move, turn and scale functions, so attributes
 * follow the reference. A new cloud radius instead rebuilds the cloud from the outline kept in its
 * xdata. Scale rows show converted factors and their setters reverse the conversion, while the
 * listing takes the factors as stored.
 */
#include "references/VnBlockReferencePE.h"

#include <algorithm>

#include "Db3dPolyline.h"
#include "DbBlockTableRecord.h"
#include "DbSymbolTableRecord.h"
#include "VnCloudBase.h"
#include "VnDocument.h"
#include "VnModuleDynBlocks.h"
#include "VnUtils.h"
#include "references/VnBlockReferenceGroups.h"
#include "references/VnBlockReferenceMoves.h"

OD_RX_DEFINE_MEMBERS(CVnBlockReferencePE, CVnEntityPE, "CVnBlockReferencePE")

namespace {
using T = OdDbBlockReference;

const wchar_t kCloudApp[] = L"PE_CLOUD";

const T* referenceOf(const OdDbObject* o) {
  return o && o->isKindOf(T::desc()) ? static_cast<const T*>(o) : nullptr;
}

// Answers a null pointer when the block does not open or is no block table record, so the result
// needs an isNull test before use.
OdDbBlockTableRecordPtr blockOf(const T* r) {
  OdDbObjectPtr opened = r->blockTableRecord().openObject(OdDb::kForRead);
  return OdDbBlockTableRecord::cast(opened.get());
}

// The block definition counts as annotative for the rotation when the annotation services say so and its
// orientation follows the sheet.
bool blockTurnsWithSheet(const T* r) {
  bool follows = false;
  return CVnObjectAnnotationContext::IsAnnotative(r->blockTableRecord(), &follows) && follows;
}

// A block that does not open counts as not external.
bool isExternal(const T* r) {
  OdDbBlockTableRecordPtr block = blockOf(r);
  return !block.isNull() && block->isFromExternalReference();
}

// Asked by most rows of a request, for their availability and their answers: read once for them.
bool isCloudRow(const OdDbObject* o) {
  return vnOncePerRequest<vnIsCloud>(o);
}
bool isOrdinary(const OdDbObject* o) {
  return !isCloudRow(o);
}

// Position.

template <VnAxis A>
VnRow positionRow() {
  // The axis constant indexes both tables, so kVnX, kVnY and kVnZ must stay 0, 1 and 2 in the
  // order of these entries.
  static const char* const kNames[] = {"Position X", "Position Y", "Position Z"};
  static const wchar_t* const kIcons[] = {L":/Geometry/Geometry_PositionX.png", L":/Geometry/Geometry_PositionY.png",
                                          L":/Geometry/Geometry_PositionZ.png"};
  return vnOrdinateRow<T, &T::position, vnMoveReference, A>("Geometry", kNames[A], kIcons[A]);
}

// Name, rotation and block units.

CVnVariant getName(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* r) {
    OdDbBlockTableRecordPtr block = blockOf(r);
    if (block.isNull()) return CVnVariant(CVnString());
    CVnString name(block->getName());
    // A dynamic reference with changed parameters points to an anonymous block, so the name of its
    // dynamic definition is preferred. The reference's own block name stays when that definition
    // does not open or yields an empty name.
    OdDbObjectPtr dynamic = CVnUtils::GetDynBlockId(OdDbBlockReferencePtr(r)).openObject(OdDb::kForRead);
    OdDbBlockTableRecordPtr definition = OdDbBlockTableRecord::cast(dynamic.get());
    if (!definition.isNull()) {
      const CVnString dynamicName = CVnUtils::GetDynBlockName(definition);
      if (!dynamicName.isEmpty()) name = dynamicName;
    }
    return CVnVariant(name);
  });
}

// The row shows 0 when the block follows the sheet, whatever rotation is stored.
// isRotationReadOnly asks the same question, so this 0 is not offered for editing.
CVnVariant getRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o,
                  [](T* r) { return CVnVariant(blockTurnsWithSheet(r) ? 0.0 : vnPositiveAngle(r->rotation()), true); });
}
int setRotation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* r) -> int {
    if (!vnIsFinite(v)) return kVnSetRefused;
    return vnResult(vnTurnReference(r, v.GetDouble()));
  });
}
bool isRotationReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  return blockTurnsWithSheet(referenceOf(o));
}

CVnVariant getBlockUnit(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  OdDbBlockTableRecordPtr block = blockOf(referenceOf(o));
  return CVnVariant(block.isNull() ? CVnString() : CVnUtils::GetStringForUnitScalingFactor(block->blockInsertUnits()));
}
// The factor every scale row reads: read once for a request's rows.
double readUnitFactor(const OdDbObject* o) {
  return vnBlockUnitFactor(referenceOf(o));
}
// For the rows that are read; setScale calls vnBlockUnitFactor directly, outside the answers kept
// for a request.
double unitFactor(const OdDbObject* o) {
  return vnOncePerRequest<readUnitFactor>(o);
}
CVnVariant getUnitFactor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return CVnVariant(unitFactor(o), true);
}

// Scale: the stored factor over the block unit factor, times the annotation factor.

double& axisOf(OdGeScale3d& s, int axis) {
  // Returns a reference into the caller's factors, so setScale can assign through it. Any axis
  // other than 0 and 1 means Z.
  return axis == 0 ? s.sx : axis == 1 ? s.sy : s.sz;
}

template <int A>
CVnVariant getScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* r) {
    OdGeScale3d s = r->scaleFactors();
    return CVnVariant(axisOf(s, A) / unitFactor(r) * vnAnnotationFactor(r), false);
  });
}

const VnRefusalText kCloudScale{"Value must be positive and nonzero.", "Error"};

// A block scaling of 0 lets the axes differ; any other value ties them together. A block that does
// not open is treated as free.
bool scalesUniformly(const T* r) {
  OdDbBlockTableRecordPtr block = blockOf(r);
  return !block.isNull() && block->blockScaling() != 0;
}
// Asked by both scale rows that may be read-only.
bool readScalesUniformly(const OdDbObject* o) {
  // The cast has no test of its own: isScaleReadOnly has already made sure of the pointer and its
  // class.
  return scalesUniformly(static_cast<const T*>(o));
}

// An annotative reference stores the factors its attributes take, so that the row shows what was typed.
template <int A>
int setScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* r) -> int {
    if (!vnIsFinite(v)) return kVnSetRefused;
    const double value = v.GetDouble();
    const bool cloud = vnIsCloud(r);
    // A cloud takes positive factors only and says so in a message box. An ordinary reference may
    // also take a negative factor, which mirrors it, so for it just zero is refused further down.
    if (cloud && value <= 0.0) {
      GetVnSystemServices()->ShowMessageBox(vnTr("CVnCommandScale", kCloudScale.text),
                                            vnTr("errors", kCloudScale.caption), 0);
      return kVnSetRefused;
    }
    if (value == 0.0) return vnRefuse(&kVnMustBeNonZero);
    const double f = vnBlockUnitFactor(r), k = vnAnnotationFactor(r);
    OdGeScale3d factors = r->scaleFactors();
    // The same operations in the same order as in getScale, so both round alike and an exact
    // comparison holds: entering the shown value again writes nothing.
    if (axisOf(factors, A) / f * k == value) return kVnSetOk;
    const double stored = value * f / k;
    // Finite input can still overflow here: 1e308 times a unit factor of 25.4 is infinite.
    if (!std::isfinite(stored)) return kVnSetRefused;
    // A uniformly scaled block gets the typed value on all three axes, whichever row it came from.
    if (scalesUniformly(r))
      factors = OdGeScale3d(stored);
    else
      axisOf(factors, A) = stored;
    // Only a cloud has its xdata scaled along, because its outline points and radius are kept
    // there.
    return vnResult(vnScaleReference(r, factors, cloud));
  });
}

// Serves the Y and Z rows; the X row has no such condition and remains the place to scale a
// uniform block. A cloud's rows stay editable even when its block scales uniformly. A null object,
// another class or a reference not open for reading gives read-only.
bool isScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const T* r = referenceOf(o);
  if (!r || !r->isReadEnabled()) return true;
  return isOrdinary(r) && vnOncePerRequest<readScalesUniformly>(r);
}

// Revision clouds.

// The last item of a code in the cloud's record; null when there is none.
OdResBufPtr lastItem(const OdDbObject* o, int code) {
  OdResBufPtr found;
  // The walk goes on to the end of the record, so a later item of the same code replaces an
  // earlier one. Without a record the loop does not run and the result stays null.
  for (OdResBufPtr rb = o->xData(kCloudApp); !rb.isNull(); rb = rb->next())
    if (rb->restype() == code) found = rb;
  return found;
}
CVnString storedStyle(const OdDbObject* o) {
  OdResBufPtr style = lastItem(o, OdResBuf::kDxfXdAsciiString);
  return style.isNull() ? CVnString() : CVnString(style->getString());
}

// The index is the style code that setRadius gives the builder, so the order is fixed. The same
// strings are the translation keys in getShape.
const char* const kStyleKeys[] = {"Rectangular", "Elliptical", "Freehand"};
// 0, 1 or 2 for a style name in any letter case; -1 for any other.
int styleCode(const CVnString& name) {
  for (int i = 0; i < 3; ++i)
    if (name.toQString().compare(QString::fromLatin1(kStyleKeys[i]), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// A known style is shown translated; an unknown one appears just as stored, and a missing one as
// an empty text.
CVnVariant getShape(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  const CVnString stored = storedStyle(o);
  const int code = styleCode(stored);
  return CVnVariant(code < 0 ? stored : vnTr("CVnDlgCloudSettings", kStyleKeys[code]));
}
// A record without a radius shows none.
CVnVariant getRadius(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  OdResBufPtr radius = lastItem(o, OdResBuf::kDxfXdDist);
  return radius.isNull() ? CVnVariant() : CVnVariant(radius->getDouble(), true);
}

CVnString linetypeName(const T* r) {
  OdDbObjectPtr opened = r->linetypeId().openObject(OdDb::kForRead);
  OdDbSymbolTableRecordPtr record = OdDbSymbolTableRecord::cast(opened.get());
  return record.isNull() ? CVnString() : CVnString(record->getName());
}

const VnRefusalText kCloudRadius{"Value must be positive and non-zero.", "Error"};

// The outline in build space, in the reverse of the stored order, as a closed polyline outside the drawing.
OdDb3dPolylinePtr buildOutline(T* r, double s, OdGePoint3d& centre) {
  // The points come from the cloud's xdata, in world coordinates. The scale divides them, so the
  // caller must have excluded zero: with a scale of 2, a stored (10,4,0) becomes (5,2,0).
  OdGePoint3dArray stored;
  for (OdResBufPtr rb = r->xData(kCloudApp); !rb.isNull(); rb = rb->next())
    if (rb->restype() == OdResBuf::kDxfXdWorldXCoord) stored.append(rb->getPoint3d());
  std::reverse(stored.begin(), stored.end());
  OdDb3dPolylinePtr outline = OdDb3dPolyline::createObject();
  // The box starts inside out, so the first vertex sets both corners. Without any stored point the
  // midpoint of these start values is the origin, and the outline has no vertices.
  OdGePoint3d lo(1e20, 1e20, 1e20), hi(-1e20, -1e20, -1e20);
  const OdGeMatrix3d toBuild = OdGeMatrix3d::scaling(1.0 / s, OdGePoint3d::kOrigin);
  std::vector<OdSmartPtr<OdDb3dPolylineVertex>> vertices;
  // Taken by value: the transformation below changes the copy and not the stored array.
  for (OdGePoint3d p : stored) {
    p.transformBy(toBuild);
    auto vertex = OdDb3dPolylineVertex::createObject();
    vertex->setDatabaseDefaults(r->database());
    vertex->setPosition(p);
    vertices.push_back(vertex);
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], p[i]);
      hi[i] = std::max(hi[i], p[i]);
    }
  }
  for (auto& vertex : vertices) outline->appendVertex(vertex.get());
  outline->makeClosed();
  // The extents of a polyline of straight edges are those of its vertices.
  centre = lo + (hi - lo) * 0.5;
  return outline;
}

// Works in build space, where the reference's scale is divided out: the outline and radius are
// reduced, the builder makes new arcs from them, and the block is converted with this reference
// passed in. Rotation and xdata are corrected last, since they depend on what the builder left in
// the reference.
int setRadius(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  return vnSet<T>(o, v, CVnVariant::kDouble, [&](T* r) -> int {
    if (!vnIsFinite(v)) return kVnSetRefused;
    const double radius = v.GetDouble();
    if (radius <= 0.0) return vnRefuse(&kCloudRadius);
    // With a block scale of 2, a typed radius of 10 becomes an arc radius of 5. The outline is
    // divided by the same scale, so arcs and outline stay in proportion.
    const double s = r->blockTransform().scale();
    if (!std::isfinite(s) || s == 0.0) return kVnSetRefused;
    bool shared = false;
    if (OdDbBlockTableRecordPtr block = blockOf(r); !block.isNull()) {
      OdDbObjectIdArray ids;
      block->getBlockReferenceIds(ids, true, false);
      // The list holds direct references and includes this one, so two or more mean that another
      // reference uses the same definition.
      shared = ids.size() >= 2;
    }
    OdGePoint3d centre;
    OdDb3dPolylinePtr outline = buildOutline(r, s, centre);

    CVnCloudBase builder;
    CLOUDLINE_COMMAND_DATA settings;
    settings.arcRadius = radius / s;
    const int style = styleCode(storedStyle(r));
    // An unrecognised style leaves the 2 set by the settings' constructor, which is "Freehand" in
    // kStyleKeys.
    if (style >= 0) settings.style = style;
    // The constructor filled these with the current values of the active drawing; the reference's
    // own colour, linetype, layer and lineweight replace them for the rebuilt cloud.
    settings.color = r->color();
    settings.linetypeName = linetypeName(r);
    settings.layerName = CVnString(r->layer());
    settings.lineWeight = r->lineWeight();

    builder.setBaseCurve(OdDbCurvePtr(outline.get()));
    builder.setCloudSetting(settings);
    // A refusal by the builder ends the change before convertToBlock is handed the reference.
    if (builder.cloudBaseMain(false) == kVnSetRefused) return kVnSetRefused;
    OdDbBlockReferencePtr reference(r);
    builder.convertToBlock(builder.getObjIdArrArc(), settings, centre, reference, shared);
    // The remaining steps work through this pointer, so there is nothing more to adjust when it is
    // null after the conversion.
    if (reference.isNull()) return kVnSetOk;

    // The builder turned the block into the current coordinate system: turn the reference back.
    CVnDocument* doc = ACTIVE_DOCUMENT();
    const OdGeMatrix3d ucs = doc ? doc->GetActiveView()->GetCoordinateSystemMatrix() : OdGeMatrix3d::kIdentity;
    // Transforming by the coordinate system and back only serves to measure its turn as a1 - a0.
    // For a system turned 30 degrees about the reference's normal, a0 = 20 gives a1 = 50, and the
    // rotation stored is -30.
    const double a0 = reference->rotation();
    reference->transformBy(ucs);
    const double a1 = reference->rotation();
    reference->transformBy(ucs.inverse());
    reference->setRotation(a0 - a1);
    // The outline was built at 1/s of its size, so the xdata is enlarged by s about the outline's
    // centre: with s = 2, a distance of 5 becomes 10.
    reference->xDataTransformBy(OdGeMatrix3d::scaling(s, centre));
    return kVnSetOk;
  });
}

// Annotative rows: read from the block definition; the only active one is the scale's dialog.

bool readShowsAnnotative(const OdDbObject* o) {
  const T* r = referenceOf(o);
  return r && !isExternal(r);
}
// The availability of every annotative row and of their answers: read once for a request's rows.
bool showsAnnotative(const OdDbObject* o) {
  return vnOncePerRequest<readShowsAnnotative>(o);
}
bool blockAnnotative(const T* r) {
  return CVnObjectAnnotationContext::IsAnnotative(r->blockTableRecord());
}
// The order matters: showsAnnotative is true only for a reference that is not null, which is what
// permits the cast after it.
bool showsAnnotativeScale(const OdDbObject* o) {
  return showsAnnotative(o) && blockAnnotative(static_cast<const T*>(o));
}

CVnVariant getAnnotative(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* r) { return vnYesNoList(blockAnnotative(r)); });
}
CVnVariant getAnnotativeScale(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  // The scale name is read from the reference, whereas the block definition decides whether the
  // row is shown.
  return vnGet<T>(o, [](T* r) { return CVnVariant(CVnObjectAnnotationContext(r->objectId()).GetCurrentScale()); });
}
CVnVariant getMatchOrientation(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  return vnGet<T>(o, [](T* r) {
    // A block that does not open gives an empty value, not a "no".
    OdDbBlockTableRecordPtr block = blockOf(r);
    return block.isNull() ? CVnVariant() : vnYesNoList(vnannotative::matchOrientation(block.get()));
  });
}
// The flags belong to the block definition and the scales change through the dialog: a typed value changes
// nothing.
int setNothing(OdDbObject*, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  return kVnSetOk;
}
bool isAnnotativeScaleReadOnly(OdDbObject* o, CVnPropertyDescription*) {
  const T* r = referenceOf(o);
  return !r || !blockAnnotative(r);
}
// One context is made from all the ids passed, so a single dialog serves them together. The dialog
// makes the changes itself, hence the empty result.
CVnVariant editScales(const OdDbObjectIdArray& ids, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  CVnObjectAnnotationContext(ids).ShowAddRemoveUI();
  return CVnVariant();
}

// Position and scale rows have no display condition. The cloud rows and the name, rotation and
// unit rows exclude each other, because isOrdinary is the negation of isCloudRow. The two row
// groups stand for rows whose number depends on the object, so they are filled by functions.
const VnDynamicRow kRows[] = {
    vnShownWhen(isCloudRow, vnRow("Cloud Settings", "Shape", getShape, nullptr, L":/Misc/Misc_Name.png")),
    vnShownWhen(isCloudRow, vnRow("Cloud Settings", "Radius", getRadius, setRadius, L":/Geometry/Geometry_Radius.png")
                                .typed(kVnTypeDouble)),
    positionRow<kVnX>(),
    positionRow<kVnY>(),
    positionRow<kVnZ>(),
    vnRow("Geometry", "Scale X", getScale<0>, setScale<0>, L":/Geometry/Geometry_ScaleX.png").typed(kVnTypeDouble),
    vnRow("Geometry", "Scale Y", getScale<1>, setScale<1>, L":/Geometry/Geometry_ScaleY.png")
        .typed(kVnTypeDouble)
        .readOnlyWhen(isScaleReadOnly),
    vnRow("Geometry", "Scale Z", getScale<2>, setScale<2>, L":/Geometry/Geometry_ScaleZ.png")
        .typed(kVnTypeDouble)
        .readOnlyWhen(isScaleReadOnly),
    vnShownWhen(isOrdinary, vnRow("Misc", "Name", getName, nullptr, L":/Misc/Misc_Name.png")),
    vnShownWhen(isOrdinary, vnRow("Misc", "Rotation", getRotation, setRotation, L":/Misc/Misc_Rotation.png")
                                .typed(kVnTypeDouble, CVnPropertyType::kAngleGUID)
                                .readOnlyWhen(isRotationReadOnly)),
    vnShownWhen(isOrdinary,
                vnRow("Misc", "Block Units", getBlockUnit, nullptr, L":/Misc/Misc_BlockUnit.png").typed(kVnTypeString)),
    vnShownWhen(
        isOrdinary,
        vnRow("Misc", "Block Unit Scale", getUnitFactor, nullptr, L":/Misc/Misc_UnitFactor.png").typed(kVnTypeDouble)),
    vnRowGroup(vnAddDynBlockRows),
    vnRowGroup(vnAddAttributeRows),
    vnShownWhen(showsAnnotative, vnRow("Misc", "Annotative", getAnnotative, setNothing, L":/Misc/Misc_annotative.png")
                                     .typed(kVnTypeCollection)
                                     .readOnlyWhen(kVnReadOnly)),
    vnShownWhen(showsAnnotativeScale,
                vnRow("Misc", "Annotative Scale", getAnnotativeScale, setNothing, L":/Misc/Misc_annotative_scale.png")
                    .typed(kVnTypeUnspecified, CVnPropertyType::kLineEditToolButtonGUID)
                    .readOnlyWhen(isAnnotativeScaleReadOnly)
                    .withAction(editScales, "CVnBlockReferencePE")),
    vnShownWhen(showsAnnotativeScale, vnRow("Misc", "Match orientation to sheet", getMatchOrientation, setNothing,
                                            L":/Misc/Misc_match_orientation.png")
                                          .typed(kVnTypeCollection)
                                          .readOnlyWhen(kVnReadOnly)),
};

// Multiple inserts are left to their own class's answer.
bool isPlainReference(const OdDbObject* o) {
  return vnIsA<T>(o) && !vnIsA<OdDbMInsertBlock>(o);
}
}  // namespace

// A row of the other mode, listed before the object changed mode, reaches nothing.
const VnDynamicTable& CVnBlockReferencePE::dynamicRows() {
  // Built on the first call and kept from then on, since callers receive a reference to it.
  static const VnDynamicTable table =
      vnDynamicTable<T>(kRows, VnDispatchFlags(kVnReachOnlyShown) | kVnFixedRows, vnIsA<T>);
  return table;
}

VnAdjustmentTable CVnBlockReferencePE::adjustments() {
  static const VnAdjustment kAdjustments[] = {
      vnAnsweredFor(isPlainReference, "General", "LineScale", nullptr, nullptr, kVnReadOnly),
  };
  return vnAdjustments(kAdjustments);
}

// The presence of the record decides, not its content. A cloud may therefore lack a style or a
// radius, and the functions reading those must cope with null items.
bool vnIsCloud(const OdDbObject* object) {
  // Asked for every row: the name is made once.
  static const OdString kApp(kCloudApp);
  return object && !object->xData(kApp).isNull();
}

// An external block is tested before the cloud xdata, so a reference with both is "Reference"
// here, while the printer's GetClassName answers "CLOUD". An object of another class raises an
// error here; the printer falls back to its general name.
CVnString CVnBlockReferencePE::GetClassName(OdDbObject* object) {
  OdDbBlockReferencePtr r = OdDbBlockReference::cast(object);
  if (r.isNull()) throw OdError(eNotThatKindOfClass);
  if (isExternal(r.get())) return vnTr("entity_types", "Reference");
  return vnTr("entity_types", vnIsCloud(r.get()) ? "Cloud" : "Block");
}

// Printer.

CVnString CVnBlockReferenceInfo::GetClassName(OdDbObject* object) {
  const T* r = referenceOf(object);
  OdDbBlockTableRecordPtr block = r ? blockOf(r) : OdDbBlockTableRecordPtr();
  if (block.isNull()) return CVnString(L"BLOCK REFERENCE");
  // The first match wins: a multiple insert of an external block is listed as an external
  // reference.
  if (vnIsCloud(r)) return CVnString(L"CLOUD");
  if (block->isFromExternalReference()) return CVnString(L"EXTERNAL REFERENCE");
  if (r->isKindOf(OdDbMInsertBlock::desc())) return CVnString(L"INSERT OF BLOCK");
  return CVnString(L"BLOCK REFERENCE");
}

void CVnBlockReferenceInfo::printBody(OdDbBlockReference* r, VnPrintOut& out) {
  OdDbBlockTableRecordPtr block = blockOf(r);
  if (block.isNull()) return;
  // These are the stored factors, without the conversion of the scale rows: 50.8 in a block with a
  // unit factor of 25.4 is passed on as 50.8, where the row of a reference that is not annotative
  // shows 2.
  const OdGeScale3d s = r->scaleFactors();
  // A cloud's listing ends in this branch: it has no block name, rotation or dynamic properties.
  if (vnIsCloud(r)) {
    out.point("Position", r->position());
    out.scale("X scale", s.sx);
    out.scale("Y scale", s.sy);
    out.scale("Z scale", s.sz);
    out.text("Cloud Shape", storedStyle(r));
    OdResBufPtr radius = lastItem(r, OdResBuf::kDxfXdDist);
    if (!radius.isNull()) out.dist("Cloud Radius", radius->getDouble());
    return;
  }
  CVnString name(block->getName());
  CVnDynBlockReferencePtr dynamic = CVnModuleDynBlocks::instance()->DbDynBlockReference_wrapper(r);
  if (dynamic->isDynamicBlock()) {
    // A definition that does not open is the SDK's error, reported by the host.
    OdDbBlockTableRecordPtr definition =
        OdDbBlockTableRecord::cast(CVnUtils::GetDynBlockId(OdDbBlockReferencePtr(r)).safeOpenObject().get());
    const CVnString dynamicName = CVnUtils::GetDynBlockName(definition);
    // An empty dynamic name keeps the block's own name, as in getName.
    if (!dynamicName.isEmpty()) name = dynamicName;
  }
  out.text("Block", name);
  out.point("Position", r->position());
  out.scale("X scale", s.sx);
  out.scale("Y scale", s.sy);
  out.scale("Z scale", s.sz);
  out.angle("Rotation angle", r->rotation());
  vnPrintDynBlockProperties(r, out);
}
