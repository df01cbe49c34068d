/*
 * Sweeps the property rows and printers registered for a drawing's objects, calling them with
 * right and wrong objects, open states and values, and gathers each breach as text in a Checker.
 * ObjectRows lists one object's rows with the class that serves each and the type its setter
 * takes; sweepRows then feeds those rows to Checker::get, set and readOnly. Around a set the
 * checker compares two snapshots and the database's write counts, so a refusal that still wrote,
 * or a write to an object not handed over, comes to light. An answer that departs from a rule is
 * looked up in the exemption table before it counts as a violation. Both sweeps install an
 * ActiveDocument before the first call and keep it until the last.
 */
#include "VnContract.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include "DbDatabase.h"
#include "DbEntity.h"
#include "DbGroup.h"
#include "DbLayerTableRecord.h"
#include "DbSymbolTable.h"
#include "DbTable.h"
#include "VnDocument.h"
#include "VnPropertyBase.h"
#include "VnSamples.h"
#include "VnTableUtils.h"
#include "WorkingPlaneConverter.h"

namespace vncontract {

namespace {

// The two answers a setter may give; Checker::set reports anything else. The messages and the
// table below write kApplied as 5100.
constexpr int kApplied = kVnSetOk;
constexpr int kRefused = kVnSetRefused;

// Looks a key up in the catalogue installed at the moment of the call. Qt hands back the key
// itself when it finds no translation, so a comparison with tr("property_types", "Layer") holds
// with and without a catalogue.
CVnString tr(const char* context, const char* key) {
  return CVnString(QCoreApplication::translate(context, key));
}

// Each entry gives group, row name, rule, the behaviour accepted instead, and optionally the
// serving class. A null group matches the row in any group, and an entry without a class applies
// whatever class serves the row. Group and row are untranslated keys, which findExemption
// translates on each lookup. Checker counts the use of an entry by its address, so the table must
// stay unchanged while a sweep runs.
const std::vector<Exemption> kExemptions = {
    // The palette always shows the link field, so the entity's link is an empty string where there is none to read.
    {"General", "Hyperlink", Rule::kGetterMissing, Instead::kEmptyString},
    {"General", "Hyperlink", Rule::kGetterForeign, Instead::kEmptyString},
    {"General", "Hyperlink", Rule::kGetterUnopened, Instead::kEmptyString},
    // Annotativity belongs to the annotation services, which read it without the object being open.
    {nullptr, "Annotative", Rule::kGetterUnopened, Instead::kAnswersWithoutOpen},
    {nullptr, "Match orientation to sheet", Rule::kGetterUnopened, Instead::kAnswersWithoutOpen},
    // The scale row shows the drawing's current scale and makes no class or open test; its scales are edited
    // through the group action only, so its setter answers 5100 and writes nothing.
    {nullptr, "Annotative Scale", Rule::kGetterMissing, Instead::kEmptyString},
    {nullptr, "Annotative Scale", Rule::kGetterForeign, Instead::kAnswersWithoutOpen},
    {nullptr, "Annotative Scale", Rule::kGetterUnopened, Instead::kAnswersWithoutOpen},
    {nullptr, "Annotative Scale", Rule::kSetterMissing, Instead::kAnswersAndKeeps},
    {nullptr, "Annotative Scale", Rule::kSetterForeign, Instead::kAnswersAndKeeps},
    {nullptr, "Annotative Scale", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps},
    {nullptr, "Annotative Scale", Rule::kSetterUnopened, Instead::kAnswersAndKeeps},
    {nullptr, "Annotative Scale", Rule::kSetterWrongType, Instead::kAnswersAndKeeps},
    // The sheet width of a multiline text is always read-only; a set answers 5100 and writes nothing.
    {nullptr, "Sheet defined width", Rule::kSetterMissing, Instead::kAnswersAndKeeps},
    {nullptr, "Sheet defined width", Rule::kSetterForeign, Instead::kAnswersAndKeeps},
    {nullptr, "Sheet defined width", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps},
    {nullptr, "Sheet defined width", Rule::kSetterUnopened, Instead::kAnswersAndKeeps},
    {nullptr, "Sheet defined width", Rule::kSetterWrongType, Instead::kAnswersAndKeeps},
    // A dimension is associated only when the associativity services find it so, which they read without the
    // object being open; anything but a dimension shows "No".
    {"General", "Associative", Rule::kGetterMissing, Instead::kAnswersNo},
    {"General", "Associative", Rule::kGetterForeign, Instead::kAnswersNo},
    {"General", "Associative", Rule::kGetterUnopened, Instead::kAnswersWithoutOpen},
    // The vertex pick lives in the host: the selector's setter answers 5100 and writes nothing.
    {"Geometry", "Vertex", Rule::kSetterMissing, Instead::kAnswersAndKeeps},
    {"Geometry", "Vertex", Rule::kSetterForeign, Instead::kAnswersAndKeeps},
    {"Geometry", "Vertex", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps},
    {"Geometry", "Vertex", Rule::kSetterUnopened, Instead::kAnswersAndKeeps},
    {"Geometry", "Vertex", Rule::kSetterWrongType, Instead::kAnswersAndKeeps},
    // So do the spline's point selectors.
    {"Data Points", "Control point", Rule::kSetterMissing, Instead::kAnswersAndKeeps},
    {"Data Points", "Control point", Rule::kSetterForeign, Instead::kAnswersAndKeeps},
    {"Data Points", "Control point", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps},
    {"Data Points", "Control point", Rule::kSetterUnopened, Instead::kAnswersAndKeeps},
    {"Data Points", "Control point", Rule::kSetterWrongType, Instead::kAnswersAndKeeps},
    {"Data Points", "Fit point", Rule::kSetterMissing, Instead::kAnswersAndKeeps},
    {"Data Points", "Fit point", Rule::kSetterForeign, Instead::kAnswersAndKeeps},
    {"Data Points", "Fit point", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps},
    {"Data Points", "Fit point", Rule::kSetterUnopened, Instead::kAnswersAndKeeps},
    {"Data Points", "Fit point", Rule::kSetterWrongType, Instead::kAnswersAndKeeps},
    // A hatch's annotativity is switched by the platform through its id, with no write access asked for.
    {"Pattern", "Annotative", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbHatch"},
    {"Pattern", "Annotative", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbHatch"},
    // So is a leader's, a tolerance frame's and a multileader's, through the dimension-override update.
    {"Misc", "Annotative", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbLeader"},
    {"Misc", "Annotative", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbLeader"},
    {"Misc", "Annotative", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbFcf"},
    {"Misc", "Annotative", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbFcf"},
    {"Misc", "Annotative", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbMLeader"},
    {"Misc", "Annotative", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbMLeader"},
    // A block reference shows its block's annotative flags read-only; a set answers 5100 and writes nothing.
    {"Misc", "Annotative", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbBlockReference"},
    {"Misc", "Annotative", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbBlockReference"},
    {"Misc", "Annotative", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDbBlockReference"},
    {"Misc", "Match orientation to sheet", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbBlockReference"},
    {"Misc", "Match orientation to sheet", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbBlockReference"},
    {"Misc", "Match orientation to sheet", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDbBlockReference"},
    // The hatch's additive area is computed, never written: its setter answers 5100 and writes nothing.
    {"Geometry", "Additive area", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDbHatch"},
    {"Geometry", "Additive area", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDbHatch"},
    {"Geometry", "Additive area", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbHatch"},
    {"Geometry", "Additive area", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbHatch"},
    {"Geometry", "Additive area", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDbHatch"},
    // A solid's read-only rows are the record's, never written: their setters answer 5100 whatever they get.
    {"Geometry", "Solid type", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Solid type", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Solid type", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Solid type", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Solid type", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Rotation", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Rotation", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Rotation", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Rotation", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Rotation", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction x", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction x", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction x", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction x", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction x", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction y", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction y", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction y", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction y", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction y", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction z", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction z", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction z", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction z", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Direction z", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    // So are a sweep's bank and length and a loft's counts; "Length" is also the writable size of a box and a
    // wedge, which refuse as the rules say.
    {"Geometry", "Bank", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Bank", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Bank", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Bank", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Bank", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Length", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Length", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Length", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Length", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Length", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of cross sections", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of cross sections", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of cross sections", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of cross sections", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of cross sections", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of guide curves", Rule::kSetterMissing, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of guide curves", Rule::kSetterForeign, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of guide curves", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of guide curves", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    {"Geometry", "Number of guide curves", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDb3dSolid"},
    // A surface kind names itself with one fixed text, for any object.
    {"Geometry", "Surface type", Rule::kGetterMissing, Instead::kAnswersFixedText, "OdDbExtrudedSurface"},
    {"Geometry", "Surface type", Rule::kGetterForeign, Instead::kAnswersFixedText, "OdDbExtrudedSurface"},
    {"Geometry", "Surface type", Rule::kGetterUnopened, Instead::kAnswersFixedText, "OdDbExtrudedSurface"},
    {"Geometry", "Surface Type", Rule::kGetterMissing, Instead::kAnswersFixedText, "OdDbLoftedSurface"},
    {"Geometry", "Surface Type", Rule::kGetterForeign, Instead::kAnswersFixedText, "OdDbLoftedSurface"},
    {"Geometry", "Surface Type", Rule::kGetterUnopened, Instead::kAnswersFixedText, "OdDbLoftedSurface"},
    {"Geometry", "Surface type", Rule::kGetterMissing, Instead::kAnswersFixedText, "OdDbPlaneSurface"},
    {"Geometry", "Surface type", Rule::kGetterForeign, Instead::kAnswersFixedText, "OdDbPlaneSurface"},
    {"Geometry", "Surface type", Rule::kGetterUnopened, Instead::kAnswersFixedText, "OdDbPlaneSurface"},
    {"Geometry", "Surface type", Rule::kGetterMissing, Instead::kAnswersFixedText, "OdDbRevolvedSurface"},
    {"Geometry", "Surface type", Rule::kGetterForeign, Instead::kAnswersFixedText, "OdDbRevolvedSurface"},
    {"Geometry", "Surface type", Rule::kGetterUnopened, Instead::kAnswersFixedText, "OdDbRevolvedSurface"},
    {"Geometry", "Surface type", Rule::kGetterMissing, Instead::kAnswersFixedText, "OdDbSweptSurface"},
    {"Geometry", "Surface type", Rule::kGetterForeign, Instead::kAnswersFixedText, "OdDbSweptSurface"},
    {"Geometry", "Surface type", Rule::kGetterUnopened, Instead::kAnswersFixedText, "OdDbSweptSurface"},
    // A table's cell rows: the mixed entry of a selection that differs, handed back, writes nothing and answers
    // 5100 (other values reach the cells, whose writes raise the SDK's error on a table not open for write).
    {"Cell", "Align", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Cell", "Align", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Cell", "Locking", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Cell", "Locking", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Text", "Data Type", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Text", "Data Type", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbTable"},
    // The borders are edited in the host's cell-format command, which their setters start, whatever the value.
    {"Borders", "LineColor", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Borders", "LineColor", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Borders", "LineColor", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Borders", "LineWeight", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Borders", "LineWeight", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Borders", "LineWeight", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Borders", "LineStyle", Rule::kSetterReadOnly, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Borders", "LineStyle", Rule::kSetterUnopened, Instead::kAnswersAndKeeps, "OdDbTable"},
    {"Borders", "LineStyle", Rule::kSetterWrongType, Instead::kAnswersAndKeeps, "OdDbTable"},
};

// Words for the messages of Checker. There is no default case, so a compiler can warn when a State
// is added without its text; the "?" after the switch answers a value outside the enumeration.
const char* stateName(State s) {
  switch (s) {
    case State::kMissing:
      return "no object";
    case State::kUnopened:
      return "not open";
    case State::kRead:
      return "open for read";
    case State::kWrite:
      return "open for write";
  }
  return "?";
}

std::string str(const CVnString& s) {
  return s.toUtf8();
}

// Answers "?" for a null object, which lets describe() be called on a null id or on one whose
// object cannot be reached.
std::string className(const OdDbObject* o) {
  return o && o->isA() ? str(o->isA()->name()) : std::string("?");
}

// Holds the object in the state a call wants and lets go of it afterwards.
class Held {
 public:
  // Only the two open states go through the smart pointer. For kUnopened the bare pointer is taken
  // without opening anything, and for kMissing both members stay null, so get() hands the method
  // under test a null pointer. The violations list is used during construction only.
  Held(const OdDbObjectId& id, State state, std::vector<std::string>& violations) {
    switch (state) {
      case State::kMissing:
        break;
      case State::kUnopened:
        m_raw = id.objectUnopened();
        // An object that is readable here is still held open by somebody else, so a call meant for
        // a closed object would prove nothing. That is reported as a problem of the sweep and not
        // of the row.
        if (m_raw && m_raw->isReadEnabled())
          violations.push_back(describe(id) + ": the sweep could not close the object before a call");
        break;
      case State::kRead:
        m_ptr = id.openObject(OdDb::kForRead);
        break;
      case State::kWrite:
        m_ptr = id.openObject(OdDb::kForWrite);
        break;
    }
    // Opening for read gives a writable object if it is already open for write elsewhere. A setter
    // that then wrote would not have met the read-only state the rule speaks of, so this is
    // reported too.
    if (state == State::kRead && !m_ptr.isNull() && m_ptr->isWriteEnabled())
      violations.push_back(describe(id) + ": the sweep could not open the object for read only");
  }
  // Also null when openObject gave nothing for the id: m_raw is set in the kUnopened state only.
  OdDbObject* get() const { return m_ptr.isNull() ? m_raw : m_ptr.get(); }

 private:
  // Its destruction ends the hold. Checker::get and Checker::set therefore keep a Held in an inner
  // block, so that the object is let go before the answer is judged and before the second snapshot
  // opens it again.
  OdDbObjectPtr m_ptr;
  OdDbObject* m_raw = nullptr;
};

// Counts the quoted tokens for non-finite numbers in a saved object. The quotes are part of each
// token, so "-inf" is not counted again as "inf": a form holding "inf" and "-inf" once each gives
// 2.
int countJsonNonFinite(const std::string& json) {
  int n = 0;
  for (const char* token : {"\"nan\"", "\"inf\"", "\"-inf\""})
    for (size_t at = json.find(token); at != std::string::npos; at = json.find(token, at + 1)) ++n;
  return n;
}

// The answers of every row of the object; nonFinite counts the NaN and infinite doubles among the rows that can be
// written (a computed row may overflow from values the drawing holds).
std::vector<std::pair<std::string, CVnVariant>> paletteValues(const OdDbObjectId& id, int& nonFinite) {
  std::vector<std::pair<std::string, CVnVariant>> out;
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  // An object that cannot be opened, or that has no extension, gives an empty list, which compares
  // equal to another empty list in a snapshot.
  if (o.isNull()) return out;
  HostExtension ext(o.get());
  if (!ext.get()) return out;
  CVnPropertiesContainer* c = nullptr;
  try {
    ext.get()->GetPropertyNames(o.get(), c, o->isA(), nullptr, false);
  } catch (const OdError& e) {
    // A failure to list the rows becomes a row of its own named "(rows)". Two snapshots then
    // differ when a set makes the listing start or stop failing, where dropping the error would
    // hide it.
    out.emplace_back("(rows)", CVnVariant(CVnString(QString::fromUtf8(e.what()))));
  }
  // GetPropertyNames leaves the container to its caller, even if it raised after making it. The
  // loop below therefore checks c again, since after an error it may be null.
  std::unique_ptr<CVnPropertiesContainer> owner(c);
  for (int i = 0; c && i < c->GetCount(); ++i) {
    CVnPropertyDescription* d = c->GetAt(i);
    CVnVariant v;
    try {
      if (d->GetGetMethod()) v = d->GetGetMethod()(o.get(), d, CVnVariant());
    } catch (const OdError& e) {
      // The error's text stands in for the value, so a row that turns from a value into an error,
      // or the other way round, counts as a change.
      v = CVnVariant(CVnString(QString::fromUtf8(e.what())));
    }
    if (d->GetSetMethod() && v.GetType() == CVnVariant::kDouble && !std::isfinite(v.GetDouble())) ++nonFinite;
    out.emplace_back(str(d->GetCategory()) + "/" + str(d->GetName()), v);
  }
  return out;
}

// Where two texts part, with some context either side.
std::string departure(const std::string& a, const std::string& b) {
  // i ends at the first differing byte, or at the length of the shorter text when that is a prefix
  // of the other. Starting 80 before it and taking 160 shows both sides: texts parting at 200 are
  // quoted from 120 up to 280. As from never exceeds i, it lies within both texts and substr
  // cannot throw.
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  size_t from = i > 80 ? i - 80 : 0;
  return "before \"" + a.substr(from, 160) + "\" after \"" + b.substr(from, 160) + "\"";
}

// Where two snapshots part, for a message.
std::string difference(const Snapshot& a, const Snapshot& b) {
  // Names the first difference found and stops there. Saved forms come before rows because they
  // tell what was stored, and walking the later snapshot first lets an object that the call added
  // be named as such.
  for (const auto& [stub, after] : b.saved) {
    auto it = a.saved.find(stub);
    if (it == a.saved.end()) return describe(OdDbObjectId(stub)) + " was added";
    if (it->second != after)
      return describe(OdDbObjectId(stub)) + "'s saved form differs: " + departure(it->second, after);
  }
  for (const auto& [stub, before] : a.values) {
    auto it = b.values.find(stub);
    if (it == b.values.end()) continue;
    const auto& after = it->second;
    // The counts are compared before the rows, so the loop below can index both lists with the
    // same i.
    if (before.size() != after.size())
      return describe(OdDbObjectId(stub)) + " shows " + std::to_string(before.size()) + " rows before and " +
             std::to_string(after.size()) + " after";
    for (size_t i = 0; i < before.size(); ++i)
      if (before[i].first != after[i].first || before[i].second != after[i].second)
        return describe(OdDbObjectId(stub)) + " row " + before[i].first + " was " + describe(before[i].second) +
               ", now " + after[i].first + " " + describe(after[i].second);
  }
  return std::string();
}

// The count of non-finite numbers is left out on purpose: Checker::set judges it by itself, and
// only for a set that was applied.
bool sameSnapshot(const Snapshot& a, const Snapshot& b) {
  return a.saved == b.saved && a.values == b.values;
}

// Gives the first live object of the class or of one derived from it, in the drawing's order,
// passing over not_. The answer is a null id when there is none, which valuesOfType tests before
// it adds the probe.
OdDbObjectId firstOfClass(const SweepDrawing& d, const OdRxClass* cls, const OdDbObjectId& not_) {
  for (const OdDbObjectId& id : d.objects) {
    OdDbObject* o = id.objectUnopened();
    if (o && id != not_ && !id.isErased() && o->isKindOf(cls)) return id;
  }
  return OdDbObjectId();
}

}  // namespace

// Each text states what the rule expects, as it is put in brackets after what happened: "answered
// 5100 (setter without an object refuses)".
const char* ruleName(Rule rule) {
  switch (rule) {
    case Rule::kGetterMissing:
      return "getter without an object answers nothing";
    case Rule::kGetterForeign:
      return "getter on another class answers nothing";
    case Rule::kGetterUnopened:
      return "getter on an object not open answers nothing";
    case Rule::kSetterMissing:
      return "setter without an object refuses";
    case Rule::kSetterForeign:
      return "setter on another class refuses";
    case Rule::kSetterReadOnly:
      return "setter on an object open for read refuses";
    case Rule::kSetterUnopened:
      return "setter on an object not open refuses";
    case Rule::kSetterWrongType:
      return "setter given another type refuses";
  }
  return "?";
}

const std::vector<Exemption>& exemptions() {
  return kExemptions;
}

// Returns the first entry that fits, so the order of the table decides between overlapping ones.
// Names and groups are compared as the host shows them, translated, because a description carries
// the translated text. Example: "Annotative" in "Pattern" served by OdDbHatch under
// kSetterReadOnly passes over the entries that name the row for any group, whose rule is
// kGetterUnopened, and finds the hatch's own.
const Exemption* findExemption(const CVnPropertyDescription* d, Rule rule, const OdRxClass* served) {
  if (!d) return nullptr;
  for (const Exemption& e : kExemptions) {
    if (e.rule != rule || d->GetName() != tr("property_types", e.name)) continue;
    if (e.category && d->GetCategory() != tr("property_groups", e.category)) continue;
    // The class must have exactly this name; a derived class does not match. The served class of a
    // row is the one whose extension adds it, so an entry still covers objects of derived classes
    // that inherit the row.
    if (e.served && !(served && served->name() == OdString::fromUtf8(e.served))) continue;
    return &e;
  }
  return nullptr;
}

// Tells whether a set may raise because of the id it was given. That holds for a live object of
// the wrong kind: the General "Layer" row handed the layer table may raise, but handed layer 0 it
// may not. A null id, or one without an object, gives false, so an error raised on it is a
// violation.
bool sdkErrorAllowed(const CVnPropertyDescription* d, const CVnVariant& value) {
  if (!d || value.GetType() != CVnVariant::kObjectId) return false;
  const OdDbObject* target = value.GetObjectId().objectUnopened();
  if (!target) return false;
  if (d->GetName() == tr("property_types", "Layer") && d->GetCategory() == tr("property_groups", "General"))
    return !target->isKindOf(OdDbLayerTableRecord::desc());
  // rfind from position 0 can match at the very start only, so this is a test for the prefix. The
  // name is compared as it stands, without translation.
  if (d->GetName().str().rfind(L"MATCHPROP_", 0) == 0) return !target->isKindOf(OdDbEntity::desc());
  return false;
}

// The counterpart for getters: an invalid index may be raised by the three vertex coordinates, and
// only where the row has no setter. The same error from a writable "Vertex X", or from the same
// name in another group, is a violation.
bool sdkErrorAllowed(const CVnPropertyDescription* d, const OdError& raised) {
  if (!d || raised.code() != eInvalidIndex || d->GetSetMethod() ||
      d->GetCategory() != tr("property_groups", "Geometry"))
    return false;
  for (const char* key : {"Vertex X", "Vertex Y", "Vertex Z"})
    if (d->GetName() == tr("property_types", key)) return true;
  return false;
}

namespace {
// A table's cell setters do not ask whether the table is open for write: their first write raises the SDK's
// error, which reaches the host as it does for the table editor's own edits.
bool tableCellRow(const Row& row, State state) {
  // Dynamic rows are the mark of the cell rows here, and the two states are those without write
  // access. Checker::set asks in addition for the code eNotOpenForWrite, so another error from the
  // same row is still reported.
  const OdDbObject* o = row.object.objectUnopened();
  return row.desc && row.desc->IsDynamic() && o && o->isKindOf(OdDbTable::desc()) &&
         (state == State::kRead || state == State::kUnopened);
}
}  // namespace

vnhost::Drawing sampleDrawing() {
  return vnhost::makeSampleDrawing();
}

// Tries the property key first and the group key second, and writes key only when an extension was
// found. CVnGroupPE is looked up by name, so it may be null when that class is not registered, and
// is then skipped. The pointer returned is not counted for the caller: it is good as long as the
// class keeps its extension.
CVnPropertyPEImpl* attachedExtension(const OdDbObject* object, OdRxClass** key) {
  if (!object || !object->isA()) return nullptr;
  OdRxClass* keys[] = {CVnPropertyBase::desc(), odrxClassDictionary().getAt(L"CVnGroupPE")};
  for (OdRxClass* k : keys) {
    if (!k) continue;
    OdRxObjectPtr x = object->isA()->getX(k);
    if (auto* pe = dynamic_cast<CVnPropertyPEImpl*>(x.get())) {
      if (key) *key = k;
      return pe;
    }
  }
  return nullptr;
}

namespace {
// The extension attached to cls itself under key, not inherited from a parent.
OdRxObject* directExtension(const OdRxClass* cls, const OdRxClass* key) {
  // getX also answers with what a parent carries, so the parent is asked as well and the same
  // object from both means inherited. If the parent answers P and cls answers P the result is
  // null; if cls answers Q, the result is Q. A null key, as for a class not registered, gives
  // null.
  if (!cls || !key) return nullptr;
  OdRxObjectPtr x = cls->getX(key);
  OdRxObjectPtr inherited = cls->myParent() ? cls->myParent()->getX(key) : OdRxObjectPtr();
  return x.get() != inherited.get() ? x.get() : nullptr;
}

std::vector<OdRxClass*> objectClasses() {
  std::vector<OdRxClass*> out;
  for (const OdString& name : odrxClassDictionary().names()) {
    OdRxClass* cls = odrxClassDictionary().getAt(name);
    if (cls && OdDbObject::desc() && cls->isDerivedFrom(OdDbObject::desc())) out.push_back(cls);
  }
  return out;
}
}  // namespace

// Reads the dictionary on each call, so the answer follows what is registered at that moment. The
// break keeps a class that has extensions under both keys from being listed twice.
std::vector<OdRxClass*> servedClasses() {
  std::vector<OdRxClass*> out;
  OdRxClass* keys[] = {CVnPropertyBase::desc(), odrxClassDictionary().getAt(L"CVnGroupPE")};
  for (OdRxClass* cls : objectClasses())
    for (OdRxClass* k : keys)
      if (dynamic_cast<CVnPropertyPEImpl*>(directExtension(cls, k))) {
        out.push_back(cls);
        break;
      }
  return out;
}

SweepDrawing makeSweepDrawing() {
  return sweepDrawingOf(sampleDrawing());
}

SweepDrawing sweepDrawingOf(vnhost::Drawing drawing) {
  SweepDrawing s;
  s.drawing = std::move(drawing);
  OdDbDatabase* db = s.drawing.db.get();
  // Holds exact classes, not parents: an object of a derived class does not stand for its base,
  // which then still gets a default object of its own.
  std::set<const OdRxClass*> present;
  for (const OdDbObjectId& id : db->allObjectIds())
    if (OdDbObject* o = id.objectUnopened()) present.insert(o->isA());
  for (OdRxClass* cls : servedClasses()) {
    // A class without a constructor cannot be created, and one that is neither an entity nor a
    // group has no place in model space. Such classes stay without an object unless the drawing
    // already holds one.
    if (present.count(cls) || !cls->constructor()) continue;
    bool entity = cls->isDerivedFrom(OdDbEntity::desc());
    if (!entity && !cls->isDerivedFrom(OdDbGroup::desc())) continue;
    OdRxObjectPtr made = cls->create();
    OdDbObjectPtr o = OdDbObject::cast(made.get());
    if (o.isNull()) continue;
    // An entity takes the drawing's defaults before it is appended, so it is complete by the time
    // its rows are read. A group has no such call.
    if (entity) OdDbEntity::cast(o.get())->setDatabaseDefaults(db);
    db->appendToModelSpace(o.get());
    s.added.push_back(str(cls->name()));
  }
  // Taken after the additions, so that the sweep visits the added objects too.
  s.objects = db->allObjectIds();
  return s;
}

// Finds the extension the way the host does: first the one attached to the class, then the
// override it may offer for this very object. An override request that raises counts as no
// override, so the rows can still be listed.
HostExtension::HostExtension(OdDbObject* object) {
  m_attached = attachedExtension(object, &m_key);
  if (!m_attached) return;
  try {
    m_override = m_attached->GetPropertyPEOverride(object);
  } catch (const OdError&) {
    m_override = nullptr;
  }
}

HostExtension::~HostExtension() {
  // The override comes with a reference that this holder has to give back. The attached extension
  // is not released, because attachedExtension hands it out uncounted.
  if (m_override) m_override->release();
}

ObjectRows::~ObjectRows() = default;

// Lists the object's rows as the host would and finds for each the class that serves it. The
// object stays open for read throughout, because the getters are called here once to learn what
// type a row answers. An object that cannot be opened, or has no extension, leaves the rows empty
// without a violation.
ObjectRows::ObjectRows(const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  if (o.isNull()) return;
  HostExtension ext(o.get());
  CVnPropertyPEImpl* pe = ext.get();
  if (!pe) return;
  std::string object = describe(id);
  // Each call makes a container that the caller owns. A null class asks for the whole list, and an
  // extension class for the rows of that level; comparing the two tells which level a row comes
  // from. An error becomes a violation, and whatever container was made before it is still
  // returned.
  auto ask = [&](const OdRxClass* requested) {
    CVnPropertiesContainer* c = nullptr;
    try {
      pe->GetPropertyNames(o.get(), c, o->isA(), requested, false);
    } catch (const OdError& e) {
      violations.push_back(object + ": GetPropertyNames raised " + e.what());
    }
    return std::unique_ptr<CVnPropertiesContainer>(c);
  };
  m_container = ask(nullptr);
  if (!m_container) return;

  // The extension's levels from the base up, each with the SDK class whose extension it is.
  std::vector<std::pair<const OdRxClass*, const OdRxClass*>> levels;
  std::vector<OdRxClass*> served = servedClasses();
  // Climbs from the extension's own class to CVnPropertyBase. Inserting at the front turns the
  // order round, so the base ends up at index 0. An extension not derived from CVnPropertyBase
  // yields no levels, and its rows are then served by the object's own class.
  for (const OdRxClass* c = pe->isA(); c && CVnPropertyBase::desc() && c->isDerivedFrom(CVnPropertyBase::desc());
       c = c->myParent()) {
    const OdRxClass* sdk = nullptr;
    for (OdRxClass* s : served) {
      // Several served classes may carry an extension of the same class. Only those the object is
      // a kind of count, and of these the most derived is taken.
      OdRxObject* x = directExtension(s, ext.key());
      if (x && x->isA() == c && o->isKindOf(s) && (!sdk || s->isDerivedFrom(sdk))) sdk = s;
    }
    levels.insert(levels.begin(), {c, sdk});
  }
  // A base attached to no class (a dimension base) serves what the level below it serves.
  for (size_t l = 0; l < levels.size(); ++l)
    if (!levels[l].second) levels[l].second = l > 0 ? levels[l - 1].second : o->isA();
  // These are bare pointers into the containers kept in m_levels, so they are valid as long as
  // those containers live. The lists run parallel to levels, and an empty list stands for a level
  // that gave no container.
  std::vector<std::vector<CVnPropertyDescription*>> levelRows;
  for (const auto& level : levels) {
    m_levels.push_back(ask(level.first));
    std::vector<CVnPropertyDescription*> list;
    for (int i = 0; m_levels.back() && i < m_levels.back()->GetCount(); ++i) list.push_back(m_levels.back()->GetAt(i));
    levelRows.push_back(list);
  }

  for (int i = 0; i < m_container->GetCount(); ++i) {
    Row row;
    row.desc = m_container->GetAt(i);
    row.object = id;
    // The most derived level is the fallback, for a row that no level lists when asked by itself.
    row.served = levels.empty() ? o->isA() : levels.back().second;
    // A dynamic row is made anew on each request: it is found by its category and name at the level that adds it.
    auto sameRow = [&](const CVnPropertyDescription* d) {
      // An ordinary description is one shared object, so its address identifies it. Dynamic ones
      // differ in address between requests even when they are the same row, and are therefore
      // matched by their texts.
      return d == row.desc || (row.desc->IsDynamic() && d->IsDynamic() && d->GetName() == row.desc->GetName() &&
                               d->GetCategory() == row.desc->GetCategory());
    };
    // Searching from the base up gives the row to the lowest level that lists it. With a row
    // listed at levels 0 and 2, the class of level 0 serves it, so objects of that wider class are
    // not taken for foreign ones when the rules are tested.
    for (size_t l = 0; l < levels.size(); ++l)
      if (std::find_if(levelRows[l].begin(), levelRows[l].end(), sameRow) != levelRows[l].end()) {
        row.served = levels[l].second;
        break;
      }
    row.where = object + " row " + str(row.desc->GetCategory()) + "/" + str(row.desc->GetName());
    // Reported once here and left out of rows, since Checker::get calls the getter without testing
    // it.
    if (!row.desc->GetGetMethod()) {
      violations.push_back(row.where + ": no getter");
      continue;
    }
    try {
      row.answer = row.desc->GetGetMethod()(o.get(), row.desc, CVnVariant());
    } catch (const OdError& e) {
      // After an error the answer stays empty, but the row is kept: acceptedType then falls back
      // on the declared type, and the sweep still tests it.
      if (!sdkErrorAllowed(row.desc, e))
        violations.push_back(row.where + ": getter on the object open for read raised " + e.what());
    }
    row.acceptedType = acceptedType(row.answer, row.desc);
    rows.push_back(row);
  }
  // The override is released with ext; the descriptions it added stay in the containers.
}

// Works out what a setter expects from what the getter shows, with the declared type as the
// fallback. A list answer means that one of its elements is expected, so kCollection becomes
// kCollectionElement. Examples: the varies text on a row declared kInt32 gives kInt32; an empty
// answer on a row that declares nothing gives -1, for which sweepRows tries one value of each
// type.
int acceptedType(const CVnVariant& answer, const CVnPropertyDescription* d) {
  int declared = d ? d->GetType().GetTypeCode() : 0;
  // The varies text of a selection whose values differ stands in for a value of the declared type.
  if (answer.GetType() == CVnVariant::kString && declared != 0 &&
      answer.GetString() == tr("CVnVariant", CVnVariant::varies))
    return declared == CVnVariant::kCollection ? CVnVariant::kCollectionElement : declared;
  // Must come after the test for the varies text, which is a string in form only: taken at face
  // value it would make the row look like one that accepts text.
  if (answer.GetType() == CVnVariant::kCollection) return CVnVariant::kCollectionElement;
  if (!answer.IsEmpty()) return answer.GetType();
  if (declared == CVnVariant::kCollection) return CVnVariant::kCollectionElement;
  return declared != 0 ? declared : -1;
}

std::string describe(const OdDbObjectId& id) {
  OdDbObject* o = id.objectUnopened();
  return className(o) + " " + vnhost::handleText(id);
}

// Short texts for the messages. Strings are cut to 40 bytes, so a long value cannot swamp a
// report.
std::string describe(const CVnVariant& v) {
  std::ostringstream out;
  switch (v.GetType()) {
    case CVnVariant::kUnspecified:
      return "empty";
    case CVnVariant::kDouble:
      out << "double " << v.GetDouble();
      break;
    case CVnVariant::kString:
      out << "string \"" << str(v.GetString()).substr(0, 40) << "\"";
      break;
    case CVnVariant::kInt32:
      out << "int " << v.GetInt32();
      break;
    case CVnVariant::kColor:
      out << "colour method " << v.GetColor().colorMethod();
      break;
    case CVnVariant::kCollection:
      out << "list of " << v.GetCollection().GetCount();
      break;
    case CVnVariant::kCollectionElement:
      // The element is told by its tag, which is a variant itself and so goes through this
      // function again: a tag of 1 reads "element tag int 1".
      out << "element tag " << describe(v.GetCollectionElement().GetTag());
      break;
    case CVnVariant::kObjectId:
      out << "id " << describe(v.GetObjectId());
      break;
    case CVnVariant::kTransparency:
      out << "transparency";
      break;
    case CVnVariant::kPoint3d:
      out << "point3d";
      break;
    case CVnVariant::kPoint2d:
      out << "point2d";
      break;
  }
  return out.str();
}

// Values for the last argument of getters and setters, which is otherwise passed empty. Besides
// ordinary indexes they hold -1 and 1048576 (1 << 20), which lie outside a list of usual size, and
// doubles where an index might be expected.
const std::vector<Probe>& extraVariants() {
  static const std::vector<Probe> kExtras = {{"index 1", CVnVariant(1)},
                                             {"index -1", CVnVariant(-1)},
                                             {"index past the end", CVnVariant(1 << 20)},
                                             {"double 1.0", CVnVariant(1.0, true)},
                                             {"raw area 1111.0", CVnVariant(1111.0, true)}};
  return kExtras;
}

// Takes the first probe of each of the eleven types, the empty variant included, so the order
// within valuesOfType decides which value represents a type. The accepted type is among them; the
// caller filters it out where only wrong ones are wanted.
std::vector<Probe> oneOfEachType(const SweepDrawing& d, const OdDbObjectId& self) {
  std::vector<Probe> out;
  for (int type : {CVnVariant::kDouble, CVnVariant::kString, CVnVariant::kInt32, CVnVariant::kColor,
                   CVnVariant::kCollection, CVnVariant::kCollectionElement, CVnVariant::kObjectId,
                   CVnVariant::kTransparency, CVnVariant::kPoint3d, CVnVariant::kPoint2d, CVnVariant::kUnspecified}) {
    std::vector<Probe> all = valuesOfType(type, d, self);
    if (!all.empty()) out.push_back(all.front());
  }
  return out;
}

// The first value of each list is a plain one, because oneOfEachType and sweepRows take front() as
// the type's representative; the odd ones follow. A type without a case gives an empty list, on
// which front() must not be called, so a new row type needs its case here.
std::vector<Probe> valuesOfType(int type, const SweepDrawing& d, const OdDbObjectId& self) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  auto element = [](const CVnVariant& value, const CVnVariant& tag) {
    return CVnVariant(CVnVariantCollectionElement(value, tag));
  };
  switch (type) {
    // Covers zero, a negative, both ends of the magnitude and the three non-finite values.
    // Checker::set reports a non-finite one that an applied set lets through to the saved form or
    // to a writable row.
    case CVnVariant::kDouble:
      return {
          {"1.5", CVnVariant(1.5, true)},     {"0", CVnVariant(0.0, true)},         {"-2", CVnVariant(-2.0, true)},
          {"1e300", CVnVariant(1e300, true)}, {"1e-300", CVnVariant(1e-300, true)}, {"scale 2", CVnVariant(2.0, false)},
          {"NaN", CVnVariant(nan, true)},     {"+inf", CVnVariant(inf, true)},      {"-inf", CVnVariant(-inf, true)}};
    case CVnVariant::kString:
      return {{"string", CVnVariant(L"probe")},
              {"empty string", CVnVariant(CVnString())},
              {"long string", CVnVariant(CVnString(std::wstring(2000, L'x')))},
              {"field-like string", CVnVariant(L"%<\\AcVar Date>% {\\fArial;x} \\P")}};
    case CVnVariant::kInt32:
      return {{"int 1", CVnVariant(1)}, {"int 0", CVnVariant(0)},         {"int -1", CVnVariant(-1)},
              {"int 7", CVnVariant(7)}, {"int max", CVnVariant(INT_MAX)}, {"int min", CVnVariant(INT_MIN)}};
    case CVnVariant::kColor:
      return {{"colour 5", CVnVariant(OdCmColor::fromIndex(5))},
              {"colour by layer", CVnVariant(OdCmColor())},
              {"colour rgb", CVnVariant(OdCmColor::fromRgb(1, 2, 3))}};
    case CVnVariant::kCollection: {
      CVnVariantCollection yesNo;
      yesNo.Add(CVnVariant(L"Yes"), CVnVariant(1));
      yesNo.Add(CVnVariant(L"No"), CVnVariant(0));
      CVnVariantCollection outOfRange = yesNo;
      // The list has two entries, so index 5 points past its end: a setter that reads the current
      // element without checking the index is caught by it.
      outOfRange.SetCurrentIndex(5);
      return {{"list", CVnVariant(yesNo)},
              {"empty list", CVnVariant(CVnVariantCollection())},
              {"list with its index outside", CVnVariant(outOfRange)}};
    }
    case CVnVariant::kCollectionElement:
      return {{"element tag 1", element(CVnVariant(L"Yes"), CVnVariant(1))},
              {"element tag 0", element(CVnVariant(L"No"), CVnVariant(0))},
              {"element tag -1", element(CVnVariant(L"?"), CVnVariant(-1))},
              {"element tag 99", element(CVnVariant(L"?"), CVnVariant(99))},
              {"element tag int max", element(CVnVariant(L"?"), CVnVariant(INT_MAX))},
              {"element string tag", element(CVnVariant(L"?"), CVnVariant(L"1"))},
              {"element empty tag", element(CVnVariant(), CVnVariant())}};
    // Ids of wrong kinds as well as right ones: nothing, the object itself, a dictionary, a table,
    // and records of three different tables. Handing an object its own id tries a reference to
    // itself.
    case CVnVariant::kObjectId: {
      OdDbDatabase* db = d.drawing.db.get();
      std::vector<Probe> out = {{"id of the dictionary", CVnVariant(db->getNamedObjectsDictionaryId())},
                                {"null id", CVnVariant(OdDbObjectId())},
                                {"its own id", CVnVariant(self)},
                                {"id of layer 0", CVnVariant(db->getLayerZeroId())},
                                {"id of the Standard text style", CVnVariant(db->getTextStyleStandardId())},
                                {"id of the Continuous linetype", CVnVariant(db->getLinetypeContinuousId())},
                                {"id of the layer table", CVnVariant(db->getLayerTableId())}};
      OdDbObjectId entity = firstOfClass(d, OdDbEntity::desc(), self);
      if (!entity.isNull()) out.push_back({"id of another entity", CVnVariant(entity)});
      return out;
    }
    case CVnVariant::kTransparency:
      return {{"transparency 127", CVnVariant(OdCmTransparency(std::uint8_t(127)))},
              {"transparency by layer", CVnVariant(OdCmTransparency())}};
    case CVnVariant::kPoint3d:
      return {{"point3d", CVnVariant(OdGePoint3d(1, 2, 3))}};
    case CVnVariant::kPoint2d:
      return {{"point2d", CVnVariant(OdGePoint2d(1, 2))}};
    case CVnVariant::kUnspecified:
      return {{"empty", CVnVariant()}};
  }
  return {};
}

// Drops the saved forms and row answers kept for reuse, not the write counts. It costs only time,
// as snapshot() makes again what it needs; sweepRows calls it between objects so that the texts do
// not pile up.
void Checker::forget() {
  m_saved.clear();
  m_shown.clear();
}

// Takes in just the objects that came since the last call, counting on the database to append new
// ones at the end. A new object starts with a count of 0, so in the sum made by Checker::set all
// writes since its creation count as new.
void Checker::index() {
  OdDbDatabase* db = m_d.drawing.db.get();
  for (; m_indexed < db->numObjects(); ++m_indexed) {
    OdDbObjectId id = db->objectIdAt(m_indexed);
    m_writes.emplace(id.stub(), 0);
    if (OdDbObject* o = id.objectUnopened())
      if (!o->ownerId().isNull()) m_owned[o->ownerId().stub()].push_back(id);
  }
}

// Makes the present counts the baseline for the next set. The index comes first, so that objects
// added in the meantime get their real count here and not the 0 they start with.
void Checker::recount() {
  index();
  OdDbDatabase* db = m_d.drawing.db.get();
  for (auto& [stub, writes] : m_writes) writes = db->writeCount(OdDbObjectId(stub));
  m_total = db->writeCount();
  m_settings = db->settingsWriteCount();
}

// Lists the ids, each followed by all it owns at any depth. A stack replaces recursion, and
// pushing in reverse keeps the natural order: for A and B, with A owning C and D, the result is A,
// C, D, B. The seen set drops duplicates and ends a circle of owners.
std::vector<OdDbObjectId> Checker::withOwned(const std::vector<OdDbObjectId>& ids) {
  index();
  std::vector<OdDbObjectId> out;
  std::set<OdDbStub*> seen;
  std::vector<OdDbObjectId> todo(ids.rbegin(), ids.rend());
  while (!todo.empty()) {
    OdDbObjectId id = todo.back();
    todo.pop_back();
    if (id.isNull() || !seen.insert(id.stub()).second) continue;
    out.push_back(id);
    auto it = m_owned.find(id.stub());
    if (it != m_owned.end()) todo.insert(todo.end(), it->second.rbegin(), it->second.rend());
  }
  return out;
}

// Records the saved form of each object in mayTouch and the row answers of each in shown. Both are
// costly, so each is kept with the write count it was made at and made again only when that count
// has moved.
Snapshot Checker::snapshot(const std::vector<OdDbObjectId>& mayTouch, const std::vector<OdDbObjectId>& shown,
                           bool countSaved) {
  OdDbDatabase* db = m_d.drawing.db.get();
  Snapshot s;
  for (const OdDbObjectId& id : mayTouch) {
    // An object's saved form holds what it owns: it is saved again when any of them was written.
    std::uint64_t writes = 0;
    // Adding up the counts of the object and all it owns gives one number to compare: 3 for the
    // object and 2 for a part gives 5, and one more write to either gives 6 and a new saved form.
    for (const OdDbObjectId& part : withOwned({id})) writes += db->writeCount(part);
    Saved& saved = m_saved[id.stub()];
    if (saved.json.empty() || saved.writes != writes) {
      saved.json = vnhost::saveObjectJson(id);
      saved.writes = writes;
      saved.nonFinite = countJsonNonFinite(saved.json);
    }
    s.saved[id.stub()] = saved.json;
    if (countSaved) s.nonFinite += saved.nonFinite;
  }
  for (const OdDbObjectId& id : shown) {
    if (id.isNull() || s.values.count(id.stub())) continue;
    Shown& values = m_shown[id.stub()];
    // Row answers are kept against the count of the whole drawing, not that of the object, as a
    // row may show what lies elsewhere, such as the drawing's current scale. One write anywhere
    // therefore makes them stale.
    if (values.rows.empty() || values.writes != db->writeCount()) {
      values.nonFinite = 0;
      values.rows = paletteValues(id, values.nonFinite);
      values.writes = db->writeCount();
    }
    s.values[id.stub()] = values.rows;
    s.nonFinite += values.nonFinite;
  }
  return s;
}

void Checker::violation(const std::string& what) {
  violations.push_back(what);
}

namespace {
// ", extra index 1" for a call handed an extra variant.
std::string extraName(const Probe* extra) {
  return extra ? ", extra " + extra->name : std::string();
}
}  // namespace

// Calls the getter on the object in the given state and judges the answer. Without a rule any
// answer will do and only an error counts; with one the answer must be empty or be what an
// exemption allows. The value is returned, since sweepRows hands it back to the setter. After an
// error it is empty.
CVnVariant Checker::get(const Row& row, const OdDbObjectId& id, State state, std::optional<Rule> rule,
                        const Probe* extra) {
  std::string at = row.where + " get(" + stateName(state) +
                   (id != row.object && state != State::kMissing ? " " + describe(id) : std::string()) +
                   extraName(extra) + ")";
  CVnVariant v;
  ++gets;
  {
    Held held(id, state, violations);
    try {
      v = row.desc->GetGetMethod()(held.get(), row.desc, extra ? extra->value : CVnVariant());
    } catch (const OdError& e) {
      // Errors that the row lets through are counted as notes and do not fail the test. Other
      // errors are violations, whatever the rule.
      if (sdkErrorAllowed(row.desc, e))
        ++notes[row.where + " get: the SDK's error reaches the host: " + e.what()];
      else
        violation(at + ": raised " + e.what());
      return v;
    }
  }
  if (!rule || v.IsEmpty()) return v;
  const Exemption* ex = findExemption(row.desc, *rule, row.served);
  bool ok = false;
  // An exemption excuses only the behaviour it names. The fixed text must match the one the row
  // gave for its own object, while kAnswersWithoutOpen accepts any value. The use is counted even
  // if the answer then turns out not to fit.
  if (ex) {
    ++exemptionsUsed[ex];
    if (ex->instead == Instead::kEmptyString)
      ok = v.GetType() == CVnVariant::kString && v.GetString().isEmpty();
    else if (ex->instead == Instead::kAnswersNo)
      ok = v.GetType() == CVnVariant::kString && v.GetString() == tr("property_values", "No");
    else if (ex->instead == Instead::kAnswersFixedText)
      ok = v.GetType() == CVnVariant::kString && !v.GetString().isEmpty() && describe(v) == describe(row.answer);
    else
      ok = ex->instead == Instead::kAnswersWithoutOpen;
  }
  if (!ok) violation(at + ": answered " + describe(v) + " (" + ruleName(*rule) + ")");
  return v;
}

// Calls the setter between two snapshots and checks five things: what it answered, whether a
// refusal kept the drawing as it was, whether only permitted objects were written, whether an
// error left changes behind, and whether a NaN or an infinity got in. A row without a setter
// counts as refusing.
int Checker::set(const Row& row, const OdDbObjectId& id, State state, const Probe& probe, std::optional<Rule> rule,
                 const Probe* extra) {
  VnSetMethod setter = row.desc->GetSetMethod();
  if (!setter) return kRefused;
  std::string at = row.where + " set(" + stateName(state) +
                   (id != row.object && state != State::kMissing ? " " + describe(id) : std::string()) + ", " +
                   probe.name + extraName(extra) + ")";
  // A string may spell "nan" itself; only the values then tell whether a double became one.
  bool countSaved = probe.value.GetType() != CVnVariant::kString;
  // The row's own object is watched even when the call gets another one or none, so a setter that
  // writes the wrong object is seen in the snapshots as well.
  std::vector<OdDbObjectId> involved{row.object};
  if (state != State::kMissing && id != row.object) involved.push_back(id);
  OdDbDatabase* db = m_d.drawing.db.get();
  // Something wrote to the drawing since the last set (nothing should): start counting afresh.
  if (db->writeCount() != m_total || db->numObjects() != m_indexed) recount();
  Snapshot before = snapshot(withOwned(involved), involved, countSaved);
  int r = 0;
  std::string raised;
  OdResult raisedCode = eOk;
  ++sets;
  {
    Held held(id, state, violations);
    try {
      r = setter(held.get(), row.desc, probe.value, extra ? extra->value : CVnVariant());
    } catch (const OdError& e) {
      raised = e.what();
      raisedCode = e.code();
    }
  }
  // A set may write the objects it is handed and what they own, and add records to the drawing's tables (the
  // blocks of the arrowheads, the applications of its XData), nothing else: the write counts of the others,
  // summed, must not have moved. Only when they have are they looked at one by one, to name them.
  std::vector<OdDbObjectId> handed = involved;
  // Runs over the objects the call itself added. It must come before the next withOwned, which
  // indexes them and moves m_indexed to the end, leaving nothing to find. Only records owned by a
  // symbol table are let in here; a new part of a handed object is found through its owner by
  // withOwned.
  for (size_t i = m_indexed; i < db->numObjects(); ++i) {
    const OdDbObject* added = db->objectIdAt(i).objectUnopened();
    const OdDbObject* owner = added ? added->ownerId().objectUnopened() : nullptr;
    if (owner && owner->isKindOf(OdDbSymbolTable::desc())) handed.push_back(db->objectIdAt(i));
  }
  std::vector<OdDbObjectId> mayTouch = withOwned(handed);
  // The sum of the writes that have an explanation. If the object was written twice and a part of
  // it once, accounted is 3; a drawing total that moved by 3 clears all other objects at once,
  // while one of 4 means that something else was written.
  std::uint64_t accounted = db->settingsWriteCount() - m_settings;
  for (const OdDbObjectId& t : mayTouch) accounted += db->writeCount(t) - m_writes[t.stub()];
  // Settings writes are part of accounted, so they are reported here once and do not set off the
  // search for a wrongly written object as well.
  if (db->settingsWriteCount() != m_settings) violation(at + ": changed the drawing's own settings");
  if (db->writeCount() - m_total != accounted) {
    std::set<OdDbStub*> allowed;
    for (const OdDbObjectId& t : mayTouch) allowed.insert(t.stub());
    // Objects the call added outside the permitted places are found too: withOwned has indexed
    // them with a count of 0, so any write to them shows as a difference.
    for (const auto& [stub, writes] : m_writes)
      if (!allowed.count(stub) && db->writeCount(OdDbObjectId(stub)) != writes)
        violation(at + ": wrote " + describe(OdDbObjectId(stub)) + ", which it was not handed");
    recount();
  } else {
    // The totals agreed, so the objects outside mayTouch have not moved and their baselines still
    // hold. Updating just these avoids a recount of the whole drawing after every set.
    for (const OdDbObjectId& t : mayTouch) m_writes[t.stub()] = db->writeCount(t);
    m_total = db->writeCount();
    m_settings = db->settingsWriteCount();
  }
  // Taken over mayTouch, which includes the records the call added. The earlier snapshot lacks
  // them, so adding one counts as a change even if the object itself looks the same, and a refusal
  // that leaves a new record behind is reported.
  Snapshot after = snapshot(mayTouch, involved, countSaved);
  bool changed = !sameSnapshot(before, after);
  if (!raised.empty()) {
    // An expected error is only noted, but the drawing must be untouched in either case: the next
    // check reports an error raised halfway through a change even where the error itself is
    // allowed.
    if (sdkErrorAllowed(row.desc, probe.value) || (raisedCode == eNotOpenForWrite && tableCellRow(row, state)))
      ++notes[row.where + " set: the SDK's error reaches the host: " + raised];
    else
      violation(at + ": raised " + raised);
    if (changed) violation(at + ": raised after changing the drawing: " + difference(before, after));
    return 0;
  }
  if (r != kApplied && r != kRefused) violation(at + ": answered " + std::to_string(r));
  // A rule here means that the setter must refuse. The one way round it is an exemption of
  // kAnswersAndKeeps together with the answer kApplied, and then nothing may have changed.
  if (rule && r != kRefused) {
    const Exemption* ex = findExemption(row.desc, *rule, row.served);
    if (ex) ++exemptionsUsed[ex];
    if (!(ex && ex->instead == Instead::kAnswersAndKeeps && r == kApplied))
      violation(at + ": answered " + std::to_string(r) + " (" + ruleName(*rule) + ")");
    else if (changed)
      violation(at + ": answered 5100 without a change, yet changed: " + difference(before, after));
  }
  if (r == kRefused && changed) violation(at + ": refused, yet changed: " + difference(before, after));
  // Compares with the count from before, so a non-finite number the drawing already held is not
  // blamed on this call: 1 before and 1 after passes, 1 before and 2 after does not.
  if (r == kApplied && after.nonFinite > before.nonFinite) violation(at + ": wrote a NaN or an infinity");
  return r;
}

// Checks only that the test does not raise. Its answer is not judged, and a row without such a
// test is accepted.
void Checker::readOnly(const Row& row, const OdDbObjectId& id, State state) {
  VnIsReadOnlyMethod test = row.desc->GetIsReadOnlyMethod();
  if (!test) return;
  ++readOnlyTests;
  Held held(id, state, violations);
  try {
    test(held.get(), row.desc);
  } catch (const OdError& e) {
    violation(row.where + " read-only test(" + stateName(state) + "): raised " + e.what());
  }
}

// Takes printers attached to a class itself, so one that derived classes inherit appears once,
// with the class it was made for. The list is empty when the printer key is not registered.
std::vector<Printer> printers() {
  std::vector<Printer> out;
  if (!CVnPrintObjectInfoPE::desc()) return out;
  for (OdRxClass* cls : objectClasses())
    if (auto* p = dynamic_cast<CVnPrintObjectInfoPE*>(directExtension(cls, CVnPrintObjectInfoPE::desc())))
      out.push_back({p, cls});
  return out;
}

// Gives the object to every printer, not just its own, in world and in working plane coordinates.
// For its own class the output is accepted as it comes and an error is only noted; for another
// class the printer must stop after the header.
void Checker::print(const OdDbObjectId& id) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  if (o.isNull()) return;
  OdDbEntityPtr entity = OdDbEntity::cast(o.get());
  for (const Printer& p : printers()) {
    bool own = o->isKindOf(p.served);
    for (bool inUcs : {false, true}) {
      std::string at = "printer of " + str(p.served->name()) + " on " + describe(id) +
                       (inUcs ? " in the working plane" : " in world coordinates");
      CVnPrintInfoContext ctx(inUcs, vnWorldToWorkingPlane(o->database()));
      ++listings;
      try {
        p.printer->PrintObjectInfo(o.get(), ctx);
      } catch (const OdError& e) {
        if (own)
          ++notes[at + ": the SDK's error reaches the host: " + e.what()];
        else
          violation(at + ": raised " + e.what());
        continue;
      }
      if (own) continue;
      const auto& lines = ctx.lines();
      // The header must carry the object's handle. The test for an empty list comes first and
      // guards the access to lines[0], and the type of the value is tested before std::get, which
      // would throw on another type.
      bool header = !lines.empty() && lines[0].op == CVnPrintLine::kHeader &&
                    std::holds_alternative<CVnString>(lines[0].value) &&
                    std::get<CVnString>(lines[0].value) == CVnString(o->getDbHandle().ascii());
      // For an entity the second line must be its layer; an object that is no entity has none, and
      // passes. The expected length of 2 or 1 below then rules out anything printed after that.
      bool layer = entity.isNull() ||
                   (lines.size() > 1 && lines[1].op == CVnPrintLine::kString && lines[1].label == CVnString(L"Layer") &&
                    std::holds_alternative<CVnString>(lines[1].value) &&
                    std::get<CVnString>(lines[1].value) == CVnString(entity->layer()));
      size_t expected = entity.isNull() ? 1 : 2;
      if (!header || !layer || lines.size() != expected) {
        std::string got;
        for (const auto& l : lines) got += std::string(" ") + CVnPrintLine::opName(l.op) + " \"" + str(l.label) + "\"";
        violation(at + ": an object of another class gets the header only, got" + got);
      }
    }
  }
  // Closes the object before the round without one, so that nothing is held open while the
  // printers get a null pointer.
  o.release();
  // A printer given nothing writes nothing of it, and does not fall over.
  for (const Printer& p : printers()) {
    CVnPrintInfoContext ctx(false, OdGeMatrix3d());
    try {
      p.printer->PrintObjectInfo(nullptr, ctx);
    } catch (const OdError& e) {
      violation("printer of " + str(p.served->name()) + " on no object: raised " + e.what());
    }
  }
}

namespace {
// One object of every class.
std::vector<OdDbObjectId> oneOfEachClass(const SweepDrawing& d) {
  // Classes are told apart exactly, so a base and a derived class each give an object. The first
  // live one in the drawing's order stands for its class.
  std::vector<OdDbObjectId> out;
  std::set<const OdRxClass*> seen;
  for (const OdDbObjectId& id : d.objects) {
    OdDbObject* o = id.objectUnopened();
    if (o && !id.isErased() && seen.insert(o->isA()).second) out.push_back(id);
  }
  return out;
}

}  // namespace

// Makes the drawing the active document for the lifetime of this object. The previous one is read
// in the initializer list, before the body replaces it, so such objects can be nested if they end
// in reverse order.
ActiveDocument::ActiveDocument(const vnhost::Drawing& d) : m_doc(d.db.get()), m_previous(vnActiveDocument()) {
  m_doc.SetTileForm(d.host.paletteTileForm);
  vnSetActiveDocument(&m_doc);
  // The host's table editor, as the host sets it for a command.
  CVnTableUtils::SetEditSelection(d.host.tableEditorTable, d.host.tableEditorCells);
}

// The body runs before m_doc is destroyed, so the active document does not point at a dead one in
// between. The table selection is cleared and not put back to what it was.
ActiveDocument::~ActiveDocument() {
  vnSetActiveDocument(m_previous);
  CVnTableUtils::SetEditSelection(OdDbObjectId(), {});
}

// Sweeps each live object that has an extension and that which accepts; an empty which accepts
// all. The calls that must be refused go first and the sets that may change the object last, so
// the refusals are tested on the object as drawn. Results go to the checker, and the sweep carries
// on after a violation.
void sweepRows(Checker& c, const SweepDrawing& d, const std::function<bool(const OdDbObject*)>& which) {
  ActiveDocument doc(d.drawing);
  std::vector<OdDbObjectId> others = oneOfEachClass(d);
  for (const OdDbObjectId& id : d.objects) {
    OdDbObject* object = id.objectUnopened();
    if (id.isErased() || !attachedExtension(object) || (which && !which(object))) continue;
    c.forget();
    ObjectRows rows(id);
    c.violations.insert(c.violations.end(), rows.violations.begin(), rows.violations.end());
    // Foreign is judged against the class that serves the row, not the class of the object: a row
    // served by the base of all entities has no entity among its foreign objects.
    auto foreign = [&](const Row& row) {
      std::vector<OdDbObjectId> out;
      for (const OdDbObjectId& other : others)
        if (!other.objectUnopened()->isKindOf(row.served)) out.push_back(other);
      return out;
    };
    // A setter's class test does not tell one foreign class from another, and each check saves the drawing
    // twice: an entity and an object that is none, each with and without an extension, stand for them all.
    auto foreignTargets = [&](const Row& row) {
      std::vector<OdDbObjectId> out;
      // Indexed by whether the object is an entity and whether it has an extension. The first
      // object to reach a cell is taken and later ones are passed over, so a row is set on at most
      // four foreign objects.
      bool taken[2][2] = {};
      for (const OdDbObjectId& other : foreign(row)) {
        OdDbObject* o = other.objectUnopened();
        bool& t = taken[o->isKindOf(OdDbEntity::desc())][attachedExtension(o) != nullptr];
        if (!t) out.push_back(other);
        t = true;
      }
      return out;
    };
    // Everything that must refuse or answer nothing first, while the object is as the drawing has it.
    for (const Row& row : rows.rows) {
      // No rule is given: the object is open as it should be, so any answer is fine and only an
      // error counts.
      c.get(row, id, State::kRead);
      c.get(row, id, State::kUnopened, Rule::kGetterUnopened);
      c.get(row, id, State::kMissing, Rule::kGetterMissing);
      for (const Probe& extra : extraVariants()) {
        c.get(row, id, State::kRead, std::nullopt, &extra);
        c.get(row, id, State::kUnopened, Rule::kGetterUnopened, &extra);
        c.get(row, id, State::kMissing, Rule::kGetterMissing, &extra);
      }
      c.readOnly(row, id, State::kRead);
      for (const OdDbObjectId& other : foreign(row)) c.get(row, other, State::kRead, Rule::kGetterForeign);
      if (!row.desc->GetSetMethod()) continue;
      std::vector<Probe> right;
      if (row.acceptedType >= 0) {
        CVnVariant back = row.answer;
        if (back.GetType() == CVnVariant::kCollection) {
          CVnVariantCollection list = back.GetCollection();
          // The setter takes one element, so the current one is picked from the list. An index
          // outside it, such as -1, gives an empty value, whose type is not the accepted one, and
          // the first standard element is used below instead.
          int i = list.GetCurrentIndex();
          back = i >= 0 && i < list.GetCount() ? CVnVariant(list.GetAt(i)) : CVnVariant();
        }
        if (back.GetType() == row.acceptedType)
          right.push_back({"its own value", back});
        else
          right = {valuesOfType(row.acceptedType, d, id).front()};
      } else {
        // Nothing tells the type: every type must be refused where the object is wrong.
        right = oneOfEachType(d, id);
      }
      // These values have the right type, so that a refusal can only come from the object or its
      // state. With a wrong type the setter could refuse for that reason, and the test would not
      // show that it checks the object.
      for (const Probe& p : right) {
        c.set(row, id, State::kMissing, p, Rule::kSetterMissing);
        c.set(row, id, State::kRead, p, Rule::kSetterReadOnly);
        c.set(row, id, State::kUnopened, p, Rule::kSetterUnopened);
        for (const OdDbObjectId& other : foreignTargets(row)) c.set(row, other, State::kWrite, p, Rule::kSetterForeign);
      }
      for (const Probe& extra : extraVariants()) {
        c.set(row, id, State::kMissing, right.front(), Rule::kSetterMissing, &extra);
        c.set(row, id, State::kRead, right.front(), Rule::kSetterReadOnly, &extra);
      }
      // With no known type there is no telling which values are wrong, so the row gets no test on
      // the object open for write.
      if (row.acceptedType < 0) continue;
      std::vector<Probe> wrong = oneOfEachType(d, id);
      // oneOfEachType contributes just the double 1.5. The NaN and the two infinities are added
      // for rows of other types, where a conversion before the type test could go astray. For a
      // double row they are of the right type and come up in the second pass.
      if (row.acceptedType != CVnVariant::kDouble)
        for (const Probe& p : valuesOfType(CVnVariant::kDouble, d, id))
          if (!std::isfinite(p.value.GetDouble())) wrong.push_back(p);
      for (const Probe& p : wrong)
        if (p.value.GetType() != row.acceptedType) c.set(row, id, State::kWrite, p, Rule::kSetterWrongType);
    }
    // Then each row given back what it answers now, every element of its list, and values of its type, any of
    // which may change the object.
    for (const Row& row : rows.rows) {
      if (!row.desc->GetSetMethod() || row.acceptedType < 0) continue;
      // Asks again and does not use row.answer, which dates from before the sets on earlier rows
      // and may be out of date by now.
      CVnVariant now = c.get(row, id, State::kRead);
      // No rule is given here or below: the setter may apply or refuse, but a refusal must change
      // nothing and an error must be one that is allowed.
      if (!now.IsEmpty()) c.set(row, id, State::kWrite, {"what the getter answers", now});
      if (now.GetType() == CVnVariant::kCollection) {
        // Works on the list as answered before the first set, so the loop runs over fixed elements
        // even if the sets alter what the row would offer next.
        CVnVariantCollection list = now.GetCollection();
        for (int i = 0; i < list.GetCount(); ++i)
          c.set(row, id, State::kWrite, {"list element " + std::to_string(i), CVnVariant(list.GetAt(i))});
      }
      for (const Probe& p : valuesOfType(row.acceptedType, d, id)) c.set(row, id, State::kWrite, p);
      // The same with each extra variant: what the row answers with it, and a value of its type.
      for (const Probe& extra : extraVariants()) {
        CVnVariant shown = c.get(row, id, State::kRead, std::nullopt, &extra);
        // An answer of another type, such as a list where an element is expected, is not handed
        // back here; the value set after it covers the row with this extra variant.
        if (shown.GetType() == row.acceptedType)
          c.set(row, id, State::kWrite, {"what the getter answers", shown}, std::nullopt, &extra);
        c.set(row, id, State::kWrite, valuesOfType(row.acceptedType, d, id).front(), std::nullopt, &extra);
      }
    }
  }
}

// Runs each live object through Checker::print. The active document must be in place first, as for
// the rows.
void sweepPrinters(Checker& c, const SweepDrawing& d) {
  ActiveDocument doc(d.drawing);
  for (const OdDbObjectId& id : d.objects)
    if (!id.isErased()) c.print(id);
}

}  // namespace vncontract
