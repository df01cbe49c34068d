#pragma once
// What both bundle tests ask of the resource tree.
#include <QString>
#include <QStringList>

namespace vnres {

// The folders the bundle must hold, and nothing else.
QStringList bundleFolders();
// A few quoted paths of every folder, PNG and SVG, including paths that depart from the naming rule.
QStringList samplePaths();
// The committed path list: the paths of the bundle and those left out of it (marked lines).
struct IconList {
  QStringList kept;
  QStringList excluded;
};
IconList iconList();
// The top-level entries of ":/" (Qt registers resources of its own there).
QStringList rootEntries();
// Every file under the bundle's folders.
QStringList bundleFiles();

}  // namespace vnres
