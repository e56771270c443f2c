#pragma once

// The comment segments of a JPEG file, found by walking its markers; no image
// library is needed, so the batch tool reads a sheet's record as cheaply as a
// CSV file.

#include "record.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace slabpunch {

class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The start-of-image marker: a file that begins with it is taken for a JPEG.
bool startsWithJpegMarker(std::span<const unsigned char> file);

// One COM segment: where its marker begins, the length of the whole segment
// (marker, length field and text) and its text.
struct JpegComment {
    std::size_t offset;
    std::size_t size;
    std::string_view text;
};

// The COM segments of the file's header, in file order: the segments from
// the start-of-image marker up to the first start-of-scan (libjpeg writes a
// comment given between jpeg_start_compress and the scan there). Throws
// JpegError "the file is not a JPEG image" when it does not begin with the
// start-of-image marker, "the JPEG file is cut off" when it ends inside its
// header, and "the JPEG file is damaged" where a marker was due and another
// byte stands.
std::vector<JpegComment> jpegComments(std::span<const unsigned char> file);

// The text of the record a sheet carries: the first comment that begins with
// "slabpunch record". Throws RecordError NotARecord ("the file is not a JPEG
// image", "the file holds no slabpunch record") or CutOff ("the JPEG file is
// cut off", "the JPEG file is damaged").
std::string_view sheetRecordText(std::span<const unsigned char> file);

// decodeRecord() of sheetRecordText(), as a sheet is opened: a record whose
// decimal separator is no usable one (isUsableSeparator: "1", "E", "\"")
// throws RecordError BadText "'1' is not a decimal separator: it must be
// one character, not a digit, ...".
SheetRecord readSheetRecord(std::span<const unsigned char> file);

} // namespace slabpunch
