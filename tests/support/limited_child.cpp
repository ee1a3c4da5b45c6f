/*
 * Forks a child that sends its stdout and stderr into a pipe, caps its address space with
 * RLIMIT_AS unless this is a sanitizer build, runs a body and exits with the body's code. The
 * parent reads the pipe until end of file or a deadline, kills the child with SIGKILL once the
 * deadline passes, reaps it and records its exit code or signal together with everything it wrote.
 * run_limited_child and run_limited_program both go through run_child: the first writes the body's
 * report after the body returns, and the second replaces the child with execv.
 */
#include "tests/support/limited_child.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <exception>
#include <cstdio>
#include <cstring>

namespace kit_test {
namespace {

// Retries partial writes. It stops without notice on an error or a zero-byte write, so output can
// be cut short.
void write_all(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

// In the child: output to the pipe, then the limit.
void enter_child(int pipe_out, uint64_t address_limit) {
  ::dup2(pipe_out, STDOUT_FILENO);
  ::dup2(pipe_out, STDERR_FILENO);
  // Sanitizer builds get no limit at all, because their shadow-memory reservation would exceed it
  // at start.
  if (!kSanitizerBuild) {
    rlimit limit{address_limit, address_limit};
    // The hard limit is set equal to the soft one, so the child cannot raise it again. A failure
    // exits with 125, which the parent sees as the exit code.
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
      write_all(pipe_out, "setrlimit failed\n");
      ::_exit(125);
    }
  }
}

// The address space this process holds now, in bytes (what the child starts with).
uint64_t address_space_in_use() {
  // The first field of statm is the total program size in pages, multiplied below by the page
  // size. It stays 0 when the file cannot be read.
  unsigned long pages = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

ChildOutcome run_child(const std::function<int(int pipe_out)>& child, uint64_t address_limit,
                       unsigned hang_seconds) {
  ChildOutcome outcome;
  outcome.limited = !kSanitizerBuild;
  // Measured in the parent before the fork; the forked child starts with the same mappings.
  outcome.start_bytes = address_space_in_use();
  int fds[2];
  if (::pipe(fds) != 0) {
    outcome.output = "pipe failed";
    return outcome;
  }
  // Without this flush, stdio data still buffered in the parent would be copied into the child and
  // written a second time when the child flushes.
  std::fflush(nullptr);  // nothing buffered in the parent is written twice
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    outcome.output = "fork failed";
    return outcome;
  }
  if (pid == 0) {
    // The child never returns into the test program, whatever the body does.
    ::close(fds[0]);
    enter_child(fds[1], address_limit);
    // The code stays 124 when the body throws. _exit ends the child without running the test
    // program's exit handlers in the copy.
    int code = 124;
    try {
      code = child(fds[1]);
    } catch (const std::exception& e) {
      write_all(fds[1], std::string("\nexception: ") + e.what() + "\n");
    } catch (...) {
      write_all(fds[1], "\nexception\n");
    }
    ::_exit(code);
  }
  ::close(fds[1]);

  // The deadline is fixed once, and each poll waits at most the time that is left, so output that
  // keeps arriving cannot stretch the limit.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(hang_seconds);
  bool killed = false;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      killed = true;
      break;
    }
    pollfd p{fds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    // A poll timeout returns 0; the loop goes round again and the deadline check then kills the
    // child.
    if (ready <= 0) continue;
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // read returns 0 once every copy of the write end is closed, normally because the child has
    // ended.
    if (n <= 0) break;
    outcome.output.append(buffer, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  // Retried on EINTR. After a SIGKILL this reaps the killed child, which then reports WIFSIGNALED
  // with SIGKILL.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    outcome.exited = true;
    outcome.code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  }
  // The note is appended after whatever output arrived before the kill.
  if (killed) outcome.output += "\n[killed: still running after " + std::to_string(hang_seconds) + " s]";
  return outcome;
}

}  // namespace

std::string ChildOutcome::describe() const {
  // For example: "exit 0 (address space limited; 12 MiB in use at the start)" followed by the
  // output on the next line.
  std::string text = exited ? "exit " + std::to_string(code) : "signal " + std::to_string(signal);
  text += limited ? " (address space limited; " + std::to_string(start_bytes >> 20) + " MiB in use at the start)"
                  : " (no address-space limit: sanitizer build)";
  return text + "\n" + output;
}

ChildOutcome run_limited_child(const std::function<int(std::string& report)>& body, uint64_t address_limit,
                               unsigned hang_seconds) {
  // Capturing body by reference holds, because run_child finishes before this call returns and the
  // child works on its own copy of memory.
  return run_child(
      [&body](int pipe_out) {
        std::string report;
        const int code = body(report);
        // Flushing first puts the body's buffered stdio output in the pipe ahead of the report.
        std::fflush(nullptr);
        write_all(pipe_out, report);
        return code;
      },
      address_limit, hang_seconds);
}

ChildOutcome run_limited_program(const std::vector<std::string>& argv, uint64_t address_limit,
                                 unsigned hang_seconds) {
  return run_child(
      [&argv](int pipe_out) {
        std::vector<char*> args;
        // execv takes char* const*; the const_cast only adapts the type to that signature.
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        // execv returns only on failure, and errno then says why. Exit code 126 marks a program
        // that could not be started.
        write_all(pipe_out, std::string("cannot run ") + argv[0] + ": " + std::strerror(errno) + "\n");
        return 126;
      },
      address_limit, hang_seconds);
}

}  // namespace kit_test
