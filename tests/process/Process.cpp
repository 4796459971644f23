/*
 * Starts a program as a child process, talks to it over a socket and collects its errors in a
 * memory file. The constructor launches it, Write and ReadLine exchange text, and Wait yields the
 * result, which the destructor fetches if nobody has. Playtest adds a question and answer in JSON
 * on top.
 */
#include "process/Process.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 240s;

int Checked(int result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

Process::Command Joined(Process::Command first, const Process::Command& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

// The condition is called again and again, so it must bear repeating. Time is checked only between
// calls, so a slow one can overrun the limit.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms))
        if (condition())
            return true;
    return false;
}

std::string BuiltProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(Command command) : m_Errors(Checked(memfd_create("errors", MFD_CLOEXEC))) {
    // Because env replaces itself with the program, m_Id and the signals sent to it still reach
    // the program.
    command = Joined({"/usr/bin/env"}, command);
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    // execv finds the end of the list by this null. The pointers lead into command, which must not
    // change from here on.
    arguments.push_back(nullptr);

    int ends[2];
    Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends));
    m_Talk = ends[0];
    m_Id = Checked(fork());
    if (m_Id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::signal(SIGHUP, SIG_DFL);
        // An ignored signal stays ignored across execv, so writing past LimitFileSize fails with
        // an error instead of killing the program.
        std::signal(SIGXFSZ, SIG_IGN);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(m_Errors, STDERR_FILENO);
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, ReadLine would never see the end of the output.
    close(ends[1]);
}

Process::~Process() {
    if (!m_Result) {
        Signal(SIGTERM);
        Wait();
    }
    close(m_Talk);
    close(m_Errors);
}

void Process::Write(std::string_view text) const {
    // If the child is gone this throws, where a plain write would raise SIGPIPE and could end the
    // tests.
    Checked(send(m_Talk, text.data(), text.size(), MSG_NOSIGNAL));
}

void Process::CloseInput() const {
    shutdown(m_Talk, SHUT_WR);
}

std::optional<std::string> Process::ReadLine() {
    while (m_Unread.find('\n') == m_Unread.npos) {
        char block[1 << 12];
        const ssize_t count = read(m_Talk, block, sizeof block);
        if (count <= 0)
            return std::nullopt;
        m_Unread.append(block, count);
    }
    std::string line = m_Unread.substr(0, m_Unread.find('\n'));
    m_Unread.erase(0, line.size() + 1);
    return line;
}

std::string Process::GetErrors() const {
    std::string errors(1 << 16, '\0');
    // The child shares this file's offset. Reading with pread leaves it alone, so later errors are
    // still appended.
    errors.resize(Checked(pread(m_Errors, errors.data(), errors.size(), 0)));
    return errors;
}

void Process::Signal(int signal) const {
    kill(m_Id, signal);
}

void Process::LimitFileSize(std::size_t bytes) const {
    const rlimit limit{bytes, bytes};
    Checked(prlimit(m_Id, RLIMIT_FSIZE, &limit, nullptr));
}

int Process::Wait() {
    // A child can be reaped only once, so the result is kept. Exit code 1 gives 1, and death by
    // signal 9 gives -9.
    if (int status = 0; !m_Result) {
        if (!Eventually([&] { return waitpid(m_Id, &status, WNOHANG) == m_Id; })) {
            Signal(SIGKILL);
            waitpid(m_Id, &status, 0);
        }
        m_Result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *m_Result;
}

Playtest::Playtest(const std::string& dataFolder, const Command& options)
    : Process(Joined({BuiltProgram("velmora-playtest"), "--data", dataFolder}, options)) {}

Json Playtest::Ask(const std::string& command) {
    Write(command + '\n');
    const std::optional<std::string> answer = ReadLine();
    if (!answer)
        throw JsonError("No answer to " + command + ": " + GetErrors());
    return Json::Parse(*answer);
}

std::string Playtest::GetRecord() {
    const Json answer = Ask("record");
    const Json* record = answer.Find("json");
    return record ? *record->AsString() : "";
}

} // namespace velmora
