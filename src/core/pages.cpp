// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages.h"

#include "bds.h"
#include "check_texts.h"
#include "ec2.h"
#include "en2023_page.h"
#include "en2023_texts.h"
#include "page_texts_of.h"
#include "row_page_of.h"

#include <type_traits>

namespace slabpunch {
namespace {

// The row page of the description that `Description()` returns.
template <auto Description>
std::unique_ptr<RowPage> makeRowPageOf(std::string_view separator, Language language)
{
    using D = std::remove_cvref_t<decltype(Description())>;
    return std::make_unique<RowPageOf<typename D::Field, typename D::KeptValues>>(
        Description(), separator, language);
}

template <auto Description> bool hasCheckOf(std::string_view name)
{
    return Description().check(name) != nullptr;
}

// clang-format off
const PageEntry kPages[] = {
    {"bds",    "BG",      "BDS-",    bdsFields,    makeRowPageOf<bdsPage>,
     hasCheckOf<bdsPage>,    false, kCheckTexts.wordings()},
    {"ec2",    "EN",      "EC2-",    ec2Fields,    makeRowPageOf<ec2Page>,
     hasCheckOf<ec2Page>,    true,  kCheckTexts.wordings()},
    {"en2023", "EN 2023", "EN2023-", en2023Fields, makeRowPageOf<en2023Page>,
     hasCheckOf<en2023Page>, true,  kEn2023Verdicts},
};
// clang-format on

} // namespace

// Every page's texts and row page, made here once for all.
template class PageTexts<BdsField>;
template class PageTexts<Ec2Field>;
template class PageTexts<En2023Field>;
template class RowPageOf<BdsField, BdsValues>;
template class RowPageOf<Ec2Field, Ec2Values>;
template class RowPageOf<En2023Field, En2023Values>;

std::span<const PageEntry> pages()
{
    return kPages;
}

const PageEntry* findPage(std::string_view id)
{
    for (const PageEntry& page : kPages)
        if (page.id == id)
            return &page;
    return nullptr;
}

std::string pageIds(std::string_view separator)
{
    std::string ids;
    for (const PageEntry& page : kPages) {
        if (!ids.empty())
            ids += separator;
        ids += page.id;
    }
    return ids;
}

} // namespace slabpunch
