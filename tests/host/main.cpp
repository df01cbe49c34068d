#include <gtest/gtest.h>

#include <QCoreApplication>

// Translations need an application object, as in the host.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
