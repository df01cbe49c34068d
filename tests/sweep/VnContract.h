#pragma once
// What the property frame promises for every extension row and printer, checked over a drawing. The contract
// sweep and the fuzz target share it, so it depends on no test framework: a check answers its violations.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VnDocument.h"
#include "VnHost.h"
#include "VnPrintInfo.h"
#include "VnPropertyFramework.h"

namespace vncontract {

// The frame's rules, each of which a row may be exempted from.
enum class Rule {
  kGetterMissing,    // a getter given no object answers the empty variant
  kGetterForeign,    // ... given an object of another class
  kGetterUnopened,   // ... given an object not open for read
  kSetterMissing,    // a setter given no object answers -5001
  kSetterForeign,    // ... given an object of another class
  kSetterReadOnly,   // ... given an object open for read only
  kSetterUnopened,   // ... given an object not open at all
  kSetterWrongType,  // ... given a value of another type
  kSetterOwnWrites,  // a setter writes only the objects it is handed
};
const char* ruleName(Rule rule);

// What an exempted row does in place of the rule's answer.
enum class Instead {
  kEmptyString,         // a getter answers an empty string rather than the empty variant
  kAnswersAndKeeps,     // a setter answers 5100 and writes nothing
  kAnswersWithoutOpen,  // a getter reads what it needs without the object being open
  kAnswersNo,           // a getter answers the translated "No"
  kAnswersFixedText,    // a getter answers its class's one text, whatever it is given
  kWritesTheDrawing     // a setter writes the drawing's current settings or current layout, which the row shows
};

struct Exemption {
  const char* category;  // key in "property_groups"; null for any category
  const char* name;      // key in "property_types"
  Rule rule;
  Instead instead;
  const char* served = nullptr;  // the SDK class of the level that adds the row; null for any class
};
// The one table of exemptions.
const std::vector<Exemption>& exemptions();
const Exemption* findExemption(const CVnPropertyDescription* d, Rule rule, const OdRxClass* served = nullptr);

// A setter may let the SDK's error reach the host only here: "Layer" given an id of another kind of object,
// a match-properties row given a source that is no entity.
bool sdkErrorAllowed(const CVnPropertyDescription* d, const CVnVariant& value);
// A getter may let it through only here: the subdivision mesh's vertex rows, which read the SDK's vertex array at
// the index asked for, given an index outside it (index 0 of a mesh without vertices).
bool sdkErrorAllowed(const CVnPropertyDescription* d, const OdError& raised);

// The drawing the checks run over: the sample drawing, with one default object added for every served entity
// class it lacks. Needs the module loaded, since the served classes are those with an extension attached.
struct SweepDrawing {
  vnhost::Drawing drawing;
  OdDbObjectIdArray objects;       // every object of the database, in the order it was added
  std::vector<std::string> added;  // the classes added
};
SweepDrawing makeSweepDrawing();
SweepDrawing sweepDrawingOf(vnhost::Drawing drawing);
// The sample drawing alone.
vnhost::Drawing sampleDrawing();

// The drawing is the active document while the rows are asked for, as during a palette request.
class ActiveDocument {
 public:
  explicit ActiveDocument(const vnhost::Drawing& d);
  ~ActiveDocument();
  ActiveDocument(const ActiveDocument&) = delete;
  ActiveDocument& operator=(const ActiveDocument&) = delete;

 private:
  CVnDocument m_doc;
  CVnDocument* m_previous;
};

// The extension attached to the object's class: under CVnPropertyBase, or a group's under its own key.
CVnPropertyPEImpl* attachedExtension(const OdDbObject* object, OdRxClass** key = nullptr);
// Every SDK class that has an extension attached to it directly.
std::vector<OdRxClass*> servedClasses();

// The extension that serves one object for one request, as the host picks it: the attached one, or the override
// it answers for the object, released when done.
class HostExtension {
 public:
  explicit HostExtension(OdDbObject* object);
  ~HostExtension();
  HostExtension(const HostExtension&) = delete;
  HostExtension& operator=(const HostExtension&) = delete;
  CVnPropertyPEImpl* get() const { return m_override ? m_override : m_attached; }
  OdRxClass* key() const { return m_key; }

 private:
  CVnPropertyPEImpl* m_attached = nullptr;
  CVnPropertyPEImpl* m_override = nullptr;
  OdRxClass* m_key = nullptr;
};

struct Row {
  CVnPropertyDescription* desc = nullptr;
  OdDbObjectId object;                // the object whose rows these are
  const OdRxClass* served = nullptr;  // the SDK class of the extension level that adds the row
  CVnVariant answer;                  // the getter's answer on its object open for read
  int acceptedType = -1;              // the variant type the setter takes; -1 when nothing tells
  std::string where;                  // "OdDbLine 2A row General/Layer"
};

// The rows of one object as the host asks for them (static and dynamic), each with the class of its level. Holds
// the container, which owns the dynamic descriptions.
class ObjectRows {
 public:
  explicit ObjectRows(const OdDbObjectId& id);
  ~ObjectRows();
  std::vector<Row> rows;
  std::vector<std::string> violations;

 private:
  std::unique_ptr<CVnPropertiesContainer> m_container;
  std::vector<std::unique_ptr<CVnPropertiesContainer>> m_levels;
};

// How the object reaches a getter or setter.
enum class State { kMissing, kUnopened, kRead, kWrite };

// A value to hand to a setter, with a name for messages.
struct Probe {
  std::string name;
  CVnVariant value;
};
// The extra variants a getter or setter is handed besides none: what the per-vertex rows read (a vertex index in
// range, -1, one past any list, a double) and the area rows' request for the plain number (the double 1111.0).
const std::vector<Probe>& extraVariants();
// One value of every variant type, for the wrong-type checks.
std::vector<Probe> oneOfEachType(const SweepDrawing& d, const OdDbObjectId& self);
// Several values of one type: limits, zero, NaN and infinities for doubles, tags outside any list, ids of every
// kind of object.
std::vector<Probe> valuesOfType(int type, const SweepDrawing& d, const OdDbObjectId& self);
// The type a setter takes for a row whose getter answered this.
int acceptedType(const CVnVariant& answer, const CVnPropertyDescription* d);
std::string describe(const CVnVariant& v);
std::string describe(const OdDbObjectId& id);

// What a set may change: the objects it is handed and those they own (vertices, extension dictionaries, fields),
// each in its saved form, and the palette values of the objects it is handed.
struct Snapshot {
  std::map<OdDbStub*, std::string> saved;
  std::map<OdDbStub*, std::vector<std::pair<std::string, CVnVariant>>> values;  // row and answer
  int nonFinite = 0;  // doubles that are NaN or infinite, in the saved forms (when counted) and among the values
};

// Calls getters, setters and printers as the rules say they may be called, and records what breaks a rule.
class Checker {
 public:
  explicit Checker(SweepDrawing& d) : m_d(d) {}
  // The getter, handed the extra variant when given; with a rule, the answer must be the empty variant unless the
  // row is exempted.
  CVnVariant get(const Row& row, const OdDbObjectId& id, State state, std::optional<Rule> rule = std::nullopt,
                 const Probe* extra = nullptr);
  // The setter, likewise. The answer must be 5100 or -5001; with a rule, -5001 unless the row is exempted. After a
  // refusal the drawing is as before; after 5100 it holds no NaN or infinity it did not hold.
  int set(const Row& row, const OdDbObjectId& id, State state, const Probe& probe,
          std::optional<Rule> rule = std::nullopt, const Probe* extra = nullptr);
  // The read-only test, when the row has one: it may answer either way, and raises nothing.
  void readOnly(const Row& row, const OdDbObjectId& id, State state);
  // Every printer on the object in both output modes; a printer of another class writes the header only.
  void print(const OdDbObjectId& id);

  // Something other than a setter changed the drawing: nothing kept from before is used again.
  void forget();

  std::vector<std::string> violations;
  std::map<std::string, int> notes;  // allowed SDK errors, with how often they came
  int gets = 0, sets = 0, listings = 0, readOnlyTests = 0;
  std::map<const Exemption*, int> exemptionsUsed;

 private:
  void violation(const std::string& what);
  // The objects of the list and everything they own, each once.
  std::vector<OdDbObjectId> withOwned(const std::vector<OdDbObjectId>& ids);
  // Takes note of the objects added since the last call, with their owners.
  void index();
  // Every object's write count as it is now.
  void recount();
  Snapshot snapshot(const std::vector<OdDbObjectId>& mayTouch, const std::vector<OdDbObjectId>& shown, bool countSaved);

  SweepDrawing& m_d;
  // The saved form of an object, with the write counts of it and what it owns when it was saved: the sweep saves
  // only objects a set wrote to, never the whole drawing.
  struct Saved {
    std::uint64_t writes = 0;
    std::string json;
    int nonFinite = 0;
  };
  std::map<OdDbStub*, Saved> m_saved;
  // Palette values, with the drawing's write count when they were read.
  struct Shown {
    std::uint64_t writes = 0;
    std::vector<std::pair<std::string, CVnVariant>> rows;
    int nonFinite = 0;
  };
  std::map<OdDbStub*, Shown> m_shown;
  // Each object's write count as last seen, the objects each owns, and how many objects are indexed.
  std::map<OdDbStub*, std::uint64_t> m_writes;
  std::map<OdDbStub*, std::vector<OdDbObjectId>> m_owned;
  size_t m_indexed = 0;
  std::uint64_t m_total = 0, m_settings = 0;  // the drawing's write counts as last seen
};

// Every printer attached to an SDK class, with the class it is attached to.
struct Printer {
  CVnPrintObjectInfoPE* printer;
  const OdRxClass* served;
};
std::vector<Printer> printers();

// Every row of every served object the filter lets through (all without one), called as the rules say.
void sweepRows(Checker& checker, const SweepDrawing& d, const std::function<bool(const OdDbObject*)>& which = nullptr);
// Every printer on every object of the drawing.
void sweepPrinters(Checker& checker, const SweepDrawing& d);

}  // namespace vncontract
