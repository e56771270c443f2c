// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The files both programs name on their command lines, in the window's
// dialogs and under a floor's automatic names, judged before anything is read
// or written:
//   - an input is read only when it is an ordinary file: a FIFO without a
//     writer would hold open() for ever, a device such as /dev/zero never
//     ends, a directory holds no text;
//   - an output (a report, a sheet) is a new file that takes the place of
//     what has its name, so it may take the place only of an ordinary file
//     that is none of the run's inputs, or of nothing: renamed over a device
//     it would destroy the device, over an input the user's data.
// POSIX calls; no Qt.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

namespace slabpunch {

// A file by its device and inode: the same file under any of its names, a
// symbolic or hard link included.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// The file a path names, its links followed; none where it names nothing.
std::optional<FileId> fileIdOf(const std::string& path);
// The file an open descriptor reads; none where it is not open.
std::optional<FileId> fileIdOf(int descriptor);

// What a file of `mode` (stat's st_mode) is when it is not an ordinary file,
// as a message says it after the file's name: "it is a directory", "it is a
// FIFO, not an ordinary file", "it is a device, not an ordinary file", "it is
// a socket, not an ordinary file"; empty for an ordinary file.
std::string notOrdinaryFile(mode_t mode);

// What a file is, for the messages that say why it is not read.
enum class FileKind { Ordinary, Directory, Fifo, Device, Socket, Other };
FileKind fileKindOf(mode_t mode);

// The reason a file cannot be read: the system's ("No such file or
// directory", "Permission denied"; kind() Ordinary) or notOrdinaryFile's
// (kind() what the file is).
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& reason, FileKind kind = FileKind::Ordinary)
        : std::runtime_error(reason), m_kind(kind)
    {
    }
    FileKind kind() const { return m_kind; }

private:
    FileKind m_kind;
};

// An input file open for reading, as a stream. The path is judged by stat()
// first, so a FIFO, a device or a directory is refused before open() could
// wait on it or read it; it is then opened with O_NONBLOCK, should it have
// become a FIFO in between, and judged again by fstat() on what was opened.
// The stream reads through a buffer of its own, a block at a time.
class InputFile : public std::istream {
public:
    // Throws FileError with the reason.
    explicit InputFile(const std::string& path);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    FileId id() const { return m_id; }
    // The file's size when it was opened.
    std::uint64_t size() const { return m_size; }

    static constexpr std::size_t kBlockSize = 64 * 1024;

private:
    class Buffer : public std::streambuf {
    public:
        void setDescriptor(int descriptor) { m_descriptor = descriptor; }

    protected:
        int_type underflow() override;

    private:
        int m_descriptor = -1;
        std::unique_ptr<char[]> m_block = std::make_unique<char[]>(kBlockSize);
    };

    int m_descriptor = -1;
    FileId m_id;
    std::uint64_t m_size = 0;
    std::unique_ptr<Buffer> m_buffer;
};

// Why a new file may not take the place of what `path` names: notOrdinary-
// File's reason for a directory, a device, a FIFO or a socket, "it is " and
// `inputsName` for the same file as one of `inputs` ("it is one of the
// inputs"). Empty where the path names an ordinary file that is none of them,
// or nothing (the writing itself then says why it fails, should the folder
// be missing). A link is followed: it was the user's to name.
std::string outputPathFault(const std::string& path, std::span<const FileId> inputs,
                            std::string_view inputsName = "one of the inputs");

// Where a file written under the automatic name `name` in `folder` would
// land when that name is a symbolic link leading out of the folder: its
// target, every link on the way followed; none when the name is no link or
// leads to a place inside the folder (the folder itself taken by its real
// path: the user named it).
std::optional<std::string> linkOutOfFolder(const std::string& folder, const std::string& name);

} // namespace slabpunch
