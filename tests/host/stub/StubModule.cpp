// A small module for the host's tests: extensions and printers with every shape the host must handle (an
// override answered on the heap, a group action, repeated names, a value list, message boxes, dynamic rows, a
// match-properties row, SDK errors), loaded through the SDK's loader like the real module.
#include <cmath>
#include <vector>

#include "DbCamera.h"
#include "DbEntity.h"
#include "DbLayerTableRecord.h"
#include "DbLine.h"
#include "RxModule.h"
#include "VnDocument.h"
#include "VnPrintInfo.h"
#include "VnPropertyFramework.h"
#include "VnSystemServices.h"

// C linkage keeps the exported names unmangled, and default visibility keeps them in the library's
// dynamic symbol table, so a loader can find the three entry points by plain name even when the
// build hides other symbols.
#define STUB_EXPORT extern "C" __attribute__((visibility("default")))

// Null means that no module exists. odrxCreateModuleObject fills it on demand and
// deleteModuleObject resets it.
OdRxModule* g_pSingletonModule = nullptr;

namespace {

// Owning list of the cached row descriptions. The row arrays and the containers refer to the same
// objects, so deletion happens once, through this list, in uninitApp.
std::vector<CVnPropertyDescriptionImpl*>& allRows() {
  static std::vector<CVnPropertyDescriptionImpl*> rows;
  return rows;
}

// Returns a new heap object that the caller must keep track of: addRows records it in allRows,
// while a dynamic row is left out of that list. With the defaults a row is writable and has no
// group action, so a read-only row has to pass IsReadOnlyTrue explicitly.
CVnPropertyDescriptionImpl* makeRow(const wchar_t* category, const wchar_t* name, int type, VnGetMethod get,
                                    VnSetMethod set, VnIsReadOnlyMethod readOnly = &CVnPropertyPEImpl::IsReadOnlyFalse,
                                    VnGroupActionMethod action = nullptr, int visibility = 0) {
  auto* d = new CVnPropertyDescriptionImpl();
  d->SetCategory(category);
  d->SetName(name);
  d->SetType(CVnPropertyTypeImpl(type, L""));
  d->PutGetMethod(get);
  d->PutSetMethod(set);
  d->PutIsReadOnlyMethod(readOnly);
  d->PutGroupActionMethod(action);
  d->SetVisibility(visibility);
  d->SetIcon(L":/Stub/Stub_Row.png");
  d->SetDarkIcon(L":/Stub/svg_icons/Stub/Stub_Row.svg");
  return d;
}

// Each class's rows, built on first use and deleted at unload.
VnDescriptionArray g_entityRows, g_lineRows, g_overrideRows;

template <class Make>
void addRows(CVnPropertiesContainer* c, VnDescriptionArray& rows, Make make) {
  // The emptiness test makes this a one-time build: the first call runs make and later calls reuse
  // the same pointers. uninitApp must therefore clear the array when it deletes the rows, or the
  // next load would hand out dangling pointers instead of rebuilding.
  if (rows.isEmpty())
    for (CVnPropertyDescriptionImpl* d : make()) {
      rows.append(d);
      allRows().push_back(d);
    }
  c->Add(rows);
}

using RowList = std::vector<CVnPropertyDescriptionImpl*>;

// cast gives a null smart pointer for an object of another class instead of throwing, so callers
// test isNull before using the result. line() works the same way.
OdDbEntityPtr entity(OdDbObject* o) {
  return OdDbEntity::cast(o);
}
OdDbLinePtr line(OdDbObject* o) {
  return OdDbLine::cast(o);
}

// Entity rows.
CVnVariant getColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  auto e = entity(o);
  return e.isNull() ? CVnVariant() : CVnVariant(e->color());
}
int setColor(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  auto e = entity(o);
  // The null test has to come first because isWriteEnabled dereferences the pointer. The caller
  // must already have opened the object for write and must pass exactly the expected variant type,
  // as nothing is converted. The other setters that write to the object open with the same guard.
  if (e.isNull() || !e->isWriteEnabled() || v.GetType() != CVnVariant::kColor) return kVnSetRefused;
  return e->setColor(v.GetColor()) == eOk ? kVnSetOk : kVnSetRefused;
}
CVnVariant getLayer(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  auto e = entity(o);
  return e.isNull() ? CVnVariant() : CVnVariant(e->layerId());
}
// Lets the SDK's error for an id of another class reach the host.
int setLayer(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  auto e = entity(o);
  if (e.isNull() || !e->isWriteEnabled() || v.GetType() != CVnVariant::kObjectId) return kVnSetRefused;
  OdDbObjectPtr target = v.GetObjectId().openObject();
  if (target.isNull()) return kVnSetRefused;
  // Building the typed pointer from an object of another class throws, whereas cast would give
  // null and turn the error into a plain refusal.
  OdDbLayerTableRecordPtr layer(target.get());
  return e->setLayer(layer->objectId()) == eOk ? kVnSetOk : kVnSetRefused;
}
// The extra variant, when it is an integer, is appended: the host hands it to every getter.
CVnVariant getHyperlink(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& extra) {
  auto e = entity(o);
  if (e.isNull()) return CVnVariant();
  CVnString s(e->hyperlink());
  // For a hyperlink "a" and an extra value of 7 the answer is "a#7"; an extra of another type
  // leaves "a" unchanged.
  if (extra.GetType() == CVnVariant::kInt32) s += CVnString(L"#") + CVnString(std::to_wstring(extra.GetInt32()));
  return CVnVariant(s);
}
int setHyperlink(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  auto e = entity(o);
  if (e.isNull() || !e->isWriteEnabled() || v.GetType() != CVnVariant::kString) return kVnSetRefused;
  return e->setHyperlink(v.GetString()) == eOk ? kVnSetOk : kVnSetRefused;
}
// 1 when the active document is the object's drawing, plus 2 when it is in tile form.
CVnVariant getDocument(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  CVnDocument* doc = ACTIVE_DOCUMENT();
  // Both terms test doc first, so the answer is 0 without an active document. An active drawing in
  // tile form gives 3 for its own objects and 2 for those of another database.
  int v = (doc && doc->GetDatabase() == o->database() ? 1 : 0) + (doc && doc->IsTileForm() ? 2 : 0);
  return CVnVariant(v);
}
CVnVariant getScales(OdDbObject*, CVnPropertyDescription*, const CVnVariant&) {
  return CVnVariant(L"1:1");
}
// Reports success without touching the object, so the Scales row accepts a value yet still reads
// "1:1" afterwards.
int setNothing(OdDbObject*, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  return kVnSetOk;
}
// Receives the whole selection in one call rather than one object at a time. Three ids write
// "scales of 3" to the command line and return 3, so both the text and the result show how many
// ids arrived.
CVnVariant editScales(const OdDbObjectIdArray& ids, CVnPropertyDescription*, const CVnVariant&, const CVnVariant&) {
  GetVnSystemServices()->WriteCommandLine(CVnString(L"scales of ") + CVnString(std::to_wstring(ids.size())));
  return CVnVariant(static_cast<int>(ids.size()));
}
CVnVariant getAnnotative(OdDbObject*, CVnPropertyDescription*, const CVnVariant&) {
  return CVnVariant(L"Yes");
}

// Line rows.
CVnVariant getThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  auto l = line(o);
  return l.isNull() ? CVnVariant() : CVnVariant(l->thickness(), true);
}
int setThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  auto l = line(o);
  if (l.isNull() || !l->isWriteEnabled() || v.GetType() != CVnVariant::kDouble) return kVnSetRefused;
  // A negative value such as -1 raises the message box, then the command line text, then the
  // refusal, and the line keeps its old thickness. Zero passes.
  if (v.GetDouble() < 0) {
    GetVnSystemServices()->ShowMessageBox(L"Value must be non-negative", L"Error", 0);
    GetVnSystemServices()->WriteCommandLine(L"thickness unchanged");
    return kVnSetRefused;
  }
  l->setThickness(v.GetDouble());
  return kVnSetOk;
}
CVnVariant getLength(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  auto l = line(o);
  return l.isNull() ? CVnVariant() : CVnVariant(l->startPoint().distanceTo(l->endPoint()), true);
}
CVnVariant getWholeThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  auto l = line(o);
  // The cast drops the fraction, so a thickness of 2.9 reads as 2.
  return l.isNull() ? CVnVariant() : CVnVariant(static_cast<int>(l->thickness()));
}
int setWholeThickness(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  auto l = line(o);
  if (l.isNull() || !l->isWriteEnabled() || v.GetType() != CVnVariant::kInt32) return kVnSetRefused;
  // Writes the same property as the Geometry row's setter, so setting 2 on a line of thickness 2.9
  // leaves 2.0, and both Thickness rows show the change.
  l->setThickness(v.GetInt32());
  return kVnSetOk;
}
CVnVariant getWeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  auto l = line(o);
  if (l.isNull()) return CVnVariant();
  // Lists that differ by one element for a selection's palette: linetype scale 2 adds one, 3 renames one.
  CVnVariantCollection list;
  list.Add(CVnVariant(L"Thin"), CVnVariant(0));
  list.Add(CVnVariant(l->linetypeScale() == 3.0 ? L"Heavy" : L"Thick"), CVnVariant(1));
  if (l->linetypeScale() == 2.0) list.Add(CVnVariant(L"Medium"), CVnVariant(2));
  // The index is a position in the list just built: thickness 0.5 selects Thin at 0, and 2.0
  // selects the second element at 1. Medium, when present, comes last, so it doesn't shift these
  // positions and is never the current one.
  list.SetCurrentIndex(l->thickness() >= 1.0 ? 1 : 0);
  return CVnVariant(list);
}
int setWeight(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  auto l = line(o);
  if (l.isNull() || !l->isWriteEnabled() || v.GetType() != CVnVariant::kCollectionElement) return kVnSetRefused;
  // The choice is read from the element's tag, not its name, so Thick and Heavy both mean 1.
  // Medium carries tag 2 and is refused by the range test below.
  CVnVariant tag = v.GetCollectionElement().GetTag();
  if (tag.GetType() != CVnVariant::kInt32 || tag.GetInt32() < 0 || tag.GetInt32() > 1) return kVnSetRefused;
  // Both values lie clear of getWeight's limit of 1.0, so a written choice reads back as the same
  // one: tag 1 stores 2.0 and gives index 1, tag 0 stores 0.5 and gives index 0.
  l->setThickness(tag.GetInt32() == 1 ? 2.0 : 0.5);
  return kVnSetOk;
}
// Answers with the line's own id, the same kind of value that setMatch takes to name the source
// line.
CVnVariant getMatch(OdDbObject* o, CVnPropertyDescription*, const CVnVariant&) {
  auto l = line(o);
  return l.isNull() ? CVnVariant() : CVnVariant(l->objectId());
}
int setMatch(OdDbObject* o, CVnPropertyDescription*, const CVnVariant& v, const CVnVariant&) {
  auto l = line(o);
  if (l.isNull() || !l->isWriteEnabled() || v.GetType() != CVnVariant::kObjectId) return kVnSetRefused;
  OdDbObjectPtr source = v.GetObjectId().openObject();
  // An id that opens nothing and an id of something other than a line both end up as a null
  // pointer here, so one test refuses either before the target is changed.
  auto from = line(source.get());
  if (from.isNull()) return kVnSetRefused;
  l->setThickness(from->thickness());
  l->setColor(from->color());
  return kVnSetOk;
}

// Camera rows, served by the override.
CVnVariant getLens(OdDbObject*, CVnPropertyDescription*, const CVnVariant&) {
  return CVnVariant(50.0, true);
}
// Throws for any object, so reading the Broken row sends an SDK error through the host's getter
// call.
CVnVariant getBroken(OdDbObject*, CVnPropertyDescription*, const CVnVariant&) {
  throw OdError(eNotImplemented, "broken getter");
}

// Base of the other property extensions here. Each GetPropertyNames calls its parent first and
// then appends its own rows, so a container starts with the general rows and gets the more
// specific ones after them.
class StubEntityPE : public CVnPropertyPEImpl {
  OD_RX_DECLARE_MEMBERS(StubEntityPE);

 public:
  CVnString GetClassName(OdDbObject*) override { return CVnString(L"Entity"); }
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& c, const OdRxClass* objectClass,
                        const OdRxClass* requested, bool flag) override {
    // The reset must stay ahead of the parent call. The parent supplies the container that addRows
    // dereferences, and a reset after the call would lose it together with its rows.
    c = nullptr;
    CVnPropertyPEImpl::GetPropertyNames(object, c, objectClass, requested, flag);
    // A requested class limits how deep the rows go; null asks for all levels. Asking a StubLinePE
    // for StubEntityPE passes this test but stops at the matching one in StubLinePE, which yields
    // the general rows alone.
    if (requested && !requested->isDerivedFrom(desc())) return;
    addRows(c, g_entityRows, [] {
      return RowList{makeRow(L"General", L"Color", CVnVariant::kColor, getColor, setColor),
                     makeRow(L"General", L"Layer", CVnVariant::kObjectId, getLayer, setLayer),
                     makeRow(L"General", L"Hyperlink", CVnVariant::kString, getHyperlink, setHyperlink),
                     makeRow(L"General", L"Document", CVnVariant::kInt32, getDocument, nullptr,
                             &CVnPropertyPEImpl::IsReadOnlyTrue),
                     makeRow(L"General", L"Scales", CVnVariant::kString, getScales, setNothing,
                             &CVnPropertyPEImpl::IsReadOnlyFalse, editScales)};
    });
    // This row depends on the object, so it can't go into the cached g_entityRows, which serve all
    // entities. A new description is made on each call and isn't recorded in allRows, so the
    // deletion at unload doesn't cover it.
    if (object && object->isAnnotative()) {
      CVnPropertyDescriptionImpl* d = makeRow(L"General", L"Annotative", CVnVariant::kString, getAnnotative, nullptr);
      d->SetIsDynamic(true);
      c->AddDynamic(d);
    }
  }
};

class StubLinePE : public StubEntityPE {
  OD_RX_DECLARE_MEMBERS(StubLinePE);

 public:
  CVnString GetClassName(OdDbObject*) override { return CVnString(L"Line"); }
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& c, const OdRxClass* objectClass,
                        const OdRxClass* requested, bool flag) override {
    c = nullptr;
    StubEntityPE::GetPropertyNames(object, c, objectClass, requested, flag);
    if (requested && !requested->isDerivedFrom(desc())) return;
    // Object rows are added for lines and classes derived from OdDbLine, or when no class is
    // given. Another class keeps just the general rows already in the container.
    if (objectClass && !objectClass->isDerivedFrom(OdDbLine::desc())) return;
    // Two rows are named Thickness, in different categories and with different types, so a name
    // alone doesn't identify a row.
    addRows(c, g_lineRows, [] {
      return RowList{
          makeRow(L"Geometry", L"Thickness", CVnVariant::kDouble, getThickness, setThickness),
          // Read-only with a setter that would write: the host must never call it.
          makeRow(L"Geometry", L"Length", CVnVariant::kDouble, getLength, setThickness,
                  &CVnPropertyPEImpl::IsReadOnlyTrue),
          makeRow(L"Misc", L"Thickness", CVnVariant::kInt32, getWholeThickness, setWholeThickness),
          makeRow(L"Misc", L"Weight", CVnVariant::kCollection, getWeight, setWeight),
          makeRow(L"MATCHPROP", L"MATCHPROP_Line", CVnVariant::kUnspecified, getMatch, setMatch, nullptr, nullptr, 4)};
    });
  }
};

// Answered on the heap for every request; the host releases it.
class StubOverridePE : public StubEntityPE {
  OD_RX_DECLARE_MEMBERS(StubOverridePE);

 public:
  CVnString GetClassName(OdDbObject*) override { return CVnString(L"Camera (override)"); }
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& c, const OdRxClass* objectClass,
                        const OdRxClass* requested, bool flag) override {
    c = nullptr;
    StubEntityPE::GetPropertyNames(object, c, objectClass, requested, flag);
    if (requested && !requested->isDerivedFrom(desc())) return;
    // g_overrideRows outlives the extension: each override object is short-lived, but the row
    // descriptions are shared by all of them until unload.
    addRows(c, g_overrideRows, [] {
      return RowList{makeRow(L"Camera", L"Lens", CVnVariant::kDouble, getLens, nullptr),
                     makeRow(L"Camera", L"Broken", CVnVariant::kDouble, getBroken, nullptr)};
    });
  }
};

// The extension attached to cameras. It adds no rows itself; Lens and Broken come from the
// StubOverridePE it hands out. The two class names differ, so the title shows which of them
// answered.
class StubCameraPE : public StubEntityPE {
  OD_RX_DECLARE_MEMBERS(StubCameraPE);

 public:
  CVnString GetClassName(OdDbObject*) override { return CVnString(L"Camera (attached)"); }
  // A new object on each call, whose single reference passes to the caller.
  CVnPropertyPEImpl* GetPropertyPEOverride(OdDbObject*) override { return new OdRxObjectImpl<StubOverridePE>(); }
};

class StubLineInfo : public CVnPrintObjectInfoPE {
 public:
  // One line of every print operation.
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& ctx) override {
    // The base class prints first, so its output precedes the line's own and appears even when the
    // object isn't a line.
    CVnPrintObjectInfoPE::PrintObjectInfo(object, ctx);
    auto l = line(object);
    if (l.isNull()) return;
    OdGePoint3d s = l->startPoint();
    ctx.PrintPoint(L"from point", s);
    if (ctx.IsPrintInUCS()) {
      // transformBy changes the point in place, so a copy is transformed and s stays in world
      // coordinates for the prints below.
      OdGePoint3d inPlane = s;
      inPlane.transformBy(ctx.GetWorldToWorkingPlaneMatrix());
      ctx.PrintPoint(L"from point in plane", inPlane);
    }
    ctx.PrintPoint(L"start 2d", s.convert2d());
    ctx.PrintDist(L"Length", s.distanceTo(l->endPoint()));
    // From here to the name the values are constants, so their printed form can be checked without
    // regard to the line's geometry. The angle is in radians, a quarter turn.
    ctx.PrintAngle(L"Angle", OdaPI2);
    ctx.PrintArea(L"Area", 2.5);
    ctx.PrintScale(L"Scale", 0.5);
    ctx.PrintWidth(L"Width", 1.25);
    ctx.PrintInt(L"Count", 2);
    ctx.PrintBool(L"Closed", false);
    ctx.PrintString(L"Name", L"stub");
    ctx.PrintVector3D(L"Normal", l->normal());
  }
};

class StubCameraInfo : public CVnPrintObjectInfoPE {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& ctx) override {
    CVnPrintObjectInfoPE::PrintObjectInfo(object, ctx);
    // Thrown after the base call, so the host sees a listing that fails partway rather than one
    // that never started.
    throw OdError(eInvalidInput, "camera listing");
  }
};

// The second argument must name the C++ base class: isDerivedFrom follows this chain, and the
// requested-class tests in GetPropertyNames depend on it.
OD_RX_DEFINE_MEMBERS(StubEntityPE, CVnPropertyBase, "StubEntityPE")
OD_RX_DEFINE_MEMBERS(StubLinePE, StubEntityPE, "StubLinePE")
OD_RX_DEFINE_MEMBERS(StubOverridePE, StubEntityPE, "StubOverridePE")
OD_RX_DEFINE_MEMBERS(StubCameraPE, StubEntityPE, "StubCameraPE")

OdStaticRxObject<StubEntityPE> g_entityPE;
// Static wrappers ignore reference counts, so attaching and detaching these objects never deletes
// them.
OdStaticRxObject<StubLinePE> g_linePE;
OdStaticRxObject<StubCameraPE> g_cameraPE;
// The base class serves as it is for entities in general; lines and cameras get their own
// versions.
OdStaticRxObject<CVnPrintObjectInfoPE> g_entityInfo;
OdStaticRxObject<StubLineInfo> g_lineInfo;
OdStaticRxObject<StubCameraInfo> g_cameraInfo;

// One extension x, stored on an SDK class under the key by which it is looked up.
struct Attachment {
  // Held as functions and called at load time, because a class registered by rxInit has no
  // descriptor yet when this table is initialised.
  OdRxClass* (*sdkClass)();
  OdRxClass* (*key)();
  OdRxObject* x;
};
// Lookup climbs from an object's class to its parents and stops at the first match, so a circle
// gets the entity extensions while a line gets its own. The nearest one replaces the others, which
// is why the derived extensions call their base explicitly.
const Attachment kAttachments[] = {
    {&OdDbEntity::desc, &CVnPropertyBase::desc, &g_entityPE},
    {&OdDbLine::desc, &CVnPropertyBase::desc, &g_linePE},
    {&OdDbCamera::desc, &CVnPropertyBase::desc, &g_cameraPE},
    {&OdDbEntity::desc, &CVnPrintObjectInfoPE::desc, &g_entityInfo},
    {&OdDbLine::desc, &CVnPrintObjectInfoPE::desc, &g_lineInfo},
    {&OdDbCamera::desc, &CVnPrintObjectInfoPE::desc, &g_cameraInfo},
};

class StubModule : public OdRxModule {
 public:
  // Parents are registered before the classes derived from them, and attachments come last because
  // they need the descriptors. StubOverridePE is registered although it isn't in the table, since
  // GetPropertyPEOverride creates instances of it.
  void initApp() override {
    CVnPropertyBase::rxInit();
    CVnPrintObjectInfoPE::rxInit();
    StubEntityPE::rxInit();
    StubLinePE::rxInit();
    StubOverridePE::rxInit();
    StubCameraPE::rxInit();
    for (const auto& a : kAttachments) a.sdkClass()->addX(a.key(), a.x);
  }
  void uninitApp() override {
    // The reverse of initApp: detach while the key descriptors still exist, then unregister
    // derived classes before their parents.
    for (const auto& a : kAttachments) a.sdkClass()->delX(a.key());
    StubCameraPE::rxUninit();
    StubOverridePE::rxUninit();
    StubLinePE::rxUninit();
    StubEntityPE::rxUninit();
    CVnPrintObjectInfoPE::rxUninit();
    CVnPropertyBase::rxUninit();
    // Runs after the extensions are detached, so lookups no longer lead to these rows. Containers
    // filled earlier still hold the pointers and must not be used past this point.
    for (CVnPropertyDescriptionImpl* d : allRows()) delete d;
    allRows().clear();
    // These arrays hold the pointers just deleted; empty arrays make addRows build new rows if the
    // module is initialised again.
    for (VnDescriptionArray* rows : {&g_entityRows, &g_lineRows, &g_overrideRows}) rows->clear();
  }
};

}  // namespace

// Repeated calls return the same module and ignore their arguments until deleteModuleObject resets
// the pointer.
STUB_EXPORT OdRxModule* odrxCreateModuleObject(void* sysData, const wchar_t* name) {
  if (!g_pSingletonModule) g_pSingletonModule = OdRxMacModule<StubModule, StubModule>::createModule(sysData, name);
  return g_pSingletonModule;
}

STUB_EXPORT void odrxGetAPIVersion(int* major, int* minor, int* build, int* revision) {
  *major = 4;
  *minor = 1;
  *build = 1;
  *revision = 0;
}

// Forgets the module without deleting it here; the next odrxCreateModuleObject call creates a new
// one.
STUB_EXPORT void deleteModuleObject() {
  g_pSingletonModule = nullptr;
}
