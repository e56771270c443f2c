// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a page held as a row of texts copies a text into its block: one
// 16-byte move for a short text (memory_page.h). Included only by source
// files, those that write a row's texts for every row (the row page, the
// checks' sequences, the page itself), so that the copy is inlined there
// while no header brings the vector instructions' header to its readers.

#include "memory_page.h"
#include "page_texts.h"

namespace slabpunch {

template <class Id> typename PageTexts<Id>::Span PageTexts<Id>::store(std::string_view text)
{
    if (text.size() > m_row.capacity - m_row.size) [[unlikely]]
        return storeGrowing(text);
    copyShort(m_row.bytes.get() + m_row.size, text.data(), text.size());
    const Span span{static_cast<std::uint32_t>(m_row.size),
                    static_cast<std::uint32_t>(text.size())};
    m_row.size += text.size();
    return span;
}

} // namespace slabpunch
