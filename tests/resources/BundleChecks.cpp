/*
 * Supplies the expected and the actual contents that the bundle tests compare. The folders and
 * sample paths are fixed here, and the full path list is read from the file that VN_ICON_LIST
 * names at build time. The root entries and bundle files are read from Qt's resource tree at the
 * moment of the call, so they change as the bundle is registered or removed. Those two come back
 * sorted, and a list compared with them must be sorted first.
 */
#include "BundleChecks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

namespace vnres {

// bundleFiles walks just these folders, so a file in a folder not named here goes unseen there;
// comparing rootEntries is what reveals an extra folder.
QStringList bundleFolders() {
  return {"Alternate_units", "Data_Points", "Fit",       "General", "Geometry",   "Image_Adjust",
          "Lines_Arrows",    "Misc",        "Mleader",   "Pattern", "Plot_style", "Primary_units",
          "Table",           "Text",        "Tolerance", "View"};
}

// Every folder needs at least one path here, since a test counts the distinct folders. Each path
// must also load as a 32 by 32 image with a clear corner and an opaque centre.
QStringList samplePaths() {
  return {
      ":/Alternate_units/Alternate_units_AltEnabled.png",
      ":/Alternate_units/svg_icons/Alternate_units/Alternate_units_AltScale.svg",
      ":/Data_Points/Data_Points_NumberOfControlPoints.png",
      ":/Data_Points/svg_icons/Data_Points/Data_Points_NumberOfControlPoints.svg",
      ":/Fit/Fit_DimScaleOverall.png",
      ":/Fit/svg_icons/Fit/Fit_DimScaleOverall.svg",
      ":/General/General_Color.png",
      ":/General/svg_icons/General/General_Color.svg",
      ":/General/General_Thickness.png",
      ":/Geometry/Geometry_CoordinateX.png",
      ":/Geometry/svg_icons/Geometry/Geometry_StartDraftAngle.svg",
      ":/Image_Adjust/Image_Adjust_Contrast.png",
      ":/Image_Adjust/svg_icons/Image_Adjust/Image_Adjust_Contrast.svg",
      ":/Lines_Arrows/Lines_Arrows_DimLineColor.png",
      ":/Lines_Arrows/svg_icons/Lines_Arrows/Lines_Arrows_DimLine1.svg",
      ":/Misc/Misc_annotative.png",
      ":/Misc/Arc_Offset.png",
      ":/Misc/svg_icons/Misc/Arc_Offset.svg",
      ":/Misc/InspectionLabel.png",
      ":/Misc/svg_icons/InspectionLabel.svg",
      ":/Mleader/mld_LandingGap.png",
      ":/Mleader/svg_icons/Mleader/mld_LeaderExtension.svg",
      ":/Pattern/Pattern_OriginX.png",
      ":/Pattern/svg_icons/Pattern/Pattern_OriginX.svg",
      ":/Plot_style/Plot_style_PlotStyle.png",
      ":/Plot_style/svg_icons/Plot_style/Plot_style_PlotStyle.svg",
      ":/Primary_units/Primary_units_AnglePrecision.png",
      ":/Primary_units/svg_icons/Primary_units/Primary_units_AnglePrecision.svg",
      ":/Table/Table_TableStyle.png",
      ":/Table/svg_icons/Table/Table_TableStyle.svg",
      ":/Text/Text_Height.png",
      ":/Text/svg_icons/Text/Text_Height.svg",
      ":/Tolerance/Tolerance_ToleranceDisplay.png",
      ":/Tolerance/svg_icons/Tolerance/Tolerance_ToleranceDisplay.svg",
      ":/View/View_CenterX.png",
      ":/View/svg_icons/View/View_Height.svg",
  };
}

IconList iconList() {
  IconList list;
  QFile f(QStringLiteral(VN_ICON_LIST));
  // A file that can't be opened gives two empty lists and no error, so a caller has to check that
  // kept is not empty.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return list;
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    // A line "# :/Mesh/a.png" goes to excluded as ":/Mesh/a.png". Any other text after the mark
    // would be taken for a path too; blank lines are skipped.
    if (line.startsWith('#'))
      list.excluded << line.mid(1).trimmed();
    else if (!line.isEmpty())
      list.kept << line;
  }
  return list;
}

QStringList rootEntries() {
  QStringList entries = QDir(QStringLiteral(":/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  entries.sort();
  return entries;
}

QStringList bundleFiles() {
  QStringList files;
  for (const QString& folder : bundleFolders()) {
    // A folder that is not registered yields no files, so the result is empty once the bundle is
    // gone.
    QDirIterator it(":/" + folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  files.sort();
  return files;
}

}  // namespace vnres

// Under the sanitizers: Qt's offscreen platform plugin keeps its screen until the plugin is unloaded at
// exit, which LeakSanitizer reports. Full stacks let the suppression name the plugin rather than Qt's
// generic constructors. Unused in a normal build.
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libqoffscreen.so\n";
}
