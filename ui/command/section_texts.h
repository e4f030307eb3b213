// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts of the sections table: its column headers, which its copies also
// start with, and what a screen reader hears after a paste.
namespace ui::texts {

inline const QString sectionNameHeader = QStringLiteral("نام مقطع");
inline const QString requiredAreaHeader = QStringLiteral("سطح مقطع مورد نياز (cm2)");
inline const QString arrangementHeader = QStringLiteral("ميلگرد پيشنهادي");
inline const QString providedAreaHeader = QStringLiteral("سطح مقطع کل (cm2)");
inline const QString verdictHeader = QStringLiteral("نتيجه بررسي");

// After a paste: %1 rows filled, %2 of them unreadable.
inline const QString pastedRows = QStringLiteral("%1 رديف پر شد، %2 رديف خوانده نشد");

} // namespace ui::texts
