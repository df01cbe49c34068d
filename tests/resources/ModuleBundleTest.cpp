// The icon bundle as the host gets it: registered when the module file is loaded, gone when it is
// unloaded.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include "BundleChecks.h"
#include "RxModule.h"
#include "SdkInit.h"

namespace {

// The root entries before the module is loaded. Qt's own entries are among them, so tests compare
// against this list and not against an empty root.
QStringList g_rootWithoutModule;
OdRxModule* g_module = nullptr;

// Loads on the first call and shares the module between tests; after unload the next call loads it
// again.
OdRxModule* module() {
  if (!g_module) g_module = odrxDynamicLinker()->loadModule(OdString(VN_MODULE_FILE));
  return g_module;
}

// Clearing the pointer makes a second call harmless: main calls this again after the last test has
// already unloaded.
void unload() {
  if (g_module) odrxDynamicLinker()->unloadModule(g_module);
  g_module = nullptr;
}

// ":/General/General_Color.png" splits at the slashes into ":", "General" and the file name, and
// becomes ":/General/svg_icons/General/General_Color.svg". The argument must end in a
// four-character extension, which chopped removes.
QString svgTwin(const QString& png) {
  const QString folder = png.section('/', 1, 1);
  const QString rest = png.section('/', 2);
  return ":/" + folder + "/svg_icons/" + folder + "/" + rest.chopped(4) + ".svg";
}

class ModuleBundle : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without the bundle.
  void SetUp() override { ASSERT_NE(module(), nullptr); }
};

TEST_F(ModuleBundle, QuotedPathsOfEveryFolderAreImages) {
  QSet<QString> folders;
  for (const QString& path : vnres::samplePaths()) {
    SCOPED_TRACE(path.toStdString());
    folders.insert(path.section('/', 1, 1));
    EXPECT_TRUE(QFile::exists(path));
    const QIcon icon(path);
    EXPECT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(QSize(16, 16)).isNull());
    const QImage image(path);
    // Fatal, since the pixels read below need a real image; it ends the whole test, not just this
    // path.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
    if (path.endsWith(".png")) {
      EXPECT_FALSE(icon.availableSizes().isEmpty());
    }
    // A drawn glyph: the corner is clear, the centre is not.
    EXPECT_EQ(qAlpha(image.convertToFormat(QImage::Format_ARGB32).pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.convertToFormat(QImage::Format_ARGB32).pixel(16, 16)), 255);
  }
  EXPECT_EQ(folders.size(), vnres::bundleFolders().size());
}

TEST_F(ModuleBundle, RootGainsExactlyTheSixteenFolders) {
  QStringList added;
  for (const QString& entry : vnres::rootEntries())
    if (!g_rootWithoutModule.contains(entry)) added << entry;
  QStringList expected = vnres::bundleFolders();
  expected.sort();
  // added keeps the sorted order of rootEntries, so expected is sorted to match.
  EXPECT_EQ(added, expected);
  for (const QString& folder : expected) EXPECT_FALSE(g_rootWithoutModule.contains(folder)) << folder.toStdString();
}

TEST_F(ModuleBundle, HoldsTheListedPathsAndNoOthers) {
  const vnres::IconList list = vnres::iconList();
  ASSERT_FALSE(list.kept.isEmpty());
  QStringList kept = list.kept;
  kept.sort();
  EXPECT_EQ(vnres::bundleFiles(), kept);
  // Shows that the marked lines were really read; with an empty excluded list the loop would check
  // nothing and pass.
  bool mesh = false;
  for (const QString& path : list.excluded) {
    mesh = mesh || path.startsWith(":/Mesh/");
    EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
  }
  EXPECT_TRUE(mesh);
  EXPECT_FALSE(QDir(":/Mesh").exists());
  EXPECT_FALSE(QFile::exists(":/Mesh/Mesh_NumberOfFaces.png"));
  EXPECT_FALSE(QFile::exists(":/Mesh/svg_icons/Mesh/Mesh_NumberOfFaces.svg"));
  EXPECT_FALSE(QDir(":/Attenuation").exists());
  EXPECT_FALSE(QDir(":/Render_Shadow_Details").exists());
}

TEST_F(ModuleBundle, EachPngIsTheRenderingOfItsSvg) {
  int compared = 0;
  for (const QString& png : vnres::bundleFiles()) {
    // A PNG with no SVG at the twin path is passed over, and the count at the end guards against
    // too few pairs being compared.
    if (!png.endsWith(".png") || !QFile::exists(svgTwin(png))) continue;
    SCOPED_TRACE(png.toStdString());
    QSvgRenderer renderer(svgTwin(png));
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(32, 32, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and the renderer leaves the background untouched.
    drawn.fill(Qt::transparent);
    {
      // The inner scope ends the painter before drawn is compared.
      QPainter painter(&drawn);
      renderer.render(&painter);
    }
    // Both sides are in the same format, so the comparison is of exact pixels.
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_ARGB32), drawn);
    ++compared;
  }
  EXPECT_GT(compared, 300);
}

// Last: the module is loaded again by any test that runs after it in the same program.
TEST(ModuleBundleUnload, PathsGoWithTheModule) {
  // Loads the module if needed, so this test also works when run alone.
  ASSERT_NE(module(), nullptr);
  ASSERT_TRUE(QFile::exists(":/General/General_Color.png"));
  unload();
  for (const QString& path : vnres::samplePaths()) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
  EXPECT_FALSE(QDir(":/General").exists());
  EXPECT_EQ(vnres::rootEntries(), g_rootWithoutModule);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  odInitialize();
  // Must come before the first call of module(), or the bundle's folders would count as part of
  // the bare root.
  g_rootWithoutModule = vnres::rootEntries();
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  // The module has to go while the SDK is still initialised.
  unload();
  odUninitialize();
  return rc;
}
