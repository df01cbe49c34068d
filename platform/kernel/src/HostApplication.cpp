/*
 * Answers hatch pattern queries from a catalogue keyed by measurement, then pattern type. Both
 * lookups return 0 when found and 1 otherwise. The built-in catalogue pairs pattern names with
 * line definitions.
 */
#include "HostApplication.h"

int HatchPatternService::GetPatternNames(int patternType, int measurement, OdArray<OdString>& names) {
  auto it = m_catalogue.find({measurement, patternType});
  if (it == m_catalogue.end()) return 1;
  // Cleared only once the key is found, so a failed lookup leaves the caller's names untouched.
  names.clear();
  for (const Pattern& p : it->second) names.append(p.name);
  return 0;
}

int HatchPatternService::GetPatternLines(int patternType, const OdString& name, int measurement,
                                         OdHatchPattern& lines) {
  // Cleared before the search, so failure leaves no lines; built-in SOLID has none either, so only
  // the return code tells them apart.
  lines.clear();
  auto it = m_catalogue.find({measurement, patternType});
  if (it == m_catalogue.end()) return 1;
  for (const Pattern& p : it->second)
    if (p.name == name) {
      lines = p.lines;
      return 0;
    }
  return 1;
}

namespace {
OdHatchPatternLine line(double angle, double dx, double dy, std::initializer_list<double> dashes = {}) {
  OdHatchPatternLine l;
  l.m_dLineAngle = angle;
  l.m_patternOffset = OdGeVector2d(dx, dy);
  for (double d : dashes) l.m_dashes.append(d);
  return l;
}
}  // namespace

HatchPatternService::Catalogue HatchPatternService::builtInCatalogue() {
  // Quarter of pi, 45 degrees in radians; 2 * q is 90 and 3 * q is 135.
  const double q = 0.7853981633974483;
  std::vector<Pattern> imperial = {
      {L"SOLID", {}},
      {L"ANSI31", {line(q, -0.0883883, 0.0883883)}},
      {L"ANSI37", {line(q, -0.0883883, 0.0883883), line(3 * q, -0.0883883, -0.0883883)}},
      {L"BRICK", {line(0, 0, 0.25), line(2 * q, 0, 0.25, {0.25, -0.25})}},
      {L"ACAD_ISO02W100", {line(0, 0, 5, {12, -3})}},
  };
  std::vector<Pattern> metric = {
      {L"SOLID", {}},
      {L"ANSI31", {line(q, -2.2450640303, 2.2450640303)}},
      {L"ACAD_ISO02W100", {line(0, 0, 5, {12, -3})}},
      {L"GRID_iso", {line(0, 0, 5), line(2 * q, 0, 5)}},
  };
  std::vector<Pattern> custom = {{L"VN_TILES_eng", {line(0, 0, 1), line(2 * q, 0, 1)}}};
  return {{{0, 1}, imperial}, {{1, 1}, metric}, {{0, 2}, custom}};
}
