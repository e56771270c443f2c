// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files both programs name: inputs read only when they are ordinary
// files, outputs that may take the place only of an ordinary file that is no
// input, and automatic names that never lead out of their folder.

#include "files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace slabpunch;
namespace fs = std::filesystem;

namespace {

class Files : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("slabpunch-files-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }
    std::string write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    std::string fifo(const std::string& name) const
    {
        EXPECT_EQ(::mkfifo(path(name).c_str(), 0600), 0);
        return path(name);
    }

    fs::path m_folder;
};

// An ordinary file reads whole, a block at a time; anything else is refused
// before it is opened, so a FIFO without a writer holds nothing up.
TEST_F(Files, InputsAreOrdinaryFiles)
{
    std::string text;
    for (int i = 0; i < 20'000; ++i)
        text += "line " + std::to_string(i) + "\n"; // several blocks
    const std::string file = write("floor.csv", text);
    InputFile input(file);
    EXPECT_EQ(input.size(), text.size());
    EXPECT_EQ(input.id(), fileIdOf(file));
    const std::string read{std::istreambuf_iterator<char>(input), {}};
    EXPECT_EQ(read, text);

    fs::create_directory(path("x.jpg"));
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {fifo("fifo.jpg"), "it is a FIFO, not an ordinary file"},
        {path("x.jpg"), "it is a directory"},
        {"/dev/zero", "it is a device, not an ordinary file"},
        {path("missing.csv"), "No such file or directory"},
        {path("missing/floor.csv"), "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            InputFile refused(c.path);
            ADD_FAILURE() << "opened";
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(), c.reason);
        }
    }
}

// An output replaces an ordinary file that is none of the inputs, or
// nothing; a link is followed to what it names.
TEST_F(Files, OutputsReplaceOnlyOrdinaryFilesThatAreNoInput)
{
    const std::string input = write("floor.csv", "F\n100\n");
    const std::string other = write("old.pdf", "%PDF-");
    fs::create_directory(path("dir"));
    fs::create_symlink(input, path("link.pdf"));
    fs::create_hard_link(input, path("hard.csv"));
    const std::vector<FileId> inputs{*fileIdOf(input)};
    struct Case {
        std::string path;
        std::string fault;
    };
    const Case cases[] = {
        {other, ""},
        {path("new.pdf"), ""},
        {path("missing/new.pdf"), ""},
        {fifo("fifo.pdf"), "it is a FIFO, not an ordinary file"},
        {path("dir"), "it is a directory"},
        {"/dev/null", "it is a device, not an ordinary file"},
        {input, "it is one of the inputs"},
        {path("link.pdf"), "it is one of the inputs"},
        {path("hard.csv"), "it is one of the inputs"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outputPathFault(c.path, inputs), c.fault) << c.path;
    EXPECT_EQ(outputPathFault(input, inputs, "the floor file"), "it is the floor file");
}

// An automatic name in a folder: a link that leads out of it, at once or by
// way of other links, dangling or not, is found with where it leads; one
// that stays inside, and a plain name, are not.
TEST_F(Files, LinksOutOfTheFolder)
{
    fs::create_directories(path("sheets/sub"));
    fs::create_directories(path("outside"));
    write("outside/precious.txt", "precious");
    write("sheets/inner.jpg", "jpeg");
    const std::string folder = path("sheets");
    const std::string outside = fs::canonical(path("outside")).string();
    fs::create_symlink("../outside/precious.txt", path("sheets/out.jpg"));
    fs::create_symlink(outside + "/new.jpg", path("sheets/dangling.jpg"));
    fs::create_symlink("out.jpg", path("sheets/chain.jpg"));
    fs::create_symlink("..", path("sheets/parent.jpg"));
    fs::create_symlink("inner.jpg", path("sheets/in.jpg"));
    fs::create_symlink("sub/new.jpg", path("sheets/down.jpg"));
    fs::create_symlink("sub/../inner.jpg", path("sheets/around.jpg"));
    fs::create_symlink("missing/x.jpg", path("sheets/nowhere.jpg"));
    fs::create_symlink("loop.jpg", path("sheets/loop.jpg"));
    struct Case {
        std::string name;
        std::optional<std::string> landing;
    };
    const Case cases[] = {
        {"out.jpg", outside + "/precious.txt"},
        {"dangling.jpg", outside + "/new.jpg"},
        {"chain.jpg", outside + "/precious.txt"},
        {"parent.jpg", fs::canonical(m_folder).string()},
        {"in.jpg", std::nullopt},
        {"down.jpg", std::nullopt},
        {"around.jpg", std::nullopt},
        {"inner.jpg", std::nullopt},
        {"new.jpg", std::nullopt},
        // A link into a missing folder leads nowhere a file could be written.
        {"nowhere.jpg", std::nullopt},
        {"loop.jpg", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linkOutOfFolder(folder, c.name), c.landing) << c.name;
    // The folder itself by a link: the user named it, so it is followed.
    fs::create_symlink(folder, path("folder-link"));
    EXPECT_EQ(linkOutOfFolder(path("folder-link"), "in.jpg"), std::nullopt);
    EXPECT_EQ(linkOutOfFolder(path("folder-link"), "out.jpg"), outside + "/precious.txt");
}

} // namespace
