#pragma once
// The commands of vnhost over one drawing and one loaded module.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "VnHost.h"

namespace vnhostcli {

struct OutputOptions {
  bool json = false;
  bool ucsOutput = false;
};

class Cli {
 public:
  // drawingName: the drawing's file, or empty for the built-in demo drawing.
  Cli(vnhost::Host& host, vnhost::Drawing& drawing, std::ostream& out, std::string drawingName = std::string())
      : m_host(host), m_drawing(drawing), m_out(out), m_drawingName(std::move(drawingName)) {}
  // Runs one command (its name and arguments); vnhost::BadInput for bad input, with nothing printed.
  void run(const std::vector<std::string>& words, const OutputOptions& options);

 private:
  struct Args {
    std::vector<std::string> positional;
    std::string extra, category;
    bool hasExtra = false, hasCategory = false;
  };
  Args parseArgs(const std::vector<std::string>& words, bool allowExtra, bool allowCategory) const;
  OdDbObjectIdArray ids(const std::vector<std::string>& handles) const;
  CVnVariant extraOf(const Args& args) const;

  // demo, objects, props and list write one object at a time.
  void demo(const OutputOptions& o);
  void objects(const OutputOptions& o);
  void props(const Args& a, const OutputOptions& o);
  std::string set(const Args& a, const OutputOptions& o);
  std::string action(const Args& a, const OutputOptions& o);
  void list(const Args& a, const OutputOptions& o);
  std::string matchprop(const Args& a, const OutputOptions& o);

  vnhost::Host& m_host;
  vnhost::Drawing& m_drawing;
  std::ostream& m_out;
  std::string m_drawingName;
};

}  // namespace vnhostcli
