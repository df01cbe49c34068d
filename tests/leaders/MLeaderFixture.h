#pragma once
// Multileaders of each content in a drawing whose working plane is turned and shifted, with the module loaded
// under no catalogue or under the test catalogue.
#include <functional>
#include <vector>

#include "DbMLeader.h"
#include "LeaderFixture.h"

namespace vnleadertest {

using MS = OdDbMLeaderStyle;

// A multileader of the content with the leaders given as lists of lines, each a list of vertices; leaders whose
// list is empty are made and removed again, which leaves gaps in the indexes.
using Lines = std::vector<std::vector<OdGePoint3d>>;
inline OdDbMLeaderPtr makeMLeader(MS::ContentType content, const std::vector<Lines>& leaders) {
  auto m = OdDbMLeader::createObject();
  m->setContentType(content);
  std::vector<int> removed;
  for (const Lines& lines : leaders) {
    int leader = -1;
    m->addLeader(leader);
    if (lines.empty()) removed.push_back(leader);
    for (const auto& vertices : lines) {
      int line = -1;
      m->addLeaderLine(leader, line);
      for (const OdGePoint3d& p : vertices) m->addLastVertex(line, p);
    }
  }
  for (int leader : removed) m->removeLeader(leader);
  return m;
}

class MLeaderTest : public LeaderTest {
 public:
  OdDbObjectId addMLeader(MS::ContentType content = MS::kMTextContent, const std::vector<Lines>& leaders = {},
                          const std::function<void(OdDbMLeader*)>& edit = {}) {
    OdDbMLeaderPtr m = makeMLeader(content, leaders);
    if (edit) edit(m.get());
    return addEntity(db.get(), m.get());
  }
  static OdDbMLeaderPtr writable(const OdDbObjectId& id) { return open<OdDbMLeader>(id, OdDb::kForWrite); }
  static OdDbMTextPtr text(const OdDbObjectId& id) { return open<OdDbMLeader>(id)->mtext(); }
  // Changes the text content as a setter does: take it, change it, hand it back.
  static void editText(const OdDbObjectId& id, const std::function<void(OdDbMText*)>& change) {
    OdDbMLeaderPtr m = writable(id);
    OdDbMTextPtr t = m->mtext();
    change(t.get());
    m->setMText(t.get());
  }
};

}  // namespace vnleadertest
