#pragma once
// Printers of the listing command and the context they print into.
#include <string>
#include <variant>
#include <vector>

#include "DbObject.h"
#include "Ge.h"
#include "RxObject.h"
#include "VnString.h"

class CVnPrintInfoContext;

// The platform's printer: the common header lines of an object. Printers derive from it.
class VN_KERNEL_API CVnPrintObjectInfoPE : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(CVnPrintObjectInfoPE);

 public:
  // The object's class name for the header: the SDK class name without its prefix, upper case.
  virtual CVnString GetClassName(OdDbObject* object);
  // Writes the header: the class name (through GetClassName), the handle and the layer.
  virtual void PrintObjectInfo(OdDbObject* object, CVnPrintInfoContext& context);
  virtual void PrintObjectHeader(OdDbObject* object, CVnPrintInfoContext& context);
};

// What one print operation received.
struct VN_KERNEL_API CVnPrintLine {
  enum Op { kHeader, kPoint, kPoint2d, kDist, kAngle, kArea, kScale, kWidth, kInt, kBool, kString, kVector3d };
  Op op;
  CVnString label;
  std::variant<std::monostate, OdGePoint3d, OdGePoint2d, double, int, bool, CVnString, OdGeVector3d> value;
  static const char* opName(Op op);
};

// Records every operation in order; the host lays the lines out.
class VN_KERNEL_API CVnPrintInfoContext {
 public:
  CVnPrintInfoContext() = default;
  CVnPrintInfoContext(bool printInUcs, const OdGeMatrix3d& worldToUcs)
      : m_inUcs(printInUcs), m_worldToUcs(worldToUcs) {}
  virtual ~CVnPrintInfoContext() = default;

  virtual void PrintHeader(const CVnString& className, const CVnString& handle);
  virtual void PrintPoint(const CVnString& label, const OdGePoint3d& p);
  virtual void PrintPoint(const CVnString& label, const OdGePoint2d& p);
  virtual void PrintDist(const CVnString& label, double d);
  virtual void PrintAngle(const CVnString& label, double radians);
  virtual void PrintArea(const CVnString& label, double area);
  virtual void PrintScale(const CVnString& label, double scale);
  virtual void PrintWidth(const CVnString& label, double width);
  virtual void PrintInt(const CVnString& label, int value);
  virtual void PrintBool(const CVnString& label, bool value);
  virtual void PrintString(const CVnString& label, const CVnString& value);
  // A line of text alone, such as a heading.
  virtual void PrintString(const CVnString& text);
  virtual void PrintVector3D(const CVnString& label, const OdGeVector3d& v);

  // Whether values are wanted in the working plane, and the matching transform.
  virtual bool IsPrintInUCS() const { return m_inUcs; }
  virtual OdGeMatrix3d GetWorldToWorkingPlaneMatrix() const { return m_worldToUcs; }

  // Whether a long listing may go on; the host answers false when the user stops it.
  virtual bool CheckCounter();
  // CheckCounter answers true this many times, then false; negative (the default) for ever.
  void SetCheckCounterLimit(int passes) { m_checksLeft = passes; }

  const std::vector<CVnPrintLine>& lines() const { return m_lines; }
  void clear() { m_lines.clear(); }

 private:
  template <class V>
  void add(CVnPrintLine::Op op, const CVnString& label, const V& v) {
    m_lines.push_back(CVnPrintLine{op, label, v});
  }
  bool m_inUcs = false;
  OdGeMatrix3d m_worldToUcs;
  int m_checksLeft = -1;
  std::vector<CVnPrintLine> m_lines;
};
