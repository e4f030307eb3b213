// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts of the sections table: its column headers, which its copies also
// start with, and what a screen reader hears after a paste.
namespace ui::texts {

// The label of the beam a row belongs to.
inline const QString beamLabelHeader = QStringLiteral("نام تیر");
inline const QString requiredAreaHeader = QStringLiteral("سطح مقطع مورد نیاز (cm2)");
inline const QString arrangementHeader = QStringLiteral("میلگرد پیشنهادی");
inline const QString providedAreaHeader = QStringLiteral("سطح مقطع کل (cm2)");
inline const QString verdictHeader = QStringLiteral("نتیجه بررسی");
inline const QString widthHeader = QStringLiteral("عرض b (mm)");
inline const QString layersHeader = QStringLiteral("لایه‌ها");
inline const QString storyHeader = QStringLiteral("طبقه");
inline const QString positionHeader = QStringLiteral("محل");
inline const QString sectionHeader = QStringLiteral("مقطع");
inline const QString heightHeader = QStringLiteral("ارتفاع h (mm)");
inline const QString lengthHeader = QStringLiteral("طول تیر (m)");
inline const QString checkHeader = QStringLiteral("کنترل آیین‌نامه");

// A row's layers: in one, "4"; in two, "4 + 2" (%1 the first, %2 the
// second); or the arrangement fits in none.
inline const QString twoLayers = QStringLiteral("%1 + %2");
inline const QString doesNotFit = QStringLiteral("جا نمی‌شود");
// The verdict cell of a row whose width keeps it from a suggestion.
inline const QString unreadableWidth =
    QStringLiteral("عرض را به میلی‌متر وارد کنید");
inline const QString nothingFits =
    QStringLiteral("در این عرض دو میلگرد جا نمی‌شود");
// A face so wide that no bars it holds lie close enough for crack control.
inline const QString tooWideToSpace =
    QStringLiteral("در این عرض میلگردها برای کنترل ترک بیش از حد از هم دورند");
// The verdict cell of a row whose area the analysis program gave as
// overstressed ("o/s"), or of an imported row it gave no area.
inline const QString overstressed = QStringLiteral("مقطع در برنامه تحلیل بیش از ظرفیت است (o/s)");
inline const QString noAreaExported =
    QStringLiteral("برنامه تحلیل برای این محل سطح مقطعی نداده است");
// The verdict cell of a row whose exported area, converted to cm², is
// beyond what the table takes ("1E+308 mm²").
inline const QString areaBeyondTable = QStringLiteral(
    "سطح مقطع خروجی برنامه تحلیل بیرون از اندازه‌ای است که جدول می‌پذیرد");

// After a paste: %1 rows filled, %2 of them with an unreadable area; and
// what is added when widths could not be read (%1 those rows).
inline const QString pastedRows = QStringLiteral("%1 رديف پر شد، %2 رديف خوانده نشد");
inline const QString pastedWidthsUnread = QStringLiteral("، عرض %1 ردیف خوانده نشد");
// The rows counted by verdict, and those without one by the cell that keeps
// them from it, in the status bar and the report.
// The verdicts are named in their own spelling, so that a search finds both.
inline const QString countApproved = QStringLiteral("مورد تاييد: %1");
inline const QString countFailsCode = QStringLiteral("خلاف آیین‌نامه: %1");
inline const QString countUneconomical = QStringLiteral("غير اقتصادي: %1");
inline const QString countInsufficient = QStringLiteral("میلگرد کم: %1");
inline const QString countUnreadableArea = QStringLiteral("سطح مقطع خوانده نشد: %1");
inline const QString countUnreadableWidth = QStringLiteral("عرض خوانده نشد: %1");
inline const QString countAll = QStringLiteral("همه: %1");

// A verdict as the table's cell shows it; the whole verdict is its tip. An
// overstressed row ("o/s") has its own mark; any other row without a
// verdict shows the question mark.
inline const QString shortApproved = QStringLiteral("تأیید");
inline const QString shortUneconomical = QStringLiteral("غیراقتصادی");
inline const QString shortInsufficient = QStringLiteral("کم");
inline const QString shortOverstressed = QStringLiteral("بیش از ظرفیت");
inline const QString shortUnknown = QStringLiteral("؟");

// What a screen reader hears for an empty cell, and the tip of an
// arrangement set by hand in the main window.
inline const QString emptyName = QStringLiteral("بدون نام");
inline const QString emptyArea = QStringLiteral("سطح مقطع وارد نشده");
inline const QString settingsWidth = QStringLiteral("عرض تنظیمات مقطع");
inline const QString noArrangement = QStringLiteral("بدون میلگرد: سطح مقطع خوانده نشد");
inline const QString noStory = QStringLiteral("بدون طبقه");
inline const QString noPosition = QStringLiteral("بدون محل");
inline const QString noSection = QStringLiteral("بدون نام مقطع");
inline const QString unknown = QStringLiteral("نامعلوم");
// A row without a name (%1 its number), and a cell's editor: %1 the
// column, %2 the row.
inline const QString rowNumber = QStringLiteral("ردیف %1");
inline const QString cellEditorName = QStringLiteral("%1، %2");
inline const QString setByHandTip = QStringLiteral("میلگرد در پنجره اصلی تعیین شده است");
// A beam's row whose face's continuous bars were typed, or whose station's
// extras were set in the main window.
inline const QString faceContinuousByHandTip =
    QStringLiteral("میلگرد سراسری این وجه تیر دستی تعیین شده است");
inline const QString extraByHandTip =
    QStringLiteral("میلگرد تقویتی این مقطع در پنجره اصلی تعیین شده است");
// A beam whose rows give no width or height.
inline const QString beamRowsWithoutSize =
    QStringLiteral("پهنا یا ارتفاع تیر در ردیف‌هایش نیست.");

// A paste larger than a sections file may be (%1 megabytes), or of more
// rows than a table may hold (%1 rows), whether pasted or read from a text
// file; and what a copy or an export adds when a filter left only some rows:
// those of a story (%1), those that need attention.
inline const QString pasteTooLarge = QStringLiteral(
    "متن رونوشت بزرگ‌تر از آن است که جدول مقاطع باشد (%1 مگابایت)؛ چیزی چسبانده نشد");
inline const QString pasteTooManyRows = QStringLiteral(
    "متن رونوشت بیش از %1 ردیف دارد و جدول مقاطع بیش از این نمی‌پذیرد؛ چیزی چسبانده نشد");
inline const QString textTooManyRows = QStringLiteral(
    "متن بیش از %1 ردیف دارد و جدول مقاطع بیش از این نمی‌پذیرد");
inline const QString onlyRowsShown =
    QStringLiteral("، فقط ردیف‌های نیازمند بررسی");
inline const QString onlyStoryShown = QStringLiteral("، فقط طبقه «%1»");

// The steps of the table's history, as its undo and redo items name them;
// the first four are also the commands' names.
inline const QString insertSection = QStringLiteral("افزودن ردیف");
inline const QString removeSections = QStringLiteral("حذف ردیف‌ها");
inline const QString nextSuggestion = QStringLiteral("پیشنهاد بعدی");
inline const QString clearCells = QStringLiteral("پاک کردن خانه‌ها");
inline const QString mainWindowEdit = QStringLiteral("طراحی در پنجره اصلی");
// Continuous bars typed for a face of a beam.
inline const QString beamBarsEdit = QStringLiteral("میلگرد سراسری تیر");
inline const QString settingsChanged = QStringLiteral("تنظیمات مقطع");
inline const QString pasteEdit = QStringLiteral("چسباندن");
inline const QString importEdit = QStringLiteral("وارد کردن از برنامه تحلیل");
inline const QString cellEdit = QStringLiteral("ویرایش خانه");
// The recovery copy could not be written (%1 why).
inline const QString recoveryNotWritten = QStringLiteral(
    "نسخه بازیابی ردیف‌های ذخیره‌نشده نوشته نشد: %1");

// The table a beam's rows are in, as the reasons a beam needs attention name it.
inline const QString sectionsTable = QStringLiteral("مقاطع");
// A beam whose rows give it more than one size.
inline const QString beamSizesDiffer =
    QStringLiteral("ردیف‌های تیر پهنا و ارتفاع یکسانی ندارند.");

} // namespace ui::texts
