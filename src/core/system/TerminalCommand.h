#pragma once
// Running a program and reading what it prints. No shell takes part: the command text is
// split into a program and its arguments, the program is started directly, and text that
// a shell would read differently (pipes, redirections, variables, globs, ...) is refused.

#include <QtCore/QString>

#include <cstddef>
#include <string>
#include <vector>

namespace Tessaline {

// Sizes of the answer buffers, terminating zero included.
constexpr int kTerminalAnswerSize = 1024;
constexpr int kTerminalAllAnswerSize = 10240;
// A program still running after this time is killed and the call fails.
constexpr int kTerminalCommandTimeLimitMs = 10000;

// Runs the command and writes the first line it printed into the buffer of
// kTerminalAnswerSize bytes that begins at `answer`: leading white space skipped, no line
// feed, NUL-terminated, cut to fit the buffer. False, with the buffer untouched, when the
// command is refused, cannot be started, runs past the time limit or prints only white space.
bool GetMacTerminalCommand(const char* command, char& answer);
// As GetMacTerminalCommand with everything printed (up to the buffer of
// kTerminalAllAnswerSize bytes) instead of the first line.
bool GetMacTerminalCommandReturnAllString(const char* command, char& answer);

// The same on QStrings (the command as UTF-8); empty when the call fails or the command is
// longer than kTerminalAnswerSize - 1 (resp. kTerminalAllAnswerSize - 1) bytes.
QString GetMacTerminalCommandByQString(QString command);
QString GetMacTerminalCommandReturnAllStringByQString(QString command);

// Splits a command text into words: words are separated by blanks (space, tab); a part in
// double quotes belongs to its word whole, blanks included, and inside it \" and \\ stand
// for " and \. False for an empty command, an unclosed quote, a backslash outside quotes or
// any of the characters | ; & $ ` < > ( ) * ? [ ~ # ' and line breaks.
bool SplitTerminalCommand(const std::string& command, std::vector<std::string>& words);

// Starts words[0] (looked up in PATH when it has no slash) with the other words as its
// arguments, standard input from /dev/null, and reads at most maxBytes of its standard
// output. False when it cannot be started or has not finished within timeLimitMs (it is
// then killed).
bool RunProgramForOutput(const std::vector<std::string>& words, std::size_t maxBytes,
                         int timeLimitMs, std::string& output);

} // namespace Tessaline
