#pragma once
// Listings as the curve tests read them: the lines after the header (the class line and the layer line).
#include <string>
#include <vector>

#include "VnPrintInfo.h"

namespace curvetest {

constexpr size_t kHeaderLines = 2;

inline std::vector<std::string> bodyLabels(const std::vector<CVnPrintLine>& lines) {
  std::vector<std::string> out;
  for (size_t i = kHeaderLines; i < lines.size(); ++i) out.push_back(lines[i].label.toQString().toStdString());
  return out;
}

// The body line at a position, counted from 0 after the header.
inline const CVnPrintLine& bodyLine(const std::vector<CVnPrintLine>& lines, size_t i) {
  return lines.at(kHeaderLines + i);
}

}  // namespace curvetest
