// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The table window's beams view: its tab, its cells' tips and what it says
// of a command; numbers and bars are left-to-right runs of their own.
namespace ui::texts {

// The two views of the window, and the command that switches between them.
inline const QString rowsTab = QStringLiteral("ردیف‌ها");
inline const QString beamsTab = QStringLiteral("تیرها");
inline const QString beamsName = QStringLiteral("جدول تیرها");
inline const QString beamsView = QStringLiteral("نمای تیرها");

// A face's continuous bars the user typed: the mark beside them, and the tip.
inline const QString byHandMark = QStringLiteral(" (دستی)");
inline const QString continuousByHandTip = QStringLiteral(
    "میلگرد سراسری را کاربر تعیین کرده است؛ با پاک کردن خانه پیشنهاد برنامه برمی‌گردد");
// A zone of stirrups: %1 its length in mm.
inline const QString stirrupZoneTip = QStringLiteral("طول ناحیه: \u2066%1 mm\u2069");

// A cell told with its column's name (%1): %2 its text.
inline const QString namedValue = QStringLiteral("%1: %2");

// What a screen reader hears for an empty cell.
inline const QString noExtraBars = QStringLiteral("بدون میلگرد تقویتی");
inline const QString topMiddleCarried =
    QStringLiteral("وسط بالا را میلگرد سراسری می‌برد");
inline const QString noSideBars = QStringLiteral("بدون میلگرد جانبی");
inline const QString beamNotDetailed = QStringLiteral("جزئیات داده نشده");
inline const QString unknownValue = QStringLiteral("نامعلوم");

// What a command did in the beams view: beams copied (%1), shown (%1, or
// %1 the story and %2 its beams).
inline const QString copiedBeams = QStringLiteral("%1 تیر رونوشت شد");
inline const QString onlyBeamsShown = QStringLiteral("، فقط تیرهای نیازمند بررسی");
inline const QString attentionBeamsShown = QStringLiteral("%1 تیر نیازمند بررسی");
inline const QString allBeamsShown = QStringLiteral("همه تیرها، %1 تیر");
// The status bar's counts while the beams view is shown.
inline const QString countBeamsNeedingAttention = QStringLiteral("تیرهای نیازمند بررسی: %1");
inline const QString countBeams = QStringLiteral("همه تیرها: %1");
inline const QString storyBeamsShown = QStringLiteral("طبقه «%1»، %2 تیر");
inline const QString beamCellNotEditable = QStringLiteral(
    "این خانه حساب می‌شود؛ میلگرد سراسری بالا و پایین را می‌توان نوشت");
inline const QString rowsViewOnly =
    QStringLiteral("این فرمان در نمای ردیف‌ها کار می‌کند");

// The main window's bars for a beam's station, refused: %1 the face's
// continuous bars.
inline const QString stationBarsRefused = QStringLiteral(
    "میلگرد این ایستگاه، میلگرد سراسری وجه (\u2066%1\u2069) است با تقویتی‌هایی از یک قطر، "
    "هم‌قطر آن یا تا دو رده کوچک‌تر؛ بالای وسط تقویتی نمی‌گیرد");
// Continuous bars typed that are refused: %1 the text, %1 the diameter in
// mm (not listed, not on hand, or too small for a special frame), %1 and %2 the fewest
// and most bars.
inline const QString barsUnreadable = QStringLiteral(
    "«\u2068%1\u2069» خوانده نشد؛ میلگرد سراسری مانند \u20663 T 20\u2069 نوشته می‌شود");
inline const QString diameterNotListed =
    QStringLiteral("قطر \u2066%1 mm\u2069 در فهرست قطرها نیست");
inline const QString diameterNotOnHand =
    QStringLiteral("قطر \u2066%1 mm\u2069 در قطرهای موجود تنظیمات نیست");
inline const QString barTooSmallForHoops = QStringLiteral(
    "قطر \u2066%1 mm\u2069 برای میلگرد طولی قاب ویژه کوچک است؛ خاموت‌های ناحیه مفصلی با آن "
    "باید کمتر از \u206675 mm\u2069 از هم باشند");
inline const QString barCountOutside = QStringLiteral(
    "میلگرد سراسری دست‌کم \u2066%1\u2069 و حداکثر \u2066%2\u2069 عدد است");

} // namespace ui::texts
