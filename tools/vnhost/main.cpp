// vnhost: loads the module as the host application does and plays its palette, listing and match-properties
// commands against a drawing. Exit status 0 when the command ran, 2 for bad input (nothing written), 1 when the
// module cannot be loaded or the output cannot be written.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTranslator>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "Cli.h"
#include "VnHostJson.h"
#include "VnHostText.h"

namespace {

using vnhost::BadInput;

const char* const kUsage =
    "usage: vnhost [OPTIONS] [COMMAND [ARGS...]]\n"
    "options: -d, --drawing FILE   -o, --output FILE   --json   --ucs-output   --translations FILE\n"
    "         --patterns FILE\n"
    "commands: demo | objects | props HANDLE... [--extra VALUE]\n"
    "          set HANDLE NAME VALUE [--category CAT] [--extra VALUE] | action HANDLE... NAME [--category CAT]\n"
    "          list HANDLE... | matchprop SOURCE TARGET... | batch\n";

// The rest of --help: what the drawing file and the options take.
const char* const kNotes =
    "a drawing file is read up to 256 MB and 64 levels of nesting; an option given twice, or -d, -o,\n"
    "--translations or --patterns given an empty name, is bad input; -o writes a temporary file in FILE's folder\n"
    "and renames it over FILE, so a failed save leaves FILE as it was; set refuses a read-only row (\"row is\n"
    "read-only\"). --patterns FILE: the hatch-pattern catalogue, {\"imperial\": {\"predefined\": [...], \"custom\":\n"
    "[...]}, \"metric\": {...}}; without it a small built-in one. When -d and -o name one file, the run holds\n"
    "a lock on it from the load to the save, so that edits of one drawing by several runs happen one after another.\n"
    "exit status: 0 the command ran, 1 the module cannot be loaded, the output cannot be written (nothing is saved)\n"
    "or an internal failure, 2 bad input.\n";

struct Options {
  std::string drawing, output, translations, patterns;
  vnhostcli::OutputOptions show;
  std::vector<std::string> command;
  bool help = false;
};

// Held from the load of the drawing to the save over it when -d and -o name one file, so that runs editing one
// drawing at once take turns instead of the last save undoing the others' edits. Advisory: it binds vnhost runs.
class EditLock {
  using Stat = struct stat;

 public:
  EditLock() = default;
  ~EditLock() {
    if (m_fd >= 0) ::close(m_fd);
  }
  EditLock(const EditLock&) = delete;
  EditLock& operator=(const EditLock&) = delete;

  // Waits for the lock when drawing and output are one regular file; otherwise, or when the file cannot be opened
  // (the load says why), takes none.
  void take(const std::string& drawing, const std::string& output) {
    Stat in{}, out{};
    if (drawing.empty() || output.empty() || ::stat(drawing.c_str(), &in) != 0 || !S_ISREG(in.st_mode) ||
        ::stat(output.c_str(), &out) != 0 || in.st_dev != out.st_dev || in.st_ino != out.st_ino)
      return;
    for (;;) {
      int fd = ::open(drawing.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) return;
      int locked = 0;
      while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
      }
      if (locked != 0) {
        ::close(fd);
        return;
      }
      // A run that held the lock before renamed its save over the name: the file now there is the one to lock.
      Stat held{}, now{};
      if (::fstat(fd, &held) == 0 && ::stat(drawing.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
          held.st_ino == now.st_ino) {
        m_fd = fd;
        return;
      }
      ::close(fd);
    }
  }

 private:
  int m_fd = -1;
};

// Whether everything printed reached standard output (a full disk, a closed descriptor).
bool outputWritten() {
  std::cout.flush();
  return std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
}

int cannotWriteOutput() {
  std::cerr << "vnhost: cannot write the output" << std::endl;
  return 1;
}

// Takes the global options from anywhere on the line; the rest is the command and its arguments. An option
// given twice, or a file option given an empty name (an unset variable in a script), is bad input.
Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  bool ended = false;
  std::set<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto once = [&](const char* option) {
      if (!given.insert(option).second) throw BadInput(std::string(option) + " is given twice");
    };
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw BadInput(a + " needs a value");
      if (args[i + 1].empty()) throw BadInput(a + " needs a file name, and is given an empty one");
      return args[++i];
    };
    if (ended) {
      o.command.push_back(a);
    } else if (a == "--") {
      // The command sees it too, as the end of its own options.
      ended = true;
      if (!o.command.empty()) o.command.push_back(a);
    } else if (a == "-d" || a == "--drawing") {
      once("--drawing");
      o.drawing = value();
    } else if (a == "-o" || a == "--output") {
      once("--output");
      o.output = value();
    } else if (a == "--translations") {
      once("--translations");
      o.translations = value();
    } else if (a == "--patterns") {
      once("--patterns");
      o.patterns = value();
    } else if (a == "--json") {
      once("--json");
      o.show.json = true;
    } else if (a == "--ucs-output") {
      once("--ucs-output");
      o.show.ucsOutput = true;
    } else if (a == "-h" || a == "--help") {
      o.help = true;
    } else {
      o.command.push_back(a);
    }
  }
  return o;
}

// One command a line from standard input; a bad line is reported and the next one runs.
bool runBatch(vnhostcli::Cli& cli, const vnhostcli::OutputOptions& defaults) {
  bool allGood = true;
  std::string text;
  for (int lineNo = 1; std::getline(std::cin, text); ++lineNo) {
    try {
      if (!vnhost::isValidUtf8(text) || text.find('\0') != std::string::npos)
        throw BadInput("the line \"" + vnhost::shownValue(text) + "\" is not UTF-8 text");
      std::vector<std::string> words = vnhost::splitShellWords(text);
      if (words.empty()) continue;
      vnhostcli::OutputOptions o = defaults;
      std::vector<std::string> command;
      for (const auto& w : words) {
        if (w == "--json")
          o.json = true;
        else if (w == "--ucs-output")
          o.ucsOutput = true;
        else if (w == "-d" || w == "--drawing" || w == "-o" || w == "--output" || w == "--translations" ||
                 w == "--patterns")
          throw BadInput(w + " applies to the whole run, not to one line");
        else
          command.push_back(w);
      }
      if (!command.empty() && command[0] == "batch") throw BadInput("batch cannot run inside batch");
      cli.run(command, o);
      if (!std::cout) break;
    } catch (const BadInput& e) {
      allGood = false;
      std::cerr << "vnhost: line " << lineNo << ": " << e.what() << std::endl;
      if (defaults.json) std::cout << vnhost::Json{{"error", e.what()}}.dump() << std::endl;
    }
  }
  return allGood;
}

int run(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

  Options options;
  QTranslator translator;
  EditLock lock;
  vnhost::Drawing drawing;
  try {
    for (size_t i = 0; i < args.size(); ++i)
      if (!vnhost::isValidUtf8(args[i]))
        throw BadInput("argument " + std::to_string(i + 1) + " \"" + vnhost::shownValue(args[i]) +
                       "\" is not valid UTF-8");
    options = parseOptions(args);
    if (options.help) {
      std::cout << kUsage << kNotes;
      return outputWritten() ? 0 : cannotWriteOutput();
    }
    // Before the module loads, so that the texts it builds on first use are translated.
    if (!options.translations.empty()) {
      if (!translator.load(QString::fromStdString(options.translations)))
        throw BadInput(options.translations + ": cannot load the translations");
      QCoreApplication::installTranslator(&translator);
    }
    if (!options.patterns.empty()) vnhost::loadPatternCatalogueFile(options.patterns);
    lock.take(options.drawing, options.output);
    drawing = options.drawing.empty() ? vnhost::makeDemoDrawing() : vnhost::loadDrawingFile(options.drawing);
  } catch (const BadInput& e) {
    std::cerr << "vnhost: " << e.what() << "\n" << kUsage;
    return 2;
  }

  vnhost::Host host;
  try {
    host.loadModule(vnhost::Host::defaultModulePath());
  } catch (const std::exception& e) {
    std::cerr << "vnhost: " << e.what() << std::endl;
    return 1;
  }
  host.setDrawing(&drawing);
  vnhostcli::Cli cli(host, drawing, std::cout, options.drawing);

  try {
    bool ok = true;
    if (!options.command.empty() && options.command[0] == "batch") {
      if (options.command.size() > 1) throw BadInput("batch takes its commands from standard input");
      ok = runBatch(cli, options.show);
    } else {
      cli.run(options.command, options.show);
    }
    // A cut document is no result: the drawing is not saved either.
    if (!outputWritten()) return cannotWriteOutput();
    if (!ok) return 2;
    if (!options.output.empty()) vnhost::saveDrawingFile(drawing, options.output);
  } catch (const BadInput& e) {
    std::cerr << "vnhost: " << e.what() << std::endl;
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit makes a write fail, which the save reports, rather than end the process.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "vnhost: out of memory" << std::endl;
  } catch (const std::exception& e) {
    std::cerr << "vnhost: internal error: " << vnhost::shownValue(e.what(), 400) << std::endl;
  } catch (...) {
    std::cerr << "vnhost: internal error" << std::endl;
  }
  return 1;
}
