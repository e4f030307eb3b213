// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Tells screen readers where the sections table's column headers are. Qt
// 6.4 places a header cell as if the table ran left to right: in the
// right-to-left table the name's header was reported at the table's left
// edge, over another column, while its cells are rightly reported at the
// right. The table's accessible interface is Qt's own, but for its column
// headers, whose places follow the header as it is drawn. Call once, before
// a table is shown.
void tellHeaderPlaces();

} // namespace ui
