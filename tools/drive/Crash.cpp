/*
 * Crash reports are prepared while the process is healthy, because the handler may do little.
 * `nameStepForCrash` keeps a finished line with the current step, and `explainCrashes` stores the
 * program's path and load address and installs the handler. On a fatal signal or an alarm,
 * `onCrash` writes that line, then `printStack` has a child process turn the return addresses into
 * source lines.
 */
#include "tools/drive/Crash.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace drive {
namespace {

constexpr int kFrames = 24;

// The handler may allocate nothing, so all it needs is laid out beforehand.
std::array<char, 512> stepLine;
std::size_t stepLength = 0;
std::array<char, 32> programPath;
std::uintptr_t programBase = 0;
std::array<char, 1 << 16> handlerStack;

void printStack() {
  std::array<void*, kFrames> frames{};
  std::array<std::array<char, 20>, kFrames> offsets{};
  std::array<const char*, kFrames + 4> arguments{"addr2line", "-Cfpse", programPath.data()};
  const int count = backtrace(frames.data(), kFrames);
  // The first frames are this handler's own.
  for (int i = 3; i < count; ++i) {
    // A return address points after its call, so one less falls inside the call and gives its
    // line. Frames start at 3, just as the free arguments do after the three fixed ones, and the
    // unused tail stays null to end the list.
    std::to_chars(offsets[i].begin(), offsets[i].end() - 1,
                  reinterpret_cast<std::uintptr_t>(frames[i]) - programBase - 1, 16);
    arguments[i] = offsets[i].data();
  }
  const pid_t child = count > 3 ? _Fork() : -1;
  if (child > 0) waitpid(child, nullptr, 0);
  if (child != 0) return;
  dup2(STDERR_FILENO, STDOUT_FILENO);
  execvp(arguments[0], const_cast<char* const*>(arguments.data()));
  _exit(EXIT_FAILURE);
}

void onCrash(int signal) {
  if (write(STDERR_FILENO, stepLine.data(), stepLength) >= 0) printStack();
  // SA_RESETHAND has restored the default action by now, so this second signal ends the process.
  raise(signal);
}

}  // namespace

void explainCrashes() {
  // The sanitizers tell a better story themselves.
  if (__has_feature(address_sanitizer) || __has_feature(thread_sanitizer)) return;
  Dl_info program{};
  dladdr(&programBase, &program);
  programBase = reinterpret_cast<std::uintptr_t>(program.dli_fbase);
  // The path names this process by number, since "/proc/self/exe" would mean addr2line itself once
  // the child runs it.
  fmt::format_to_n(programPath.data(), programPath.size() - 1, "/proc/{}/exe", getpid());
  // Its first call loads a library, which must not happen in the handler.
  void* frame = nullptr;
  backtrace(&frame, 1);

  const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onCrash;
  action.sa_flags = static_cast<int>(SA_ONSTACK | SA_RESETHAND);
  for (const int signal : {SIGSEGV, SIGABRT, SIGILL, SIGFPE, SIGBUS, SIGALRM}) sigaction(signal, &action, nullptr);
}

void nameStepForCrash(std::string_view step) {
  const auto written = fmt::format_to_n(stepLine.data(), stepLine.size(), "{}\n  crashed or hung in:\n", step);
  // The formatter returns the untruncated length, which may exceed the buffer.
  stepLength = std::min(written.size, stepLine.size());
}

}  // namespace drive
