/*
 * Exercises a file writer that keeps its text apart from the destination until Commit, so that a
 * reader of the path sees either the old content or the complete new one. The fixture gives each
 * test a fresh folder and removes it afterwards; counting the folder's entries shows whether a
 * temporary file was left behind. Destroying the writer without Commit discards the text. Links
 * and devices are covered separately, since putting a new file over them would change what they
 * are.
 */
#include "output/replaced_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "output/text_output.h"

namespace kelvor::sim {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& Path) {
    std::ifstream File(Path, std::ios::binary);
    std::stringstream Text;
    Text << File.rdbuf();
    return Text.str();
}

void Write(const fs::path& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
}

class ReplacedFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string Template = (fs::temp_directory_path() / "replaced-XXXXXX").string();
        // mkdtemp replaces the X's in the string it is given, so the folder's name can be taken
        // from Template only after this call.
        ASSERT_NE(::mkdtemp(Template.data()), nullptr);
        Folder = Template;
    }
    void TearDown() override { fs::remove_all(Folder); }
    size_t Entries() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(Folder), {}));
    }
    fs::path Folder;
};

TEST_F(ReplacedFile, TheOldFileStaysWholeUntilTheNewOneIs) {
    const fs::path Path = Folder / "summary.csv";
    // The mode is set to 0640 so that the check further down can tell that the new file took over
    // the old one's permissions.
    Write(Path, "earlier\n");
    ::chmod(Path.c_str(), 0640);
    {
        TReplacedFile File(Path.string());
        File.Write("new");
        // Read between two writes, the path still shows the old content: nothing reaches it before
        // Commit.
        EXPECT_EQ(Read(Path), "earlier\n");
        File.Write(" results\n");
        File.Commit();
    }
    EXPECT_EQ(Read(Path), "new results\n");
    EXPECT_EQ(fs::status(Path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 1u) << "nothing left beside it";
}

TEST_F(ReplacedFile, WithoutCommitNothingChanges) {
    const fs::path Kept = Folder / "kept.svg";
    Write(Kept, "earlier\n");
    {
        TReplacedFile File(Kept.string());
        File.Write("half a chart");
    }
    {
        // This path had no file before, and abandoning the write must not create one, which is why
        // the folder ends with the one kept file.
        TReplacedFile File((Folder / "new.svg").string());
        File.Write("half a chart");
    }
    EXPECT_EQ(Read(Kept), "earlier\n");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(ReplacedFile, ALinkStaysALinkToTheNewFile) {
    const fs::path Target = Folder / "target.csv";
    const fs::path Link = Folder / "link.csv";
    Write(Target, "earlier\n");
    fs::create_symlink(Target, Link);
    TReplacedFile File(Link.string());
    File.Write("new\n");
    File.Commit();
    // Replacing the path as given would leave a regular file where the link was and the target
    // untouched; both are checked.
    EXPECT_TRUE(fs::is_symlink(Link));
    EXPECT_EQ(Read(Target), "new\n");
}

TEST_F(ReplacedFile, WhatCannotBeWrittenIsNamedWithItsReason) {
    const struct {
        std::string Path;
        std::string Message;
    } Cases[] = {
        {(Folder / "no" / "such.csv").string(), "No such file or directory"},
        {Folder.string(), "Is a directory"},
    };
    for (const auto& C : Cases) {
        try {
            // Both paths fail in the constructor, before any text is written.
            TReplacedFile File(C.Path);
            ADD_FAILURE() << C.Path;
        } catch (const std::runtime_error& Error) {
            EXPECT_EQ(std::string(Error.what()), "cannot write '" + C.Path + "': " + C.Message);
        }
    }
    // A device is written in place, and its failure named with the reason.
    TReplacedFile Full("/dev/full");
    try {
        // The failure may surface in Write or wait for Commit, depending on buffering, so both
        // stand inside the try.
        Full.Write(std::string(100000, 'x'));
        Full.Commit();
        ADD_FAILURE() << "/dev/full took it all";
    } catch (const TWriteError& Error) {
        EXPECT_EQ(std::string(Error.what()), "cannot write '/dev/full': No space left on device");
    }
    TReplacedFile Null("/dev/null");
    Null.Write("gone\n");
    Null.Commit();
    // Had the text been put in a new file and moved over the path, this would now be a regular
    // file.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace kelvor::sim
