// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A page of memory followed by one that cannot be read, for code that loads
// a short text sixteen bytes at a time while the load stays in the text's
// page: a text that ends at end() must be read from its own bytes only.

#include <cstddef>

#include <sys/mman.h>
#include <unistd.h>

namespace slabpunch::test {

class UnreadablePageAfter {
public:
    UnreadablePageAfter()
    {
        const long size = sysconf(_SC_PAGESIZE);
        if (size <= 0)
            return;
        m_page = static_cast<std::size_t>(size);
        void* mapped =
            mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return;
        m_base = static_cast<char*>(mapped);
        if (mprotect(m_base + m_page, m_page, PROT_NONE) != 0) {
            munmap(m_base, 2 * m_page);
            m_base = nullptr;
        }
    }
    ~UnreadablePageAfter()
    {
        if (m_base)
            munmap(m_base, 2 * m_page);
    }
    UnreadablePageAfter(const UnreadablePageAfter&) = delete;
    UnreadablePageAfter& operator=(const UnreadablePageAfter&) = delete;

    // False when the pages could not be set up.
    bool ready() const { return m_base != nullptr; }
    // The readable page, and the first byte that cannot be read.
    char* begin() const { return m_base; }
    char* end() const { return m_base + m_page; }

private:
    char* m_base = nullptr;
    std::size_t m_page = 0;
};

} // namespace slabpunch::test
