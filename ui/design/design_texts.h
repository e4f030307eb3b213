// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts the design command writes; every blank is part of what the user sees.
namespace ui::texts {

inline const QString areaPrefix = QStringLiteral("    As =");
inline const QString areaUnit = QStringLiteral("  cm2");
inline const QString areaCaption = QStringLiteral("                       سطح مقطع کل ");

inline const QString summaryEdge = QStringLiteral(" ");
inline const QString summaryGap12 = QStringLiteral("             ");
inline const QString summaryGap23 = QStringLiteral("           ");

inline const QString uneconomical = QStringLiteral(" ميلگرد انتخابي غير اقتصادي است");
inline const QString approved = QStringLiteral(" ميلگرد انتخابي مورد تاييد است ");
inline const QString chooseLarger =
    QStringLiteral(" لطفا قطر و يا تعداد يکي از ميلگردها را بزرگتر انتخاب کنيد ");
inline const QString enterNumber =
    QStringLiteral(" لطفا سطح مقطع آرماتور را به صورت عدد وارد کنيد ");

} // namespace ui::texts
