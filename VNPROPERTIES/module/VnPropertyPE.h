#pragma once
// The frame every property extension and printer of the module shares. An extension's source needs
// only this include: a class is its row table and the accessors that hold real logic. Accessors are
// file-local in the class's .cpp; a header exports only what another class uses, as rows or one
// accessor triple per row. Row kinds several families share live beside this file (module/Vn*Rows.h,
// the vertex selector, the area text), not in a sibling subsystem's folder.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "DbEntity.h"
#include "VnPrintInfo.h"
#include "VnPropertyFramework.h"
#include "VnPropertyType.h"
#include "VnSystemServices.h"
#include "VnVariant.h"
#include "WorkingPlaneConverter.h"

// Display texts through Qt's lookup under a fixed context; kept per (context, key) until the catalogue
// changes or the module is unloaded. The text is handed out without a copy: a caller that keeps it past a change
// of the catalogue copies it.
const CVnString& vnTr(const char* context, const char* key);

// A set of flags of one enumeration, in place of positional bools.
template <class E>
class VnFlags {
 public:
  constexpr VnFlags() = default;
  // A single flag is a set.
  constexpr VnFlags(E flag) : m_bits(static_cast<unsigned>(flag)) {}  // NOLINT(google-explicit-constructor)
  constexpr bool has(E flag) const { return (m_bits & static_cast<unsigned>(flag)) != 0; }
  constexpr VnFlags operator|(VnFlags other) const { return VnFlags(m_bits | other.m_bits, 0); }
  constexpr VnFlags& operator|=(VnFlags other) {
    m_bits |= other.m_bits;
    return *this;
  }
  constexpr bool operator==(VnFlags other) const { return m_bits == other.m_bits; }
  constexpr bool operator!=(VnFlags other) const { return m_bits != other.m_bits; }

 private:
  constexpr VnFlags(unsigned bits, int) : m_bits(bits) {}
  unsigned m_bits = 0;
};

enum VnRowFlag : unsigned {
  kVnRowVisibility4 = 1u,   // gets visibility bit 4 after it is appended
  kVnRowUntranslated = 2u,  // category and name are shown as written
  kVnRowMatchProp = 4u,     // the hidden match-properties row: category "MATCHPROP", visibility 4 only
};
using VnRowFlags = VnFlags<VnRowFlag>;
constexpr VnRowFlags operator|(VnRowFlag a, VnRowFlag b) {
  return VnRowFlags(a) | b;
}

// Setter results are the framework's kVnSetOk (applied, or no change needed) and kVnSetRefused.

// The type a row declares: the code of the variant type its value has, as the palette's editor takes it.
enum VnRowType : int {
  kVnTypeUnspecified = CVnVariant::kUnspecified,
  kVnTypeDouble = CVnVariant::kDouble,
  kVnTypeString = CVnVariant::kString,
  kVnTypeInt32 = CVnVariant::kInt32,
  kVnTypeColor = CVnVariant::kColor,
  kVnTypeCollection = CVnVariant::kCollection,
  kVnTypeCollectionElement = CVnVariant::kCollectionElement,
  kVnTypeObjectId = CVnVariant::kObjectId,
  kVnTypeTransparency = CVnVariant::kTransparency,
};
// The framework's read-only tests of a row that is always read-only and of one that is always writable.
constexpr VnIsReadOnlyMethod kVnReadOnly = CVnPropertyPEImpl::IsReadOnlyTrue;
constexpr VnIsReadOnlyMethod kVnWritable = CVnPropertyPEImpl::IsReadOnlyFalse;

// One row, static or dynamic: written once, in the class's row order. The modifiers answer a changed
// copy, so that a table entry stays one expression.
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
  VnRowFlags flags;
  VnGroupActionMethod action = nullptr;  // a row edited through a dialog
  const char* actionContext = nullptr;   // context of the action's label "Edit annotation scales"
  const char* actionLabel = nullptr;     // another label than "Edit annotation scales"

  constexpr VnRow typed(int t, const wchar_t* e = nullptr) const {
    VnRow r = *this;
    r.type = t;
    r.editor = e;
    return r;
  }
  constexpr VnRow readOnlyWhen(VnIsReadOnlyMethod m) const {
    VnRow r = *this;
    r.readOnly = m;
    return r;
  }
  // Another getter or setter than the row kind's; a setter makes a read-only row writable.
  constexpr VnRow readBy(VnGetMethod g) const {
    VnRow r = *this;
    r.get = g;
    return r;
  }
  VnRow writtenBy(VnSetMethod s) const;
  constexpr VnRow darkIconAt(const wchar_t* svg) const {
    VnRow r = *this;
    r.darkIcon = svg;
    return r;
  }
  constexpr VnRow flagged(VnRowFlags f) const {
    VnRow r = *this;
    r.flags |= f;
    return r;
  }
  constexpr VnRow withAction(VnGroupActionMethod a, const char* context, const char* label = nullptr) const {
    VnRow r = *this;
    r.action = a;
    r.actionContext = context;
    r.actionLabel = label;
    return r;
  }
};

struct VnRowTable {
  const VnRow* rows;
  size_t count;
  const VnRow* begin() const { return rows; }
  const VnRow* end() const { return rows + count; }
};
template <size_t N>
constexpr VnRowTable vnRows(const VnRow (&rows)[N]) {
  return VnRowTable{rows, N};
}

// A row with its own accessors. Without a setter it is read-only; the type defaults to unspecified.
VnRow vnRow(const char* category, const char* name, VnGetMethod get, VnSetMethod set, const wchar_t* icon);

// Counts the requests for rows: every request of a palette starts a new one. What the rows read from the drawing
// beside the object (its linetype list) may be read once per request and kept for the request's other rows.
unsigned long long vnRequest();
// Whether the object is of the class or one derived from it, as isKindOf. Nearly every row read asks, mostly for the
// object's own class or the one above it: the walk up the classes is done here, without a call.
inline bool vnIsKindOf(const OdDbObject* object, const OdRxClass* c) {
  if (!object || !c) return false;
  for (const OdRxClass* k = object->isA(); k; k = k->myParent())
    if (k == c) return true;
  return false;
}
// vnIsKindOf as an availability: whether the object is a T.
template <class T>
bool vnIsA(const OdDbObject* object) {
  return vnIsKindOf(object, T::desc());
}
// The object as a T, or null for an object of another class: a read-only test's cast without a reference counted.
template <class T>
const T* vnAs(const OdDbObject* object) {
  return vnIsKindOf(object, T::desc()) ? static_cast<const T*>(object) : nullptr;
}
// What F answers for the object, asked once per request: the request's later calls for the same object take the
// answer while the object is open for read only, which nothing can have changed. Another object, an object open
// for write, or a new request asks F again. The answer stays valid until the next call.
template <auto F>
const auto& vnOncePerRequest(const OdDbObject* object);
// The text as a display string, shared with the last one made for the same key while the text is the same: a row
// shows an unchanged text again without copying it.
template <auto Key>
const CVnString& vnKeptText(const OdString& text);

#include "module/VnDynamicRows.h"

// What a class changes about rows it lists: its own static rows or those of a level above it. A class declares
// them in a table beside its static and dynamic rows; the frame applies them on each request.
struct VnAdjustment {
  enum class Kind : unsigned char { kRetyped, kRenamed, kMasked, kCleared, kAnswered };
  Kind kind;
  // The row's keys: a static row of this level or one above; for a mask, any row of that text.
  const char* category = nullptr;
  const char* name = nullptr;
  // Retyped: the type code and editor.
  int type = 0;
  const wchar_t* editor = nullptr;
  // Renamed, cleared: while this holds for the object. Answered: the objects the accessors answer for.
  VnAvailability when = nullptr;
  // Renamed: the row's own icon, and the name and icon while `when` holds.
  const wchar_t* icon = nullptr;
  const char* otherName = nullptr;
  const wchar_t* otherIcon = nullptr;
  // Answered: the accessors that answer; a null one is not taken. `taken` is set once they are, and the link stays
  // until the module is unloaded.
  VnGetMethod get = nullptr;
  VnSetMethod set = nullptr;
  VnIsReadOnlyMethod readOnly = nullptr;
  mutable bool taken = false;
};
struct VnAdjustmentTable {
  const VnAdjustment* entries;
  size_t count;
  const VnAdjustment* begin() const { return entries; }
  const VnAdjustment* end() const { return entries + count; }
};
template <size_t N>
constexpr VnAdjustmentTable vnAdjustments(const VnAdjustment (&entries)[N]) {
  return VnAdjustmentTable{entries, N};
}
// The row shows this type and editor on every request that lists it for an object of the class.
VnAdjustment vnRetyped(const char* category, const char* name, int type, const wchar_t* editor);
// While `when` holds for the object, the row shows another name and icon and is read-only; otherwise its own name
// and icon, writable.
VnAdjustment vnRenamedWhile(VnAvailability when, const char* category, const char* name, const wchar_t* icon,
                            const char* otherName, const wchar_t* otherIcon);
// Every row with this category and name, whoever added it, is taken out again at this level.
VnAdjustment vnMasked(const char* category, const char* name);
// While `when` holds for the object, the rows listed before this level's dynamic rows are taken out.
VnAdjustment vnClearedWhile(VnAvailability when);
// A level above's row answered for the objects `when` holds for by these accessors (a null one is left as it is),
// and for every other object as before. Several classes may answer for their objects on one row: the links form
// a chain on the row's shared description, the one taken last asked first.
VnAdjustment vnAnsweredFor(VnAvailability when, const char* category, const char* name, VnGetMethod get,
                           VnSetMethod set, VnIsReadOnlyMethod readOnly);

namespace vnframe {
// What the frame knows of one level of an extension class's chain: the class's template hands it to the frame's own
// sources, which do the listing.
struct Level {
  OdRxClass* (*selfClass)();
  OdRxClass* (*sdkClass)();
  VnDescriptionArray* names;  // the class's static descriptions, made on its first request
  VnRowTable (*rows)();
  VnAdjustmentTable (*adjustments)();  // null: the class adjusts nothing
  VnIncludeRows dynamicRows;           // adds the class's dynamic rows; null: it has none of its own
  const Level* base;                   // the level above; null when the base is none of the frame's
};
// Adds the level's static rows and applies its adjustments; for an object of its class, its dynamic step too.
void listLevel(const Level& level, OdDbObject* object, CVnPropertiesContainer* container, const OdRxClass* objectClass,
               const OdRxClass* requestedClass, bool flag);
// The level's dynamic step: its adjustments of the object's rows, then its dynamic rows.
void addDynamicStep(const Level& level, OdDbObject* object, CVnPropertiesContainer* container);
template <class T, class = void>
constexpr bool kIsLevel = false;
template <class T>
constexpr bool kIsLevel<T, std::void_t<decltype(T::kFrameLevel)>> = true;
// The argument of the frame's empty tables: a table a class declares takes none, so the frame knows it by its type
// (comparing the functions' addresses is no constant expression in every build).
struct NoTable {};
}  // namespace vnframe

// An extension class. Self supplies kClassKey and, when it has them, its tables: rows() (VnRowTable),
// dynamicRows() (const VnDynamicTable&) and adjustments() (VnAdjustmentTable).
template <class Self, class Base, class Sdk>
class VnPropertyPE : public Base {
 public:
  static constexpr bool kFrameLevel = true;
  static inline VnDescriptionArray s_Names;
  static VnRowTable rows() { return VnRowTable{nullptr, 0}; }
  static const VnDynamicTable& dynamicRows(vnframe::NoTable = {}) {
    static const VnDynamicTable kNone{nullptr, 0};
    return kNone;
  }
  static VnAdjustmentTable adjustments(vnframe::NoTable = {}) { return VnAdjustmentTable{nullptr, 0}; }
  static const vnframe::Level kLevel;

  CVnString GetClassName(OdDbObject*) override { return vnTr("entity_types", Self::kClassKey); }
  void GetPropertyNames(OdDbObject* object, CVnPropertiesContainer*& container, const OdRxClass* objectClass,
                        const OdRxClass* requestedClass, bool flag) override {
    container = nullptr;
    Base::GetPropertyNames(object, container, objectClass, requestedClass, flag);
    vnframe::listLevel(kLevel, object, container, objectClass, requestedClass, flag);
  }
  // Whether this level or one above has dynamic rows.
  bool HasDynamicProperties() override { return ownsDynamicRows() || Base::HasDynamicProperties(); }
  // This level's dynamic step: its adjustments of the object's rows, then its dynamic rows.
  void GetPropertyNamesDynamic(OdDbObject* object, CVnPropertiesContainerImpl* container) override {
    vnframe::addDynamicStep(kLevel, object, container);
  }

 private:
  static constexpr bool ownsDynamicRows() {
    return !std::is_same_v<decltype(&Self::dynamicRows), decltype(&VnPropertyPE::dynamicRows)>;
  }
  static constexpr bool adjusts() {
    return !std::is_same_v<decltype(&Self::adjustments), decltype(&VnPropertyPE::adjustments)>;
  }
  static constexpr VnAdjustmentTable (*ownAdjustments())() {
    if constexpr (adjusts())
      return &Self::adjustments;
    else
      return nullptr;
  }
  static constexpr VnIncludeRows dynamicStep() {
    if constexpr (ownsDynamicRows())
      return vnAddDynamicRows<Self::dynamicRows>;
    else
      return nullptr;
  }
  static constexpr const vnframe::Level* baseLevel() {
    if constexpr (vnframe::kIsLevel<Base>)
      return &Base::kLevel;
    else
      return nullptr;
  }
};
template <class Self, class Base, class Sdk>
const vnframe::Level VnPropertyPE<Self, Base, Sdk>::kLevel{&Self::desc,      &Sdk::desc,    &Self::s_Names, &Self::rows,
                                                           ownAdjustments(), dynamicStep(), baseLevel()};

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
// The tag of a chosen entry; false when the value is no entry with a 32-bit integer tag.
bool vnChosenTag(const CVnVariant& value, int& tag);
// A double that geometry, sizes and scales can hold.
bool vnIsFinite(const CVnVariant& value);
// A point that geometry can hold: every coordinate finite.
inline bool vnIsFinite(const OdGePoint3d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
// 5100 when the SDK accepted a write, -5001 when it refused.
inline int vnResult(OdResult r) {
  return r == eOk ? kVnSetOk : kVnSetRefused;
}

// Whether two runs of doubles hold the same bits (-0 and 0 differ, a NaN matches itself): a value kept for its
// inputs is taken only for inputs that give it again.
inline bool vnSameBits(const double* a, const double* b, size_t n) {
  // The bits are what is compared, so memcmp is the right compare here.
  return std::memcmp(a, b, n * sizeof(double)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

// The converter to the working plane of a drawing, valid until the next call.
const WorkingPlaneConverter& vnWorkingPlane(const OdDbDatabase* db);
// One ordinate (0 X, 1 Y, 2 Z) of a world point shown in the working plane of the object's database.
CVnVariant vnWorkingPlaneOrdinate(const OdDbObject* object, const OdGePoint3d& world, int axis);
// One component of a world direction shown in the working plane: turned, never moved.
CVnVariant vnWorkingPlaneComponent(const OdDbObject* object, const OdGeVector3d& world, int axis);
// Moves one ordinate of a world point to a value given in the working plane of the drawing; answers whether the
// point changed (a NaN on either side counts as a change), and leaves an unchanged point as it was.
bool vnMoveOrdinate(const OdDbDatabase* db, OdGePoint3d& world, int axis, double value);
// Writes one ordinate in the working plane; writes nothing when the value is the current one.
// Non-finite values are refused, and so is a finite one whose world point is not (a working plane far out).
template <class T, class Get, class Set>
int vnSetWorkingPlaneOrdinate(OdDbObject* object, const CVnVariant& value, int axis, Get getPoint, Set setPoint);

// A value list entry: a display key in context "property_values" (or plain text) and its tag.
struct VnChoice {
  const char* key;
  int tag;
};
enum VnChoiceFlag : unsigned {
  kVnChoiceUntranslated = 1u,  // the texts are shown as written
  // The current index is the stored value less the first entry's tag, also where it names no entry.
  kVnChoicePositional = 2u,
};
using VnChoiceFlags = VnFlags<VnChoiceFlag>;

struct VnChoiceList {
  const VnChoice* entries;
  size_t count;
  VnChoiceFlags flags;
  // Context of the texts; null for "property_values".
  const char* context = nullptr;
  // The lists the frame keeps for this one, one per current entry, empty until made: what a row read hands out. Null
  // before the first is kept and after a change of language.
  mutable const CVnVariant* kept = nullptr;
  bool holds(int tag) const;
};
template <size_t N>
constexpr VnChoiceList vnChoices(const VnChoice (&entries)[N], VnChoiceFlags flags = {}) {
  return VnChoiceList{entries, N, flags};
}
// Entries whose tags count up from the first one's, the current one found by its position.
template <size_t N>
constexpr VnChoiceList vnPositionalChoices(const VnChoice (&entries)[N], VnChoiceFlags flags = {}) {
  return VnChoiceList{entries, N, flags | kVnChoicePositional};
}
// Entries with texts of another context, such as a class-named one.
template <size_t N>
constexpr VnChoiceList vnChoicesIn(const char* context, const VnChoice (&entries)[N]) {
  return VnChoiceList{entries, N, {}, context};
}
namespace vnframe {
// vnChoiceListAt for a list not kept yet.
CVnVariant madeChoiceList(const VnChoiceList& list, int index);
}  // namespace vnframe
// The list with this current index, unchanged. Inline: most rows of a dimension's palette read one, nearly always
// the one kept.
inline CVnVariant vnChoiceListAt(const VnChoiceList& list, int index) {
  if (list.kept && index >= 0 && static_cast<size_t>(index) < list.count) {
    const CVnVariant& kept = list.kept[index];
    if (!kept.IsEmpty()) return kept;
  }
  return vnframe::madeChoiceList(list, index);
}
// The list with the current index at the entry of this tag (the first entry when none has it); a positional
// list by its position.
inline CVnVariant vnChoiceList(const VnChoiceList& list, int current) {
  int index = 0;
  if (list.flags.has(kVnChoicePositional)) {
    index = current - (list.count ? list.entries[0].tag : 0);
  } else {
    for (size_t i = 0; i < list.count; ++i)
      if (list.entries[i].tag == current) {
        index = static_cast<int>(i);
        break;
      }
  }
  return vnChoiceListAt(list, index);
}
// The Yes/No list: "Yes" tag 1, "No" tag 0; current index 0 for yes.
extern const VnChoiceList kVnYesNo;
// The record extensions' Yes/No list: the same entries, not translated.
extern const VnChoiceList kVnPlainYesNo;
CVnVariant vnYesNoList(bool yes);
namespace vnframe {
// "Yes" and "No" once translated; empty before the module starts and after a change of language.
extern CVnString g_yesNo[2];
const CVnString& translatedYesNo(bool yes);
}  // namespace vnframe
// "Yes" or "No" as a read-only row or a listing shows a flag, in context "property_values"; valid until the
// language changes. Inline: many rows of a palette ask it.
inline const CVnString& vnYesNoText(bool yes) {
  const CVnString& kept = vnframe::g_yesNo[yes ? 1 : 0];
  return kept.isEmpty() ? vnframe::translatedYesNo(yes) : kept;
}
// A two-state row's setter: tag 1 writes true, tag 0 false, any other tag is refused.
template <class T, class Set>
int vnSetYesNo(OdDbObject* object, const CVnVariant& value, Set write);

// How a double row limits what it takes; non-finite values are never taken.
enum class VnRange { kAny, kPositive, kNonNegative, kNonZero };
bool vnInRange(double v, VnRange range);
// The message a row shows when it refuses a value: "Invalid input" under "Error" in context "errors".
struct VnRefusalText {
  const char* text;
  const char* caption;
};
extern const VnRefusalText kVnInvalidInput;
// "Invalid input." under "Error": the message of the helix's and the solid primitives' checks.
extern const VnRefusalText kVnInvalidInputStop;
// "Value must be positive", "Value must be non-negative", "Value must be non-zero" under "Error".
extern const VnRefusalText kVnMustBePositive, kVnMustBeNonNegative, kVnMustBeNonZero;
// Shows the text, when given, and answers -5001.
int vnRefuse(const VnRefusalText* text);

// An angle as the palette shows it: 2pi added once to a negative one.
inline double vnPositiveAngle(double a) {
  return a < 0.0 ? a + Oda2PI : a;
}
// A size the user typed that means "keep the current one": within 1e-10 of zero, or NaN.
inline bool vnNearZeroOrNaN(double v) {
  return std::isnan(v) || (v >= -1e-10 && v <= 1e-10);
}
// The direction of (dx, dy) from the X axis in [0, 2pi); 0 for a vector within 1e-10 of zero.
double vnPlanarAngle(double dx, double dy);

// Row kinds: a trivial row is one table entry. T is the served class, named explicitly: a member
// pointer carries its declaring class, which may be a base the extension must not take. A getter may be a
// member or a free function of (const T*).
enum VnAxis { kVnX = 0, kVnY = 1, kVnZ = 2 };
enum class VnDouble { kDistance, kScale };  // what the palette's double shows

// "Thickness" under "General", finite values.
template <class T, auto Get, auto Set>
VnRow vnThicknessRow(int type = kVnTypeUnspecified);
// One ordinate of a point in the working plane; the coordinate editor of its axis. Set may be nullptr. Get and Set
// may be free functions of the object.
template <class T, auto Get, auto Set, VnAxis A>
VnRow vnOrdinateRow(const char* category, const char* name, const wchar_t* icon);
// "Position X", "Y" or "Z" under "Geometry": the ordinate row of the point that places the object.
template <class T, auto Get, auto Set, VnAxis A>
VnRow vnPositionRow();
// One component of a direction in the working plane; read-only.
template <class T, auto Get, VnAxis A>
VnRow vnDirectionRow(const char* category, const char* name, const wchar_t* icon);
// A double within a range; the refusal text, when given, is shown on a refusal.
template <class T, auto Get, auto Set, VnRange R = VnRange::kAny, VnDouble K = VnDouble::kDistance,
          const VnRefusalText* M = nullptr>
VnRow vnDoubleRow(const char* category, const char* name, const wchar_t* icon);
// A whole number within Lo..Hi, exchanged as a 32-bit integer; a value outside is refused, with the refusal text
// when given. Get answers any integer type (an unsigned one is zero-extended); Set takes it converted to its
// argument type.
template <class T, auto Get, auto Set, long long Lo, long long Hi, const VnRefusalText* M = nullptr>
VnRow vnIntegerRow(const char* category, const char* name, const wchar_t* icon);
// An angle shown in [0, 2pi) when stored negative; the angle editor.
template <class T, auto Get, auto Set>
VnRow vnAngleRow(const char* category, const char* name, const wchar_t* icon);
// A string.
template <class T, auto Get, auto Set>
VnRow vnStringRow(const char* category, const char* name, const wchar_t* icon);
// What a two-state row's setter does with a tag that is neither of its two.
enum class VnOtherTag { kRefused, kNo, kYes };
// A two-state list over a bool member: tag YesTag true, the other of 0 and 1 false (a list whose "Yes" is tag 0 takes
// YesTag 0). Get and Set may be free functions of (const T*) and (T*, bool).
template <class T, auto Get, auto Set, const VnChoiceList* L = &kVnYesNo, int YesTag = 1,
          VnOtherTag O = VnOtherTag::kRefused>
VnRow vnYesNoRow(const char* category, const char* name, const wchar_t* icon);
// A choice list over an enumeration member: only tags the list holds are written. Set may be a free function of
// (T*, the enumeration).
template <class T, auto Get, auto Set, const VnChoiceList* L>
VnRow vnChoiceRow(const char* category, const char* name, const wchar_t* icon);
// A record id: only an id that opens as a Record is written.
template <class T, auto Get, auto Set, class Record>
VnRow vnRecordRow(const char* category, const char* name, const wchar_t* icon, const wchar_t* editor = nullptr);
// A read-only value computed by a free function of the object.
template <class T, CVnVariant (*F)(const T*)>
VnRow vnComputedRow(const char* category, const char* name, const wchar_t* icon, int type = kVnTypeUnspecified);
// The hidden match-properties row: the getter answers the object's id; the setter copies from the entity
// whose id it is given through the routine. A source that is no Source is refused; an object that is no
// entity, when any entity is taken, raises the SDK's class error.
template <class T, void (*Match)(OdSmartPtr<OdDbEntity>, OdSmartPtr<OdDbEntity>), class Source = OdDbEntity>
VnRow vnMatchPropRow(const char* name);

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
  // A point under a numbered label such as "Vertex %1", the number filled in.
  void numberedPoint(const char* key, int number, const OdGePoint3d& world);
  CVnPrintInfoContext& context() { return m_c; }

 private:
  CVnPrintInfoContext& m_c;
};

// A printer: the header, then, for a T, the body Self::printBody(T*, VnPrintOut&). An object of another
// class gets the header only.
template <class Self, class T>
class VnPrinter : public CVnPrintObjectInfoPE {
 public:
  void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context) override;
};

#include "module/VnPropertyPE.inl"
