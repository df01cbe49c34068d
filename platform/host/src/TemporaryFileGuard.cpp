// An interrupted save removes its temporary file: the handlers run while a save writes one.
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "HostInternal.h"

namespace vnhost {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};
constexpr size_t kCount = sizeof kSignals / sizeof kSignals[0];

// Read by the handler, so only what a handler may touch: a lock-free pointer and actions set before it runs.
std::atomic<const char*> g_path{nullptr};
struct sigaction g_previous[kCount];
bool g_installed[kCount] = {};

extern "C" void removeTemporaryFile(int sig) {
  if (const char* path = g_path.exchange(nullptr)) ::unlink(path);
  // The signal then does what it did before the save: it is blocked until this handler returns.
  for (size_t i = 0; i < kCount; ++i)
    if (kSignals[i] == sig) ::sigaction(sig, &g_previous[i], nullptr);
  ::raise(sig);
}

}  // namespace

TemporaryFileGuard::TemporaryFileGuard(const std::string& path) : m_path(path) {
  static_assert(std::atomic<const char*>::is_always_lock_free, "the handler reads the path");
  g_path.store(m_path.c_str());
  struct sigaction action {};
  action.sa_handler = removeTemporaryFile;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kCount; ++i) {
    struct sigaction previous {};
    if (::sigaction(kSignals[i], nullptr, &previous) != 0) continue;
    // A signal the process ignores does not end the save.
    if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) continue;
    g_previous[i] = previous;
    g_installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

TemporaryFileGuard::~TemporaryFileGuard() {
  release();
  for (size_t i = 0; i < kCount; ++i)
    if (g_installed[i]) {
      ::sigaction(kSignals[i], &g_previous[i], nullptr);
      g_installed[i] = false;
    }
}

void TemporaryFileGuard::release() {
  g_path.store(nullptr);
}

InterruptsHeld::InterruptsHeld() {
  sigset_t interrupts;
  sigemptyset(&interrupts);
  for (int sig : kSignals) sigaddset(&interrupts, sig);
  ::pthread_sigmask(SIG_BLOCK, &interrupts, &m_before);
}

void InterruptsHeld::release() {
  if (!m_held) return;
  const int saved = errno;
  ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
  errno = saved;
  m_held = false;
}

}  // namespace vnhost
