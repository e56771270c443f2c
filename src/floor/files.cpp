// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace slabpunch {
namespace {

std::string systemReason(int error)
{
    return std::strerror(error);
}

// The real path of an existing folder or file; none where it cannot be had.
std::optional<std::string> realPath(const std::string& path)
{
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return std::nullopt;
    std::string result(real);
    std::free(real);
    return result;
}

// The text of the symbolic link at `path`; none where it is none.
std::optional<std::string> linkText(const std::string& path)
{
    std::string text(256, '\0');
    while (true) {
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length < 0)
            return std::nullopt;
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

bool isLink(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// `path` with its folder by its real path, the last name kept as it is
// (it may name nothing yet, or a link still to follow). The whole path by
// its real path where the last name is "." or ".." (or the path ends in
// "/"), which only a real path resolves. None where the folder is missing.
std::optional<std::string> withRealFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty() || base == "." || base == "..")
        return realPath(path);
    const std::string folder = slash == std::string::npos
                                   ? std::string(".")
                                   : path.substr(0, std::max<std::size_t>(slash, 1));
    const std::optional<std::string> real = realPath(folder);
    if (!real)
        return std::nullopt;
    return (*real == "/" ? std::string() : *real) + "/" + base;
}

} // namespace

std::optional<FileId> fileIdOf(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

std::optional<FileId> fileIdOf(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

FileKind fileKindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Ordinary;
    if (S_ISDIR(mode))
        return FileKind::Directory;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    return FileKind::Other;
}

std::string notOrdinaryFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "it is a directory";
    if (S_ISFIFO(mode))
        return "it is a FIFO, not an ordinary file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not an ordinary file";
    if (S_ISSOCK(mode))
        return "it is a socket, not an ordinary file";
    return "it is not an ordinary file";
}

InputFile::InputFile(const std::string& path)
    : std::istream(nullptr), m_buffer(std::make_unique<Buffer>())
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        throw FileError(systemReason(errno));
    if (const std::string reason = notOrdinaryFile(status.st_mode); !reason.empty())
        throw FileError(reason, fileKindOf(status.st_mode));
    do
        m_descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (m_descriptor < 0 && errno == EINTR);
    if (m_descriptor < 0)
        throw FileError(systemReason(errno));
    // What was opened, which may no longer be what stat() saw.
    std::string reason;
    FileKind kind = FileKind::Ordinary;
    if (::fstat(m_descriptor, &status) != 0) {
        reason = systemReason(errno);
    } else {
        reason = notOrdinaryFile(status.st_mode);
        kind = fileKindOf(status.st_mode);
    }
    if (!reason.empty()) {
        ::close(m_descriptor);
        throw FileError(reason, kind);
    }
    // An ordinary file is read the same with or without O_NONBLOCK; it is
    // cleared all the same, so that the reads are plain ones.
    const int flags = ::fcntl(m_descriptor, F_GETFL);
    if (flags >= 0)
        ::fcntl(m_descriptor, F_SETFL, flags & ~O_NONBLOCK);
    m_id = {status.st_dev, status.st_ino};
    m_size = static_cast<std::uint64_t>(status.st_size);
    m_buffer->setDescriptor(m_descriptor);
    rdbuf(m_buffer.get());
}

InputFile::~InputFile()
{
    rdbuf(nullptr);
    ::close(m_descriptor);
}

InputFile::Buffer::int_type InputFile::Buffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    ssize_t count;
    do
        count = ::read(m_descriptor, m_block.get(), kBlockSize);
    while (count < 0 && errno == EINTR);
    // A read error ends the stream as its end does; the readers then find
    // the text cut off where it stopped.
    if (count <= 0)
        return traits_type::eof();
    setg(m_block.get(), m_block.get(), m_block.get() + count);
    return traits_type::to_int_type(*gptr());
}

std::string outputPathFault(const std::string& path, std::span<const FileId> inputs,
                            std::string_view inputsName)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return {};
    if (std::string reason = notOrdinaryFile(status.st_mode); !reason.empty())
        return reason;
    const FileId id{status.st_dev, status.st_ino};
    if (std::find(inputs.begin(), inputs.end(), id) != inputs.end())
        return "it is " + std::string(inputsName);
    return {};
}

std::optional<std::string> linkOutOfFolder(const std::string& folder, const std::string& name)
{
    const std::optional<std::string> root = realPath(folder);
    if (!root)
        return std::nullopt;
    const std::string inside = *root == "/" ? std::string("/") : *root + "/";
    std::string path = inside + name;
    if (!isLink(path))
        return std::nullopt;
    // Every link on the way, as open() would follow them; a chain longer
    // than the system follows (a loop) leads nowhere a file is written.
    for (int hop = 0; hop < 40; ++hop) {
        const std::optional<std::string> target = linkText(path);
        if (!target)
            return std::nullopt;
        const std::string linkFolder = path.substr(0, path.rfind('/') + 1);
        const std::string next = target->starts_with('/') ? *target : linkFolder + *target;
        const std::optional<std::string> landing = withRealFolder(next);
        // A target in a folder that does not exist cannot be written at all;
        // the writing says so.
        if (!landing)
            return std::nullopt;
        if (isLink(*landing)) {
            path = *landing;
            continue;
        }
        if (*landing == *root || landing->starts_with(inside))
            return std::nullopt;
        return *landing;
    }
    return std::nullopt;
}

} // namespace slabpunch
