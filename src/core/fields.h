#pragma once

// The small window interface the handlers' sequences are written against. The
// Qt window implements it over its widgets; the batch tool over a row of texts.
// A sequence reads and writes only through it, so both run the same steps.

#include "numbers.h"

#include <span>
#include <string>
#include <string_view>

namespace slabpunch {

enum class Color { Window, MoneyGreen, Red };

enum class FieldKind {
    Edit,        // text typed by the user or written by a check
    List,        // drop-down list: its text is always one of its items
    RadioGroup,  // a selected position among item texts
    Label,       // a caption only the sequences change
};

// One control of a page: its object name in the window, the name the batch
// files and the accessibility layer use, and what it starts with.
struct FieldInfo {
    std::string_view objectName;
    std::string_view name;  // empty: not part of the batch record
    FieldKind kind;
    std::string_view startText;                 // edits and labels
    std::span<const std::string_view> items{};  // lists and radio groups
    int startIndex = -1;
};

// Builders for the pages' field tables.
constexpr FieldInfo editField(std::string_view objectName, std::string_view name,
                              std::string_view start = {})
{
    return {objectName, name, FieldKind::Edit, start};
}

constexpr FieldInfo listField(std::string_view objectName, std::string_view name,
                              std::span<const std::string_view> items, int start)
{
    return {objectName, name, FieldKind::List, {}, items, start};
}

// Field ids are the positions in a page's FieldInfo table.
using FieldId = int;

class Page : public MessageSink {
public:
    // An edit's text, a list's current text, a radio group's selected item
    // text, a label's caption.
    virtual std::string text(FieldId field) const = 0;
    // The selected position of a list or radio group; -1 when none.
    virtual int index(FieldId field) const = 0;
    // An edit's text or a label's caption.
    virtual void setText(FieldId field, std::string_view text) = 0;
    virtual void setColor(FieldId field, Color color) = 0;
    virtual void setVisible(FieldId field, bool visible) = 0;
    // Replaces the text of a list's item at a position, keeping the selection.
    virtual void setItemText(FieldId field, int position, std::string_view text) = 0;

    // Reads a field into a kept value: throws FloatError when its text is not
    // a number or too large for a double.
    double read(FieldId field, std::string_view separator) const
    {
        std::string scratch;
        return readField(peek(field, scratch), separator);
    }
    void show(FieldId field, double value, std::string_view separator)
    {
        setText(field, showNumber(value, separator));
    }

protected:
    // The field's text, for a page that can lend it without a copy; the view
    // lives until the page changes. The default copies into `scratch`.
    virtual std::string_view peek(FieldId field, std::string& scratch) const
    {
        scratch = text(field);
        return scratch;
    }
};

}  // namespace slabpunch
