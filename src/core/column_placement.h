// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a column stands in the slab (its placement), for every page. The pages' lists show
// the positions in orders of their own (page "EN": corner, edge, internal;
// page "EN 2023": internal, edge, corner); each page maps its list's index to
// a position explicitly, never by a cast.

namespace slabpunch {

enum class ColumnPlacement { Internal, Edge, Corner };

} // namespace slabpunch
