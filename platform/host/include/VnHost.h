#pragma once
// The host's side of the module: loading it, the palette, setting a row, group actions, the listing
// command and the match-properties command, over a drawing read from its JSON form.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DbDatabase.h"
#include "RxModule.h"
#include "VnPrintInfo.h"
#include "VnPropertyFramework.h"
#include "VnSystemServices.h"
#include "VnVariant.h"

#ifndef VN_HOST_API
#define VN_HOST_API __attribute__((visibility("default")))
#endif

namespace vnhost {

// Bad input: an unreadable or invalid drawing, an unknown handle, row, command or value.
class VN_HOST_API BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Host state that is not the drawing's.
struct VN_HOST_API HostState {
  OdDbObjectId tableEditorTable;
  std::vector<std::pair<int, int>> tableEditorCells;
  bool paletteTileForm = false;
  // The answers of the message boxes a command raises, in turn.
  std::vector<int> messageBoxAnswers;
};

// A drawing with the order of its records and top-level objects as the file gives them.
struct VN_HOST_API Drawing {
  OdDbDatabasePtr db;
  OdDbObjectIdArray records;
  OdDbObjectIdArray objects;
  HostState host;
};

// The JSON form of drawings.
VN_HOST_API Drawing loadDrawingFile(const std::string& path);
VN_HOST_API Drawing loadDrawingJson(const std::string& text, const std::string& sourceName = "drawing");
VN_HOST_API std::string saveDrawingJson(const Drawing& drawing);
VN_HOST_API void saveDrawingFile(const Drawing& drawing, const std::string& path);
// The largest drawing file a load reads and a save writes: 256 MB. Tests lower it to reach it with small
// drawings; the tool never changes it.
VN_HOST_API std::size_t drawingSizeLimit();
VN_HOST_API void setDrawingSizeLimit(std::size_t bytes);
// The keys one object's entry in the file holds (its nested parts included), compact; empty for an id that
// opens nothing.
VN_HOST_API std::string saveObjectJson(const OdDbObjectId& id);
// The built-in demo drawing: one object of every served class, in a rotated and shifted working plane.
VN_HOST_API Drawing makeDemoDrawing();

// The records and then the top-level objects of the drawing, as "objects" lists them.
VN_HOST_API OdDbObjectIdArray drawingObjectIds(const Drawing& drawing);
// The object with this hexadecimal handle; BadInput naming the handle when there is none.
VN_HOST_API OdDbObjectId findObject(const Drawing& drawing, const std::string& handle);
// The handle as the host writes it: upper-case hexadecimal, "0" for the null id.
VN_HOST_API std::string handleText(const OdDbObjectId& id);

// The classes the drawing file knows, and whether each goes in "records" or in "objects".
struct VN_HOST_API DrawingClass {
  std::string name;
  bool record = false;
};
VN_HOST_API std::vector<DrawingClass> drawingClasses();

// One row of the palette as the host shows it.
struct VN_HOST_API PaletteRow {
  CVnString category, name, editor, description, icon, darkIcon;
  int type = 0;
  bool dynamic = false, readOnly = false, hasGroupAction = false;
  // In a selection's palette: the objects answer different values, and value is the first object's.
  bool varies = false;
  int visibility = 0;
  CVnVariant value;
};

struct VN_HOST_API SdkErrorInfo {
  bool raised = false;
  int code = 0;
  std::string text;
};

struct VN_HOST_API PaletteObject {
  OdDbObjectId id;
  CVnString sdkClass;
  CVnString displayClass;
  std::vector<PaletteRow> rows;
  SdkErrorInfo sdkError;
};

// The palette a selection shows: the rows every selected object has, each with one value. A row is read-only
// when it is for any of the objects.
struct VN_HOST_API SelectionPalette {
  std::vector<PaletteRow> rows;
  // The first error any object raised.
  SdkErrorInfo sdkError;
};

struct VN_HOST_API SetOutcome {
  int result = 0;
  std::vector<VnMessageRecord> messages;
  std::vector<CVnString> commandLine;
  // The row as it reads after the call; hasRow is false when the object no longer shows it.
  bool hasRow = false;
  PaletteRow row;
  SdkErrorInfo sdkError;
};

struct VN_HOST_API ActionOutcome {
  CVnVariant result;
  std::vector<VnMessageRecord> messages;
  std::vector<CVnString> commandLine;
  SdkErrorInfo sdkError;
};

struct VN_HOST_API ListedObject {
  OdDbObjectId id;
  std::vector<CVnPrintLine> lines;
  SdkErrorInfo sdkError;
};

struct VN_HOST_API MatchRowOutcome {
  CVnString name;
  int result = 0;
};
struct VN_HOST_API MatchTarget {
  OdDbObjectId id;
  std::vector<MatchRowOutcome> rows;
  SdkErrorInfo sdkError;
};

class VN_HOST_API Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Loads the module file through the SDK's loader (entry points, initApp); unloads it (uninitApp, deleteModule).
  void loadModule(const std::string& path);
  void unloadModule();
  bool moduleLoaded() const { return m_module != nullptr; }
  OdRxModule* module() const { return m_module; }
  // The module file built with this project.
  static std::string defaultModulePath();

  // The extension attached to the object's class (along the class tree), or null.
  static CVnPropertyPEImpl* extensionOf(const OdDbObject* object);
  static CVnPrintObjectInfoPE* printerOf(const OdDbObject* object);

  // The drawing the commands run on: while one runs, the active document is its database, with its host state.
  // Without one, the database of the ids.
  void setDrawing(Drawing* drawing) { m_drawing = drawing; }

  // The display class name the object's extension answers; empty without an extension.
  CVnString displayClassName(const OdDbObjectId& id);
  // One row of the object's palette, found as set finds it.
  PaletteRow findRow(const OdDbObjectId& id, const CVnString& name, const CVnString* category,
                     const CVnVariant& extra = CVnVariant());

  // The palette of each object of a selection: with several objects each extension is asked only down to the
  // most derived extension class common to all of them. The sink form hands over one object at a time and
  // keeps none; an id that cannot be opened is BadInput before the first.
  using PaletteSink = std::function<void(const PaletteObject&)>;
  void palette(const OdDbObjectIdArray& ids, const CVnVariant& extra, const PaletteSink& each);
  std::vector<PaletteObject> palette(const OdDbObjectIdArray& ids, const CVnVariant& extra = CVnVariant());
  // The one palette of the whole selection, as the palette window shows it: its rows are made once, and each
  // further object only reads the values of the rows that do not vary yet.
  SelectionPalette selectionPalette(const OdDbObjectIdArray& ids, const CVnVariant& extra = CVnVariant());
  // Writes one row, found by its (translated) name and, where names repeat, its category.
  SetOutcome set(const OdDbObjectId& id, const CVnString& name, const CVnString* category, const CVnVariant& value,
                 const CVnVariant& extra = CVnVariant());
  ActionOutcome action(const OdDbObjectIdArray& ids, const CVnString& name, const CVnString* category);
  // The listing, one object at a time in the sink form.
  using ListingSink = std::function<void(const ListedObject&)>;
  void list(const OdDbObjectIdArray& ids, bool inUcs, const ListingSink& each);
  std::vector<ListedObject> list(const OdDbObjectIdArray& ids, bool inUcs);
  std::vector<MatchTarget> matchprop(const OdDbObjectId& source, const OdDbObjectIdArray& targets);

 private:
  class ActiveDocument;
  OdRxModule* m_module = nullptr;
  Drawing* m_drawing = nullptr;
};

// Value forms of the command line ("double:1.5", "id:2A", "tag:3", ...). tag: and item: pick from the
// list that current (the row's value) holds.
VN_HOST_API CVnVariant parseValue(const std::string& text, OdDbDatabase* db, const CVnVariant& current);

}  // namespace vnhost
