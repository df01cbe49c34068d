#pragma once
// The host's system services: message boxes and command-line notices, recorded in order.
#include <vector>

#include "HostApplication.h"
#include "VnString.h"

struct VN_KERNEL_API VnMessageRecord {
  CVnString caption;
  CVnString text;
};

class VN_KERNEL_API SystemServices {
 public:
  virtual ~SystemServices() = default;
  // A modal message; the stand-in records it and gives the next queued answer, 0 once none is left. Buttons 0
  // offer OK, 1 OK and Cancel (2 is Cancel).
  virtual int ShowMessageBox(const CVnString& text, const CVnString& caption, int flags);
  // The answers the next boxes give, in turn; replaces those still queued.
  void queueAnswers(const std::vector<int>& answers) {
    m_answers = answers;
    m_nextAnswer = 0;
  }
  // A notice on the host's command line.
  virtual void WriteCommandLine(const CVnString& text);
  // The host's application object.
  HostApplication* GetHostApplication() { return &m_application; }

  const std::vector<VnMessageRecord>& messages() const { return m_messages; }
  const std::vector<CVnString>& commandLine() const { return m_commandLine; }
  void clearRecords() {
    m_messages.clear();
    m_commandLine.clear();
  }

 private:
  std::vector<VnMessageRecord> m_messages;
  std::vector<CVnString> m_commandLine;
  std::vector<int> m_answers;
  size_t m_nextAnswer = 0;
  HostApplication m_application;
};

VN_KERNEL_API SystemServices* GetVnSystemServices();
