#pragma once
// The host's application object and its hatch-pattern service. Pattern names are keys into a catalogue per
// measurement (0 imperial, 1 metric) and pattern type (1 predefined, 2 custom), never file paths.
#include <map>
#include <utility>
#include <vector>

#include "DbObjectId.h"
#include "HatchPattern.h"
#include "OdString.h"
#include "VnKernel.h"

class VN_KERNEL_API HatchPatternService {
 public:
  struct Pattern {
    OdString name;
    OdHatchPattern lines;
  };
  // The patterns of one measurement and type, in the order they are listed.
  using Catalogue = std::map<std::pair<int, int>, std::vector<Pattern>>;

  virtual ~HatchPatternService() = default;
  // The names of one type under a measurement, in catalogue order; non-zero when the catalogue lacks the type.
  virtual int GetPatternNames(int patternType, int measurement, OdArray<OdString>& names);
  // The definition lines of the named pattern; non-zero when there is no such pattern (lines left empty).
  virtual int GetPatternLines(int patternType, const OdString& name, int measurement, OdHatchPattern& lines);

  void setCatalogue(Catalogue catalogue) { m_catalogue = std::move(catalogue); }
  const Catalogue& catalogue() const { return m_catalogue; }
  // The small catalogue of our own that the host starts with.
  static Catalogue builtInCatalogue();

 private:
  Catalogue m_catalogue = builtInCatalogue();
};

// The plot-style tables the host offers, and the one a layout plots with. Calls are recorded in the SDK trace.
class VN_KERNEL_API CVnPlotStyleService {
 public:
  virtual ~CVnPlotStyleService() = default;
  // File names with their extension ("monochrome.ctb"), in the host's order.
  virtual void GetPlotStyleTables(OdArray<OdString>& names) const;
  // Makes the name the layout's current plot-style table (empty: none); false when the id is no layout.
  virtual bool SetCurrentPlotStyleTable(const OdDbObjectId& layoutId, const OdString& name);
  void setTables(const OdArray<OdString>& names) { m_tables = names; }

 private:
  OdArray<OdString> m_tables;
};

class VN_KERNEL_API HostApplication {
 public:
  CVnPlotStyleService* GetPlotStyleService() { return &m_plotStyles; }
  // The application's caption, the title of its boxes.
  OdString GetCaption() const { return L"vnhost"; }
  HatchPatternService* GetHatchPatternService() { return m_service ? m_service : &m_own; }
  // Puts another service in place (a test's recording one); null restores the host's own.
  void setHatchPatternService(HatchPatternService* service) { m_service = service; }

 private:
  HatchPatternService m_own;
  CVnPlotStyleService m_plotStyles;
  HatchPatternService* m_service = nullptr;
};
