// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The registry of the window's pages: one entry a page, read by everything
// that opens a page by its name (the batch tool, the floor file's page
// column, a sheet's record, the command lines' usage texts, the report). A
// new page is its own files plus one line here.
//
//     for (const PageEntry& page : pages()) ...       // in the window's order
//     const PageEntry* page = findPage("ec2");        // null for another name
//     auto row = page->makeRowPage(",", Language::English);

#include "field_meaning.h"
#include "fields.h"
#include "language.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace slabpunch {

class RowPage;

struct PageEntry {
    // The page's one identifier: the batch tool's page argument, a floor
    // file's page column, a sheet record's page ("bds", "ec2", ...).
    std::string_view id;
    // The window's button and the page's title ("BG", "EN", "EN 2023").
    std::string_view title;
    // The start of a sheet's automatic file name ("BDS-", "EC2-", ...).
    std::string_view sheetPrefix;
    // Every field of the page, in record order.
    std::span<const FieldInfo> (*fields)();
    // A row page of this page with one decimal separator, in `language`.
    std::unique_ptr<RowPage> (*makeRowPage)(std::string_view separator, Language language);
    // Whether the page's check has the variant `name` ("calculate",
    // "typed-perimeter"): the checks a record or a floor row may name.
    bool (*hasCheck)(std::string_view name);
    // Whether the page's notes tell what EN 1992-1-1 asks beyond the page's
    // check (the batch tool's --notes on the Eurocode pages).
    bool codeNotes;
    // The texts its check writes into the page as results (verdicts,
    // captions), in every language: those a record read from a file may hold.
    std::span<const Wording> checkTexts;
};

// Every page, in the window's order: "bds", "ec2", ...
std::span<const PageEntry> pages();

// The page whose id is `id`; null for any other text.
//   "ec2" -> page "EN"     "EC2" -> null
const PageEntry* findPage(std::string_view id);

// The pages' ids joined by `separator`, for usage texts and messages.
//   ("|") -> "bds|ec2|..."     (", ") -> "bds, ec2, ..."
std::string pageIds(std::string_view separator);

} // namespace slabpunch
