#include "core/system/TerminalCommand.h"

#include <QtCore/QByteArray>
#include <QtCore/QDebug>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Characters that give a shell command text a meaning beyond "program and arguments".
constexpr char kShellCharacters[] = "|;&$`<>()*?[~#'\n\r";
constexpr char kBlanks[] = " \t";
constexpr char kWhiteSpace[] = " \t\n\v\f\r";
constexpr std::size_t kReadChunk = 4096;
constexpr auto kChildPollInterval = std::chrono::milliseconds(5);

bool IsShellCharacter(char c)
{
    return c != '\0' && std::strchr(kShellCharacters, c) != nullptr;
}

bool IsBlank(char c)
{
    return c != '\0' && std::strchr(kBlanks, c) != nullptr;
}

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

// Reads until end of output, maxBytes or the deadline; false on the deadline.
bool ReadUntilDeadline(int fd, std::size_t maxBytes, Clock::time_point deadline,
                       std::string& output)
{
    char chunk[kReadChunk];
    while (output.size() < maxBytes) {
        const int left = MillisecondsLeft(deadline);
        if (left == 0)
            return false;
        pollfd readable = {fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, left);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return false;
        if (ready < 0)
            return true;
        const ssize_t count = ::read(fd, chunk, std::min(kReadChunk, maxBytes - output.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return true;
        output.append(chunk, std::size_t(count));
    }
    return true;
}

// Waits for the child to end; false when it still runs at the deadline.
bool WaitUntilDeadline(pid_t pid, Clock::time_point deadline)
{
    for (;;) {
        const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD))
            return true;
        if (done < 0 && errno != EINTR)
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kChildPollInterval);
    }
}

void KillAndReap(pid_t pid)
{
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Standard input from /dev/null, standard output into the pipe; the child gets the default
// SIGPIPE action, so that it ends when the reader has stopped reading.
bool SpawnWithOutputPipe(const std::vector<std::string>& words, int writeEnd, pid_t& pid)
{
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const int result = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0;
}

// The length of `text` without an incomplete UTF-8 sequence at its end.
std::size_t CompleteUtf8Length(const std::string& text)
{
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const unsigned char c = static_cast<unsigned char>(text[size - back]);
        if ((c & 0xC0) == 0x80)
            continue; // continuation byte: look further back for the lead byte
        const std::size_t needed = c < 0x80             ? 1
                                   : (c & 0xE0) == 0xC0 ? 2
                                   : (c & 0xF0) == 0xE0 ? 3
                                                        : 4;
        return needed > back ? size - back : size;
    }
    return size;
}

// The reading rules: leading white space skipped, nothing left is a failure; the first-line
// form keeps the text before the first line feed. The answer is cut to fit `bufferSize`
// with its terminating zero, and a cut never splits a UTF-8 character.
bool AnswerFromOutput(const std::string& output, bool outputCut, bool firstLineOnly,
                      std::size_t bufferSize, std::string& answer)
{
    const std::size_t start = output.find_first_not_of(kWhiteSpace);
    if (start == std::string::npos)
        return false;
    answer = output.substr(start);
    bool cut = outputCut;
    if (firstLineOnly) {
        const std::size_t lineFeed = answer.find('\n');
        if (lineFeed != std::string::npos) {
            answer.resize(lineFeed);
            cut = false;
        }
    }
    if (answer.size() > bufferSize - 1) {
        answer.resize(bufferSize - 1);
        cut = true;
    }
    if (cut)
        answer.resize(CompleteUtf8Length(answer));
    return !answer.empty();
}

bool RunTerminalCommand(const char* command, bool firstLineOnly, std::size_t bufferSize,
                        char* buffer, const char* failureText)
{
    std::vector<std::string> words;
    std::string output;
    if (!command || !Tessaline::SplitTerminalCommand(command, words) ||
        !Tessaline::RunProgramForOutput(words, bufferSize, Tessaline::kTerminalCommandTimeLimitMs,
                                        output)) {
        qDebug("%s", failureText);
        return false;
    }
    std::string answer;
    if (!AnswerFromOutput(output, output.size() == bufferSize, firstLineOnly, bufferSize, answer))
        return false;
    std::memcpy(buffer, answer.data(), answer.size());
    buffer[answer.size()] = '\0';
    return true;
}

QString RunTerminalCommandOnQString(const QString& command, bool firstLineOnly,
                                    std::size_t bufferSize, const char* failureText)
{
    const QByteArray text = command.toUtf8();
    if (std::size_t(text.size()) > bufferSize - 1)
        return QString();
    std::vector<char> buffer(bufferSize, '\0');
    if (!RunTerminalCommand(text.constData(), firstLineOnly, bufferSize, buffer.data(),
                            failureText))
        return QString();
    return QString::fromUtf8(buffer.data());
}

constexpr char kFirstLineFailure[] = "GetMacTerminalCommand read Fail!!!";
constexpr char kAllOutputFailure[] = "GetMacTerminalCommandReturnAllString read Fail!!!";

} // namespace

namespace Tessaline {

bool GetMacTerminalCommand(const char* command, char& answer)
{
    return RunTerminalCommand(command, true, kTerminalAnswerSize, &answer, kFirstLineFailure);
}

bool GetMacTerminalCommandReturnAllString(const char* command, char& answer)
{
    return RunTerminalCommand(command, false, kTerminalAllAnswerSize, &answer, kAllOutputFailure);
}

QString GetMacTerminalCommandByQString(QString command)
{
    return RunTerminalCommandOnQString(command, true, kTerminalAnswerSize, kFirstLineFailure);
}

QString GetMacTerminalCommandReturnAllStringByQString(QString command)
{
    return RunTerminalCommandOnQString(command, false, kTerminalAllAnswerSize, kAllOutputFailure);
}

bool SplitTerminalCommand(const std::string& command, std::vector<std::string>& words)
{
    words.clear();
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (IsShellCharacter(c))
            return false;
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < command.size() &&
                       (command[i + 1] == '"' || command[i + 1] == '\\')) {
                word += command[++i];
            } else {
                word += c;
            }
            continue;
        }
        if (IsBlank(c)) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        if (c == '\\')
            return false;
        inWord = true;
        if (c == '"')
            quoted = true;
        else
            word += c;
    }
    if (quoted)
        return false;
    if (inWord)
        words.push_back(word);
    return !words.empty();
}

bool RunProgramForOutput(const std::vector<std::string>& words, std::size_t maxBytes,
                         int timeLimitMs, std::string& output)
{
    output.clear();
    if (words.empty() || words[0].empty())
        return false;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    pid_t pid = 0;
    const bool started = SpawnWithOutputPipe(words, pipeEnds[1], pid);
    ::close(pipeEnds[1]);
    if (!started) {
        ::close(pipeEnds[0]);
        return false;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeLimitMs);
    bool inTime = ReadUntilDeadline(pipeEnds[0], maxBytes, deadline, output);
    ::close(pipeEnds[0]);
    inTime = inTime && WaitUntilDeadline(pid, deadline);
    if (!inTime) {
        KillAndReap(pid);
        output.clear();
        return false;
    }
    return true;
}

} // namespace Tessaline
