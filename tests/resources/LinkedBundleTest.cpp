// The bundle's registration functions, reached by linking the generated resource source directly
// (the module file exports only its entry points).
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include "BundleChecks.h"

// Declared outside the unnamed namespace, or the names would not link to the generated functions.
int qInitResources_VnQtProperties();
int qCleanupResources_VnQtProperties();

namespace {

// With false every sample must be gone, so a bundle that is only partly there fails both ways of
// asking.
bool allSamplesExist(bool expected) {
  for (const QString& path : vnres::samplePaths())
    if (QFile::exists(path) != expected) return false;
  return true;
}

TEST(LinkedBundle, RegisteredByItsStaticInitialiser) {
  EXPECT_TRUE(allSamplesExist(true));
  EXPECT_FALSE(QImage(":/Geometry/Geometry_CoordinateX.png").isNull());
  QStringList kept = vnres::iconList().kept;
  kept.sort();
  EXPECT_EQ(vnres::bundleFiles(), kept);
}

// Ends with the bundle registered again, so the other test passes in either order.
TEST(LinkedBundle, CleanupAndInitAnswerOne) {
  ASSERT_TRUE(allSamplesExist(true));
  EXPECT_EQ(qCleanupResources_VnQtProperties(), 1);
  EXPECT_TRUE(allSamplesExist(false));
  EXPECT_TRUE(vnres::bundleFiles().isEmpty());
  EXPECT_EQ(qInitResources_VnQtProperties(), 1);
  EXPECT_TRUE(allSamplesExist(true));
  EXPECT_FALSE(QImage(":/Misc/svg_icons/Misc/Arc_Offset.svg").isNull());
}

}  // namespace

int main(int argc, char** argv) {
  // Must precede the application object, which picks its platform plugin when constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
