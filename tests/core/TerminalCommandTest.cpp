#include "core/system/TerminalCommand.h"

#include "support/DebugMessageCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// An answer buffer with guard bytes behind it, to see that nothing is written past its end.
struct TerminalAnswerBuffer {
    static constexpr int kGuard = 64;
    std::vector<char> bytes;

    explicit TerminalAnswerBuffer(int size) : bytes(std::size_t(size + kGuard), '#') {}

    char& answer() { return bytes[0]; }
    std::string text() const { return std::string(bytes.data()); }
    bool guardIntact(int size) const
    {
        for (std::size_t i = std::size_t(size); i < bytes.size(); ++i)
            if (bytes[i] != '#')
                return false;
        return true;
    }
};

TEST(TerminalCommandTest, SplitsWordsAndQuotedWords)
{
    struct Case {
        const char* command;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"whoami", {"whoami"}},
        {"  sw_vers   -productVersion ", {"sw_vers", "-productVersion"}},
        {"cp -R \"/a b/c\" \"/d\"", {"cp", "-R", "/a b/c", "/d"}},
        {"echo x\"y z\"w", {"echo", "xy zw"}},
        {"printf \"\"", {"printf", ""}},
        {"printf \"a\\nb\"", {"printf", "a\\nb"}},
        {"echo \"say \\\"hi\\\" \\\\ ok\"", {"echo", "say \"hi\" \\ ok"}},
        {"a\tb", {"a", "b"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        EXPECT_TRUE(Tessaline::SplitTerminalCommand(c.command, words)) << c.command;
        EXPECT_EQ(words, c.words) << c.command;
    }
}

TEST(TerminalCommandTest, RefusesShellSyntax)
{
    const char* commands[] = {
        "",
        "   ",
        "ps -ax | grep qor",
        "a; rm x",
        "a && b",
        "a & b",
        "echo $HOME",
        "echo `id`",
        "a > f",
        "a < f",
        "(a)",
        "ls *.txt",
        "ls ?",
        "ls [ab]",
        "ls ~",
        "echo #c",
        "echo 'a b'",
        "echo a\\ b",
        "echo \"open",
        "echo a\nrm x",
        "echo \"$x\"",
        "echo \"a|b\"",
    };
    for (const char* command : commands) {
        std::vector<std::string> words;
        EXPECT_FALSE(Tessaline::SplitTerminalCommand(command, words)) << command;
    }
}

TEST(TerminalCommandTest, FirstLineAndAllOutputOfTwoLines)
{
    TerminalAnswerBuffer first(Tessaline::kTerminalAnswerSize);
    ASSERT_TRUE(Tessaline::GetMacTerminalCommand("printf \"one\\ntwo\\n\"", first.answer()));
    EXPECT_EQ(first.text(), "one");

    TerminalAnswerBuffer all(Tessaline::kTerminalAllAnswerSize);
    ASSERT_TRUE(
        Tessaline::GetMacTerminalCommandReturnAllString("printf \"one\\ntwo\\n\"", all.answer()));
    EXPECT_EQ(all.text(), "one\ntwo\n");

    EXPECT_EQ(Tessaline::GetMacTerminalCommandByQString("printf \"one\\ntwo\\n\""), QString("one"));
    EXPECT_EQ(Tessaline::GetMacTerminalCommandReturnAllStringByQString("echo \"a  b\" c"),
              QString("a  b c\n"));
}

TEST(TerminalCommandTest, LeadingBlankLinesAreSkipped)
{
    EXPECT_EQ(Tessaline::GetMacTerminalCommandByQString("printf \"\\n \\n\\t  first\\nsecond\""),
              QString("first"));
    EXPECT_EQ(Tessaline::GetMacTerminalCommandReturnAllStringByQString("printf \"\\n\\n x\\ny\""),
              QString("x\ny"));
}

TEST(TerminalCommandTest, FailsWithoutAnswer)
{
    const char* commands[] = {
        "printf \" \\n\\t\\n\"",                   // only white space
        "true",                                    // nothing at all
        "qorscene-no-such-program-here --version", // cannot be started
        "echo hi | cat",                           // refused, nothing runs
    };
    for (const char* command : commands) {
        TerminalAnswerBuffer buffer(Tessaline::kTerminalAnswerSize);
        EXPECT_FALSE(Tessaline::GetMacTerminalCommand(command, buffer.answer())) << command;
        EXPECT_TRUE(buffer.guardIntact(0)) << command; // untouched
        EXPECT_TRUE(Tessaline::GetMacTerminalCommandReturnAllStringByQString(command).isEmpty());
    }
    DebugMessageCapture capture;
    EXPECT_TRUE(Tessaline::GetMacTerminalCommandByQString("echo $HOME").isEmpty());
    EXPECT_TRUE(capture.messages().contains("GetMacTerminalCommand read Fail!!!"));
}

TEST(TerminalCommandTest, AnswersFitTheirBuffers)
{
    struct Case {
        const char* command;
        bool firstLine;
        int size;
    };
    const Case cases[] = {
        {"printf \"%01500d\" 0", true, Tessaline::kTerminalAnswerSize},
        {"printf \"%01024d\" 0", true, Tessaline::kTerminalAnswerSize},
        {"printf \"%012000d\" 0", false, Tessaline::kTerminalAllAnswerSize},
        {"printf \"%010240d\" 0", false, Tessaline::kTerminalAllAnswerSize},
    };
    for (const Case& c : cases) {
        TerminalAnswerBuffer buffer(c.size);
        const bool answered =
            c.firstLine
                ? Tessaline::GetMacTerminalCommand(c.command, buffer.answer())
                : Tessaline::GetMacTerminalCommandReturnAllString(c.command, buffer.answer());
        ASSERT_TRUE(answered) << c.command;
        EXPECT_EQ(buffer.text(), std::string(std::size_t(c.size - 1), '0')) << c.command;
        EXPECT_TRUE(buffer.guardIntact(c.size)) << c.command;
    }
}

TEST(TerminalCommandTest, CutNeverSplitsACharacter)
{
    // 1022 ASCII bytes then a two-byte character: only 1023 bytes fit before the zero.
    const QString answer = Tessaline::GetMacTerminalCommandByQString(
        QString::fromUtf8("printf \"%01022d\xC3\xA9\" 0"));
    EXPECT_EQ(answer, QString(1022, '0'));
}

TEST(TerminalCommandTest, EndlessOutputIsReadUpToTheBuffer)
{
    // "yes" never ends by itself: it stops when its output is closed.
    EXPECT_EQ(Tessaline::GetMacTerminalCommandByQString("yes"), QString("y"));
    const QString all = Tessaline::GetMacTerminalCommandReturnAllStringByQString("yes ab");
    EXPECT_EQ(all.size(), Tessaline::kTerminalAllAnswerSize - 1);
    EXPECT_TRUE(all.startsWith("ab\nab\n"));
}

TEST(TerminalCommandTest, QStringFormsRefuseOverlongCommands)
{
    const QString padding(Tessaline::kTerminalAnswerSize, ' ');
    EXPECT_TRUE(Tessaline::GetMacTerminalCommandByQString("echo x" + padding).isEmpty());
    EXPECT_EQ(Tessaline::GetMacTerminalCommandByQString("echo x" + padding.left(1000)),
              QString("x"));
    EXPECT_EQ(Tessaline::GetMacTerminalCommandReturnAllStringByQString("echo x" + padding),
              QString("x\n"));
    const QString longPadding(Tessaline::kTerminalAllAnswerSize, ' ');
    EXPECT_TRUE(
        Tessaline::GetMacTerminalCommandReturnAllStringByQString("echo x" + longPadding).isEmpty());
}

TEST(TerminalCommandTest, NonAsciiCommandTextIsPassedAsUtf8)
{
    EXPECT_EQ(
        Tessaline::GetMacTerminalCommandByQString(QString::fromUtf8("echo \xED\x95\x9C\xC3\xA9")),
        QString::fromUtf8("\xED\x95\x9C\xC3\xA9"));
}

TEST(TerminalCommandTest, ProgramPastTheTimeLimitIsKilled)
{
    // Were the program not killed, this call would wait for it for an hour.
    std::string output = "stale";
    EXPECT_FALSE(Tessaline::RunProgramForOutput({"sleep", "3600"}, 1024, 100, output));
    EXPECT_TRUE(output.empty());
}
