// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the user reads when a sections file cannot be opened or saved, and
// what a file not yet saved is called.
namespace ui::texts {

// The name of a table not yet saved.
inline const QString untitled = QStringLiteral("بی‌نام");

inline const QString fileNotOpened = QStringLiteral("پرونده «%1» باز نشد: %2");
inline const QString fileNotSaved = QStringLiteral("پرونده «%1» ذخیره نشد: %2");
inline const QString fileTooLarge = QStringLiteral(
    "پرونده بزرگ‌تر از آن است که جدول مقاطع باشد (%1 مگابایت).");
inline const QString fileEmpty = QStringLiteral("پرونده خالی است.");
// %1 where the text stops reading as a sections file, in characters.
inline const QString fileNotJson =
    QStringLiteral("پرونده جدول مقاطع نیست یا آسیب دیده است (نویسه %1).");
inline const QString fileOtherKind = QStringLiteral("پرونده جدول مقاطع نیست.");
inline const QString fileNewer = QStringLiteral(
    "پرونده با نسخه تازه‌تری از برنامه ذخیره شده است (نسخه %1)؛ برای باز کردن آن برنامه را به‌روز کنید.");
inline const QString fileBadRules =
    QStringLiteral("قواعد پیشنهاد و کنترل پرونده («rules») ندارد یا درست نیست.");
inline const QString fileBadRow = QStringLiteral("ردیف %1 پرونده درست نیست: %2.");
inline const QString fileBadField = QStringLiteral("«%1» ندارد یا درست نیست");
inline const QString fileBadDiameter = QStringLiteral("قطر %1 در فهرست قطرها نیست");
inline const QString fileBadCount = QStringLiteral("تعداد %1 در فهرست تعدادها نیست");

} // namespace ui::texts
