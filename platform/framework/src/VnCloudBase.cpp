/*
 * Draws a revision cloud as half-circle arcs along an outline and packs them into an anonymous
 * block. The outline and the settings must be set before cloudBaseMain, which makes the arcs about
 * the outline's middle; convertToBlock then moves the arcs it is given into a new block and points
 * the reference at it. The calls and their arguments also go into one record shared by all
 * instances in the process, together with a switch that makes cloudBaseMain fail.
 */
#include "VnCloudBase.h"

#include <algorithm>
#include <cmath>

#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbDatabase.h"
#include "DbRegAppTableRecord.h"
#include "DbSymbolTable.h"
#include "VnDocument.h"

namespace {
struct Shared {
  CVnCloudBase::Record record;
  bool fails = false;
};
// A local static is built on first use, so other static objects can call this safely during
// start-up.
Shared& shared() {
  static Shared s;
  return s;
}
void note(const char* call) {
  shared().record.calls.emplace_back(call);
}
const wchar_t kCloudApp[] = L"PE_CLOUD";
const wchar_t* const kStyleNames[] = {L"Rectangular", L"Elliptical", L"Freehand"};

// The drawing that owns the settings' layer wins over the active document; null when neither
// exists.
OdDbDatabase* drawingOf(const CLOUDLINE_COMMAND_DATA* settings) {
  if (settings && settings->layerId.database()) return settings->layerId.database();
  CVnDocument* doc = ACTIVE_DOCUMENT();
  return doc ? doc->GetDatabase() : nullptr;
}

// Extended data needs its application name in the drawing's table, so convertToBlock calls this
// before it attaches any. A second call for the same drawing adds nothing.
void registerApp(OdDbDatabase* db) {
  OdDbSymbolTablePtr apps = OdDbSymbolTable::cast(db->getRegAppTableId().openObject(OdDb::kForWrite).get());
  if (apps.isNull() || apps->has(kCloudApp)) return;
  auto record = OdDbRegAppTableRecord::createObject();
  record->setName(kCloudApp);
  apps->add(record.get());
}
}  // namespace

CVnCloudBase::Record& CVnCloudBase::record() {
  return shared().record;
}
// Empties the record only; a failure switched on by setFails stays on.
void CVnCloudBase::clearRecord() {
  shared().record = Record();
}
void CVnCloudBase::setFails(bool fails) {
  shared().fails = fails;
}

CVnCloudBase::CVnCloudBase() {
  note("CVnCloudBase");
}
CVnCloudBase::~CVnCloudBase() {
  note("~CVnCloudBase");
}

// A curve that is not a 3D polyline leaves the outline empty, and cloudBaseMain then returns
// -5001.
void CVnCloudBase::setBaseCurve(OdSmartPtr<OdDbCurve> curve) {
  note("setBaseCurve");
  OdDb3dPolylinePtr outline = OdDb3dPolyline::cast(curve.get());
  m_outline = outline.isNull() ? OdGePoint3dArray() : outline->positionsOutsideDatabase();
  shared().record.outline = m_outline;
}

void CVnCloudBase::setCloudSetting(CLOUDLINE_COMMAND_DATA settings) {
  note("setCloudSetting");
  shared().record.settings = settings;
  m_hasSettings = true;
  m_style = settings.style;
  m_radius = settings.arcRadius;
}

int CVnCloudBase::cloudBaseMain(bool) {
  note("cloudBaseMain");
  OdDbDatabase* db = drawingOf(m_hasSettings ? &*shared().record.settings : nullptr);
  // Writing the radius test as a negation also refuses NaN. A refused call returns before m_arcs
  // is cleared, so the arcs of an earlier run stay listed.
  if (shared().fails || !db || m_outline.size() < 2 || !(m_radius > 0.0)) return -5001;
  m_arcs.clear();
  // The arcs are drawn about the middle of the outline's extents, where the block made of them will be placed.
  OdGePoint3d lo = m_outline[0], hi = m_outline[0];
  for (const OdGePoint3d& p : m_outline)
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], p[i]);
      hi[i] = std::max(hi[i], p[i]);
    }
  // For an outline with extents from (0,0) to (10,4) this is (5,2), and each arc centre is moved
  // back by that much.
  const OdGeVector3d toBlock = (lo + (hi - lo) * 0.5).asVector();
  for (unsigned i = 0; i < m_outline.size(); ++i) {
    const OdGePoint3d& a = m_outline[i];
    // The modulo joins the last vertex to the first. If the outline repeats its first point at the
    // end, that edge has no length and is skipped below.
    const OdGePoint3d& b = m_outline[(i + 1) % m_outline.size()];
    const OdGeVector3d edge = b - a;
    if (edge.isZeroLength()) continue;
    auto arc = OdDbArc::createObject();
    arc->setCenter(a + edge * 0.5 - toBlock);
    arc->setRadius(edge.length() * 0.5);
    // The edge is the arc's diameter. From (0,0) to (10,0), before the shift, the centre is (5,0),
    // the radius 5 and the angles 0 to pi, so the arc lies to the left of the edge's direction.
    const double start = std::atan2(edge.y, edge.x);
    arc->setStartAngle(start);
    arc->setEndAngle(start + OdaPI);
    m_arcs.append(db->addOdDbObject(arc.get()));
  }
  return m_arcs.isEmpty() ? -5001 : 0;
}

void CVnCloudBase::convertToBlock(OdArray<OdDbObjectId> arcs, CLOUDLINE_COMMAND_DATA& settings, OdGePoint3d basePoint,
                                  OdSmartPtr<OdDbBlockReference>& reference, bool isShared) {
  note("convertToBlock");
  shared().record.basePoint = basePoint;
  shared().record.shared = isShared;
  // The arguments are recorded before this test, so the record shows them even when no block is
  // made.
  if (reference.isNull()) return;
  OdDbDatabase* db = reference->database();
  if (!reference->isWriteEnabled()) reference->upgradeOpen();
  if (!db) return;
  // The block holds the arcs about the base point, where the reference is placed.
  auto block = OdDbBlockTableRecord::createObject();
  OdDbSymbolTablePtr blocks = OdDbSymbolTable::cast(db->getBlockTableId().openObject(OdDb::kForWrite).get());
  // Anonymous names are numbered, as the drawing's own are; a number the drawing holds already is passed over.
  static int s_anonymous = 0;
  OdString name;
  do name = OdString(L"*UC") + OdString::fromUtf8(std::to_string(++s_anonymous));
  while (blocks->has(name));
  block->setName(name);
  const OdDbObjectId blockId = blocks->add(block.get());
  // The arcs change owner and are not copied, so they leave the space they were drawn in. Ids
  // without an object are passed over.
  for (const OdDbObjectId& id : arcs)
    if (OdDbObject* arc = id.objectUnopened()) arc->setOwnerId(blockId);
  reference->setBlockTableRecord(blockId);
  reference->setPosition(basePoint);
  registerApp(db);
  OdResBufPtr head = OdResBuf::newRb(OdResBuf::kDxfRegAppName, OdString(kCloudApp));
  OdResBufPtr last = head;
  // A style outside 0 to 2 is stored as the last name, so 7 gives "Freehand" and the array is
  // never read past its end.
  const int style = settings.style >= 0 && settings.style <= 2 ? settings.style : 2;
  last = last->setNext(OdResBuf::newRb(OdResBuf::kDxfXdAsciiString, OdString(kStyleNames[style])));
  // The chain's order is application name, style name, outline points, radius; a reader has to
  // expect any number of points before the distance.
  for (const OdGePoint3d& p : m_outline) last = last->setNext(OdResBuf::newRb(OdResBuf::kDxfXdWorldXCoord, p));
  last->setNext(OdResBuf::newRb(OdResBuf::kDxfXdDist, settings.arcRadius));
  reference->setXData(head);
}
