#include "mathsim/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class AtomicFileWriterTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "AtomicFileWriterTest_XXXXXX";
        ASSERT_NE(::mkdtemp(&pattern[0]), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        for (const std::string& name : Entries())
            ::unlink(Path(name).c_str());
        ::rmdir(folder.c_str());
    }

    std::string Path(const std::string& name) const { return folder + "/" + name; }

    // Every entry of the folder, hidden ones included.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        DIR* dir = ::opendir(folder.c_str());
        while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        if (dir)
            ::closedir(dir);
        return names;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const std::string& path, const std::string& bytes, mode_t mode)
    {
        std::ofstream(path, std::ios::binary) << bytes;
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }
    static mode_t Mode(const std::string& path)
    {
        struct stat info {};
        ::lstat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    std::string folder;
};

TEST_F(AtomicFileWriterTest, CommitReplacesTheWholeFileAndKeepsItsPermissions)
{
    const std::string target = Path("file.dat");
    Put(target, "a longer old content", 0640);
    AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.IsOpen());
    ASSERT_TRUE(writer.Write("new"));
    EXPECT_EQ(Read(target), "a longer old content") << "untouched until the commit";
    EXPECT_EQ(Entries().size(), 2u) << "the temporary file lies beside the target";

    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(Mode(target), 0640u);
    EXPECT_EQ(Entries(), std::set<std::string>{"file.dat"});
    EXPECT_FALSE(writer.Write("more")) << "a committed writer takes nothing more";
    EXPECT_FALSE(writer.Commit());

    const mode_t mask = ::umask(022);
    AtomicFileWriter fresh(Path("fresh.dat"));
    const bool committed = fresh.Write("x") && fresh.Commit();
    ::umask(mask);
    ASSERT_TRUE(committed);
    EXPECT_EQ(Mode(Path("fresh.dat")), 0644u) << "a new file gets the usual mode";
}

TEST_F(AtomicFileWriterTest, AWriteThatIsNotCommittedLeavesTheOldFileAndNoTemporaryFile)
{
    const std::string target = Path("file.dat");
    Put(target, "old", 0600);
    {
        AtomicFileWriter writer(target);
        ASSERT_TRUE(writer.Write("partial"));
        ASSERT_NE(writer.Stream(), nullptr);
        std::fputs(" and more through the stream", writer.Stream());
    }
    EXPECT_EQ(Read(target), "old");
    AtomicFileWriter abandoned(target);
    ASSERT_TRUE(abandoned.Write("partial"));
    abandoned.Abandon();
    EXPECT_FALSE(abandoned.Commit());
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Entries(), std::set<std::string>{"file.dat"});
}

TEST_F(AtomicFileWriterTest, AFixedModeHoldsBeforeTheFirstByte)
{
    const std::string target = Path("secret.dat");
    Put(target, "old", 0644);
    AtomicFileWriter writer(target, 0600);
    ASSERT_TRUE(writer.IsOpen());
    struct stat info {};
    ASSERT_EQ(::fstat(::fileno(writer.Stream()), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_TRUE(writer.Write("new") && writer.Commit());
    EXPECT_EQ(Mode(target), 0600u);
}

TEST_F(AtomicFileWriterTest, OnlyANewPathOrARegularFileIsATarget)
{
    Put(Path("real.dat"), "real", 0644);
    ASSERT_EQ(::symlink("real.dat", Path("link.dat").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere.dat", Path("dangling.dat").c_str()), 0);
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(Path("sub").c_str(), 0755), 0);
    const std::set<std::string> before = Entries();

    for (const char* name : {"link.dat", "dangling.dat", "fifo", "sub", "sub/", ""}) {
        AtomicFileWriter writer(Path(name));
        EXPECT_FALSE(writer.IsOpen()) << name;
        EXPECT_FALSE(writer.Write("x")) << name;
        EXPECT_FALSE(writer.Commit()) << name;
    }
    AtomicFileWriter missingFolder(Path("missing/file.dat"));
    EXPECT_FALSE(missingFolder.IsOpen());
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(Read(Path("real.dat")), "real");
    ::rmdir(Path("sub").c_str());
}

} // namespace
