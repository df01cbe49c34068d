// Draws the property icon bundle: for every resource path of the list an SVG glyph (a rounded square in
// the folder's colour carrying a short abbreviation of the image name in a built-in pixel font) or the
// PNG rendered from that same glyph, and the .qrc that maps the resource paths onto the files.
//
// Usage: vn_icongen LIST OUTDIR
// LIST holds one resource path per line (":/General/General_Color.png"); empty lines and lines
// starting with '#' are skipped. OUTDIR receives the images under the paths' own folders and
// VnQtProperties.qrc.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>
#include <map>

namespace {

constexpr int kSize = 32;

// Only these folders belong to the bundle; a path elsewhere is an error, never an image.
const std::map<QString, const char*>& folderColours() {
  static const std::map<QString, const char*> colours = {
      {"Alternate_units", "#7b4fa0"},
      {"Data_Points", "#2e7d6b"},
      {"Fit", "#b5651d"},
      {"General", "#3b6ea8"},
      {"Geometry", "#2f8f3a"},
      {"Image_Adjust", "#a83b6e"},
      {"Lines_Arrows", "#8a6d1c"},
      {"Misc", "#5d6770"},
      {"Mleader", "#1f7f9f"},
      {"Pattern", "#9c3d2e"},
      {"Plot_style", "#46508f"},
      {"Primary_units", "#6b3fa0"},
      {"Table", "#1e6e54"},
      {"Text", "#b03030"},
      {"Tolerance", "#7a5c2e"},
      {"View", "#2d5a8c"},
  };
  return colours;
}

// 3x5 pixel font: five rows of three pixels per character, '#' lit. No system font is needed.
QString pixels(QChar c) {
  static const std::map<char, const char*> font = {
      {'A', ".#.#.#####.##.#"}, {'B', "##.#.###.#.###."}, {'C', ".###..#..#...##"}, {'D', "##.#.##.##.###."},
      {'E', "####..##.#..###"}, {'F', "####..##.#..#.."}, {'G', ".###..#.##.#.##"}, {'H', "#.##.#####.##.#"},
      {'I', "###.#..#..#.###"}, {'J', "..#..#..##.#.#."}, {'K', "#.##.###.#.##.#"}, {'L', "#..#..#..#..###"},
      {'M', "#.########.##.#"}, {'N', "##.#.##.##.##.#"}, {'O', ".#.#.##.##.#.#."}, {'P', "##.#.###.#..#.."},
      {'Q', ".#.#.##.###..##"}, {'R', "##.#.###.#.##.#"}, {'S', ".###...#...###."}, {'T', "###.#..#..#..#."},
      {'U', "#.##.##.##.####"}, {'V', "#.##.##.##.#.#."}, {'W', "#.##.########.#"}, {'X', "#.##.#.#.#.##.#"},
      {'Y', "#.##.#.#..#..#."}, {'Z', "###..#.#.#..###"}, {'0', "####.##.##.####"}, {'1', ".#.##..#..#.###"},
      {'2', "##...#.#.#..###"}, {'3', "##...#.#...###."}, {'4', "#.##.####..#..#"}, {'5', "####..##...###."},
      {'6', ".###..####.####"}, {'7', "###..#.#..#..#."}, {'8', "####.#####.####"}, {'9', "####.####..###."},
  };
  auto it = font.find(c.toLatin1());
  return QString::fromLatin1(it == font.end() ? "###############" : it->second);
}

// Words of an image name: "mld_LandingGap" -> {mld, Landing, Gap}, "Arrow1" -> {Arrow, 1}.
QStringList words(const QString& name) {
  QStringList out;
  QString cur;
  auto flush = [&] {
    if (!cur.isEmpty()) out << cur;
    cur.clear();
  };
  for (int i = 0; i < name.size(); ++i) {
    QChar c = name[i];
    if (!c.isLetterOrNumber()) {
      flush();
      continue;
    }
    if (!cur.isEmpty()) {
      QChar p = cur.back();
      if ((c.isUpper() && p.isLower()) || (c.isDigit() != p.isDigit())) flush();
    }
    cur += c;
  }
  flush();
  return out;
}

// Two or three characters naming the image inside its folder.
QString abbreviation(const QString& folder, const QString& stem) {
  const bool prefixed = stem.startsWith(folder + '_');
  QStringList w = words(prefixed ? stem.mid(folder.size() + 1) : stem);
  // Outside the folder prefix a lower-case lead such as "mld_" is a family tag, not part of the name.
  if (!prefixed && w.size() > 1 && w.front() == w.front().toLower() && w.front()[0].isLetter()) w.removeFirst();
  QString abbr;
  if (w.size() == 1) {
    abbr = w.front().left(2);
  } else {
    for (const QString& s : w) abbr += s[0];
  }
  abbr = abbr.toUpper().left(3);
  return abbr.isEmpty() ? QStringLiteral("X") : abbr;
}

QByteArray glyphSvg(const QString& folder, const QString& stem) {
  const QString abbr = abbreviation(folder, stem);
  const int scale = abbr.size() <= 2 ? 3 : 2;
  const int width = (abbr.size() * 4 - 1) * scale;
  const int x0 = (kSize - width) / 2;
  const int y0 = (kSize - 5 * scale) / 2;
  QString body;
  for (int k = 0; k < abbr.size(); ++k) {
    const QString p = pixels(abbr[k]);
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 3;) {
        if (p[row * 3 + col] != '#') {
          ++col;
          continue;
        }
        int run = 1;
        while (col + run < 3 && p[row * 3 + col + run] == '#') ++run;
        body += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>")
                    .arg(x0 + (k * 4 + col) * scale)
                    .arg(y0 + row * scale)
                    .arg(run * scale)
                    .arg(scale);
        col += run;
      }
    }
  }
  const QString svg = QStringLiteral(
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">"
                          "<title>%2</title>"
                          "<rect x=\"1\" y=\"1\" width=\"30\" height=\"30\" rx=\"6\" ry=\"6\" fill=\"%3\" "
                          "stroke=\"#202020\" stroke-width=\"1\"/>"
                          "<g fill=\"#ffffff\">%4</g></svg>\n")
                          .arg(kSize)
                          .arg(stem.toHtmlEscaped(), QString::fromLatin1(folderColours().at(folder)), body);
  return svg.toUtf8();
}

QByteArray renderPng(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return png;
}

bool writeFile(const QString& path, const QByteArray& data) {
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(data);
  return f.commit();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LIST OUTDIR\n", argv[0]);
    return 2;
  }
  QFile list(QString::fromLocal8Bit(argv[1]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "vn_icongen: cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[2]));
  static const QRegularExpression pathRe(
      QStringLiteral("^:/([A-Za-z0-9_]+)/((?:[A-Za-z0-9_]+/)*)([A-Za-z0-9_]+)\\.(png|svg)$"));
  QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
  int images = 0;
  while (!list.atEnd()) {
    const QString line = QString::fromUtf8(list.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QRegularExpressionMatch m = pathRe.match(line);
    if (!m.hasMatch() || !folderColours().count(m.captured(1))) {
      std::fprintf(stderr, "vn_icongen: not a bundle path: %s\n", qPrintable(line));
      return 1;
    }
    const QString folder = m.captured(1), stem = m.captured(3), rel = line.mid(2);
    const QByteArray svg = glyphSvg(folder, stem);
    const QByteArray data = m.captured(4) == QLatin1String("svg") ? svg : renderPng(svg);
    if (data.isEmpty() || !writeFile(out.filePath(rel), data)) {
      std::fprintf(stderr, "vn_icongen: cannot write %s\n", qPrintable(out.filePath(rel)));
      return 1;
    }
    qrc += QStringLiteral("  <file alias=\"%1\">%1</file>\n").arg(rel);
    ++images;
  }
  qrc += QStringLiteral("</qresource>\n</RCC>\n");
  if (!images || !writeFile(out.filePath(QStringLiteral("VnQtProperties.qrc")), qrc.toUtf8())) {
    std::fprintf(stderr, "vn_icongen: no bundle written\n");
    return 1;
  }
  return 0;
}
