// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target for the JPEG comment reader: the batch tool and the window open
// a sheet's JPEG from anywhere and walk its markers to find the record. The
// input is the whole file. For any bytes:
//   - jpegComments either throws JpegError with one of its three messages or
//     gives the comment segments in file order, each lying inside the file
//     and after the one before: a 0xFF where it begins, the comment marker
//     and a length field that counts the text and itself right before the
//     text, the text ending the segment;
//   - a file without the start-of-image marker is "not a JPEG image";
//   - sheetRecordText either throws RecordError or gives the first of those
//     comments that begins with the record's title;
//   - readSheetRecord either throws RecordError or gives a record of a page
//     with a field table, a text or none for each of its fields.
// The seed corpus: an 8 x 8 grey picture written by libjpeg with a record as
// its comment (and one with a comment before it), the same file cut short at
// several places and with a marker damaged, fill bytes and markers without a
// length field before the comment, and a file of another kind.

#include "jpeg_comments.h"
#include "record.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace {

void require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_jpeg_comments: property failed: %s\n", property);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const unsigned char> file(data, size);

    std::vector<slabpunch::JpegComment> comments;
    try {
        comments = slabpunch::jpegComments(file);
    } catch (const slabpunch::JpegError& error) {
        const std::string_view what = error.what();
        require(what == "the file is not a JPEG image" || what == "the JPEG file is cut off" ||
                    what == "the JPEG file is damaged",
                "jpegComments fails with one of its messages");
        require(slabpunch::startsWithJpegMarker(file) || what == "the file is not a JPEG image",
                "a file without the start-of-image marker is no JPEG image");
    }
    require(slabpunch::startsWithJpegMarker(file) || comments.empty(),
            "no comments without the start-of-image marker");

    std::size_t end = 2; // past the start-of-image marker
    for (const slabpunch::JpegComment& comment : comments) {
        require(comment.offset >= end && comment.size <= size - comment.offset,
                "a comment lies in the file after the one before");
        require(comment.text.size() + 4 <= comment.size, "a comment holds its marker and length");
        const std::size_t textAt = comment.offset + comment.size - comment.text.size();
        require(comment.text.data() == reinterpret_cast<const char*>(data) + textAt,
                "a comment's text ends its segment");
        require(data[comment.offset] == 0xFF && data[textAt - 3] == 0xFE,
                "a comment begins with a marker, the comment marker before its length");
        require((std::size_t{data[textAt - 2]} << 8 | data[textAt - 1]) == comment.text.size() + 2,
                "a comment's length field counts its text and itself");
        end = comment.offset + comment.size;
    }

    std::string_view record;
    try {
        record = slabpunch::sheetRecordText(file);
    } catch (const slabpunch::RecordError&) {
        for (const slabpunch::JpegComment& comment : comments)
            require(!comment.text.starts_with(slabpunch::kRecordTitle),
                    "a record comment is found");
        return 0;
    }
    const slabpunch::JpegComment* first = nullptr;
    for (const slabpunch::JpegComment& comment : comments)
        if (!first && comment.text.starts_with(slabpunch::kRecordTitle))
            first = &comment;
    require(first && record.data() == first->text.data() && record.size() == first->text.size(),
            "the record is the first comment that begins with its title");

    try {
        const slabpunch::SheetRecord sheet = slabpunch::readSheetRecord(file);
        require(sheet.texts.size() == slabpunch::pageFieldsNamed(sheet.page).size() &&
                    !sheet.texts.empty(),
                "a record read names a page with fields, a text or none for each");
    } catch (const slabpunch::RecordError&) {
    }
    return 0;
}
