// Every icon and dark icon a row names, static or dynamic, on every sample object, opens in the bundle the module
// carries: the icon a PNG, the dark icon an SVG; or it is one of the paths the committed list marks as left out of
// the bundle (rows that name an image the bundle lacks).
#include <gtest/gtest.h>

#include <QFile>

#include "../resources/BundleChecks.h"
#include "SampleRows.h"

namespace {

// Why the path does not open as an image of its kind; empty when it does.
std::string fault(const CVnString& path, const char* suffix) {
  const QString p = path.toQString();
  if (!p.startsWith(QStringLiteral(":/"))) return "is not in the bundle";
  if (!p.endsWith(QString::fromLatin1(suffix))) return std::string("does not end in ") + suffix;
  QFile f(p);
  if (!f.open(QIODevice::ReadOnly)) return "does not open";
  const QByteArray bytes = f.readAll();
  const bool png = bytes.startsWith("\x89PNG\r\n\x1a\n");
  const bool svg = bytes.contains("<svg");
  if (std::string(suffix) == ".png" ? !png : !svg) return "holds no image of its kind";
  return std::string();
}

TEST(Icons, EveryNamedIconOpensInTheBundle) {
  vnrows::SweptSample sample;
  const QStringList absent = vnres::iconList().excluded;
  int named = 0;
  for (const OdDbObjectId& id : sample.objects()) {
    for (const vnhost::PaletteRow& row : sample.palette(id).object.rows) {
      const std::pair<const CVnString*, const char*> icons[] = {{&row.icon, ".png"}, {&row.darkIcon, ".svg"}};
      for (const auto& [path, suffix] : icons) {
        if (path->isEmpty() || absent.contains(path->toQString())) continue;
        ++named;
        const std::string why = fault(*path, suffix);
        EXPECT_TRUE(why.empty()) << vnrows::describe(id, row) << ": " << path->toUtf8() << " " << why;
      }
    }
  }
  EXPECT_GT(named, 0);
}

}  // namespace
