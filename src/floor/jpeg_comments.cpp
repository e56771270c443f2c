#include "jpeg_comments.h"

#include "utf8.h"
#include "visible.h"

#include <string>

namespace slabpunch {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kComment = 0xFE;
constexpr unsigned char kTem = 0x01;

bool standalone(unsigned char marker)
{
    // TEM and the restart markers carry no length field.
    return marker == kTem || (marker >= 0xD0 && marker <= 0xD7);
}

} // namespace

bool startsWithJpegMarker(std::span<const unsigned char> file)
{
    return file.size() >= 2 && file[0] == kMarker && file[1] == kStartOfImage;
}

std::vector<JpegComment> jpegComments(std::span<const unsigned char> file)
{
    if (!startsWithJpegMarker(file))
        throw JpegError("the file is not a JPEG image");
    std::vector<JpegComment> comments;
    std::size_t at = 2;
    while (true) {
        if (at >= file.size())
            throw JpegError("the JPEG file is cut off");
        if (file[at] != kMarker)
            throw JpegError("the JPEG file is damaged");
        const std::size_t start = at;
        // Any number of fill bytes may stand before the marker code.
        while (at < file.size() && file[at] == kMarker)
            ++at;
        if (at == file.size())
            throw JpegError("the JPEG file is cut off");
        const unsigned char marker = file[at++];
        if (marker == kStartOfScan || marker == kEndOfImage)
            return comments;
        if (marker == 0 || marker == kStartOfImage)
            throw JpegError("the JPEG file is damaged");
        if (standalone(marker))
            continue;
        if (file.size() - at < 2)
            throw JpegError("the JPEG file is cut off");
        const std::size_t length = std::size_t{file[at]} << 8 | file[at + 1];
        if (length < 2)
            throw JpegError("the JPEG file is damaged");
        if (file.size() - at < length)
            throw JpegError("the JPEG file is cut off");
        if (marker == kComment)
            comments.push_back(
                {start, at + length - start,
                 std::string_view(reinterpret_cast<const char*>(file.data() + at + 2),
                                  length - 2)});
        at += length;
    }
}

std::string_view sheetRecordText(std::span<const unsigned char> file)
{
    std::vector<JpegComment> comments;
    try {
        comments = jpegComments(file);
    } catch (const JpegError& error) {
        throw RecordError(startsWithJpegMarker(file) ? RecordFault::CutOff
                                                     : RecordFault::NotARecord,
                          error.what());
    }
    for (const JpegComment& comment : comments)
        if (comment.text.starts_with(kRecordTitle))
            return comment.text;
    throw RecordError(RecordFault::NotARecord, "the file holds no slabpunch record");
}

SheetRecord readSheetRecord(std::span<const unsigned char> file)
{
    SheetRecord record = decodeRecord(sheetRecordText(file));
    // The texts are read and converted by the recorded separator: one that a
    // number or the CSV text around it would take for part of itself cannot
    // be one, as the command lines refuse it.
    if (!isUsableSeparator(record.separator))
        throw RecordError(RecordFault::BadText, "'" + visibleText(record.separator) +
                                                    "' is not a decimal separator: it must be " +
                                                    std::string(kSeparatorRule));
    return record;
}

} // namespace slabpunch
