// The hatch-pattern catalogue of --patterns.
#include <fstream>
#include <iterator>

#include "VnHostJson.h"
#include "VnHostText.h"
#include "VnSystemServices.h"

namespace vnhost {

namespace {
// Reads a hatch-pattern catalogue from JSON under a size limit of 16 MiB and hands it to the
// host's pattern service. Conversion runs from the measurement groups down through patterns and
// lines to single numbers, and each level passes its path on, so a refusal can name a place such
// as metric.custom[2].lines[0].angle. The service is given the catalogue after the whole text has
// been converted, so a refused file does not replace what it holds.
constexpr size_t kMaxCatalogueBytes = 16u << 20;

[[noreturn]] void bad(const std::string& where, const std::string& what) {
  throw BadInput("pattern catalogue: " + where + ": " + what);
}

double number(const Json& j, const std::string& where) {
  double d = 0;
  if (!j.is_number() || !doubleFromJson(j, d)) bad(where, "expected a finite number");
  return d;
}

OdGePoint2d pair(const Json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 2) bad(where, "expected an array of 2 numbers");
  return OdGePoint2d(number(j[0], where + "[0]"), number(j[1], where + "[1]"));
}

OdHatchPatternLine lineOf(const Json& j, const std::string& where) {
  if (!j.is_object()) bad(where, "expected an object");
  OdHatchPatternLine l;
  // Keys may come in any order and none is required; a missing one leaves the default of
  // OdHatchPatternLine.
  for (const auto& item : j.items()) {
    const std::string at = where + "." + item.key();
    if (item.key() == "angle") {
      l.m_dLineAngle = number(item.value(), at);
    } else if (item.key() == "basePoint") {
      l.m_basePoint = pair(item.value(), at);
    } else if (item.key() == "offset") {
      OdGePoint2d o = pair(item.value(), at);
      l.m_patternOffset = OdGeVector2d(o.x, o.y);
    } else if (item.key() == "dashes") {
      if (!item.value().is_array()) bad(at, "expected an array of numbers");
      for (size_t i = 0; i < item.value().size(); ++i)
        l.m_dashes.append(number(item.value()[i], at + "[" + std::to_string(i) + "]"));
    } else {
      bad(at, "unknown key");
    }
  }
  return l;
}

std::vector<HatchPatternService::Pattern> patternsOf(const Json& j, const std::string& where) {
  if (!j.is_array()) bad(where, "expected an array of patterns");
  std::vector<HatchPatternService::Pattern> out;
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const Json& p = j[i];
    // The name is checked before it is read, so a missing or non-text name is reported with its
    // place in the file.
    if (!p.is_object() || !p.contains("name") || !p.at("name").is_string()) bad(at, "expected {\"name\": TEXT, ...}");
    HatchPatternService::Pattern pattern;
    pattern.name = OdString::fromUtf8(p.at("name").get<std::string>());
    for (const auto& item : p.items()) {
      if (item.key() == "name") continue;
      // A pattern without lines is accepted and stays empty. An unknown key and a lines value that
      // is not an array share this refusal.
      if (item.key() != "lines" || !item.value().is_array()) bad(at + "." + item.key(), "expected lines, an array");
      for (size_t k = 0; k < item.value().size(); ++k)
        pattern.lines.append(lineOf(item.value()[k], at + ".lines[" + std::to_string(k) + "]"));
    }
    // File order is kept, and two patterns of the same name both stay in the list.
    out.push_back(pattern);
  }
  return out;
}
}  // namespace

HatchPatternService::Catalogue patternCatalogueFromJson(const Json& j) {
  if (!j.is_object()) bad("the file", "expected an object with imperial and metric");
  HatchPatternService::Catalogue out;
  for (const auto& m : j.items()) {
    // The catalogue key is a pair of numbers: metric.custom is stored under {1, 2},
    // imperial.predefined under {0, 1}. Groups the file leaves out get no entry.
    int measurement = m.key() == "imperial" ? 0 : m.key() == "metric" ? 1 : -1;
    if (measurement < 0) bad(m.key(), "unknown key (imperial or metric)");
    if (!m.value().is_object()) bad(m.key(), "expected an object with predefined and custom");
    for (const auto& t : m.value().items()) {
      int type = t.key() == "predefined" ? 1 : t.key() == "custom" ? 2 : -1;
      if (type < 0) bad(m.key() + "." + t.key(), "unknown key (predefined or custom)");
      out[{measurement, type}] = patternsOf(t.value(), m.key() + "." + t.key());
    }
  }
  return out;
}

void loadPatternCatalogueFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BadInput(shownValue(path, 200) + ": cannot open the pattern catalogue");
  std::string text;
  char buffer[1 << 16];
  // A short last block makes read fail but still sets gcount: 70000 bytes arrive as 65536 and then
  // 4464. Testing read alone would lose that tail.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    // Testing after each block keeps the text at most one buffer over the limit before it is
    // refused.
    if (text.size() > kMaxCatalogueBytes) throw BadInput(shownValue(path, 200) + ": too large for a pattern catalogue");
  }
  // Read as the drawing file is: the same depth, and the same refusals of keys given twice, NULs and text that is
  // not UTF-8 (nesting without a limit overflowed the stack).
  Json j = parseJsonText(text, shownValue(path, 200));
  GetVnSystemServices()->GetHostApplication()->GetHatchPatternService()->setCatalogue(patternCatalogueFromJson(j));
}

}  // namespace vnhost
