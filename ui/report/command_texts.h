// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the command line says when it cannot do what it was asked; its
// --help stays English, for scripts.
namespace ui::texts {

// The export command: %1 the file named, %2 why.
inline const QString unknownOutput = QStringLiteral(
    "«%1»: نوع خروجی شناخته نیست؛ نام آن را با .pdf، .xlsx، .tsv یا .morvalen تمام کنید");
inline const QString inputNotRead = QStringLiteral("پرونده «%1» خوانده نشد: %2");
inline const QString inputNotText =
    QStringLiteral("«%1» نه جدول مقاطع است، نه خروجی برنامه تحلیل و نه متن UTF-8");
inline const QString inputRefused = QStringLiteral("«%1»: %2");
inline const QString outputNotWritten = QStringLiteral("پرونده «%1» نوشته نشد: %2");
// The tables of an export's beams: %1 the file named, %2 the table.
inline const QString beamTableNeedsTsv =
    QStringLiteral("«%1»: %2 تنها متن جداشده با تب است؛ نام آن را با .tsv تمام کنید");
inline const QString scheduleNeedsKnownFormat = QStringLiteral(
    "«%1»: %2 متن جداشده با تب، کارپوشه یا گزارش PDF است؛ نام آن را با .tsv، .xlsx یا .pdf تمام کنید");
inline const QString beamTableNeedsExport = QStringLiteral(
    "«%1»: %2 از خروجی برنامه تحلیل ساخته می‌شود، نه از جدول مقاطع یا متن");
// A sections file whose table holds no imported beams.
inline const QString beamTableNeedsBeams = QStringLiteral(
    "«%1»: %2 از تیرهای خروجی برنامه تحلیل ساخته می‌شود و این جدول مقاطع تیری ندارد");
inline const QString scheduleTable = QStringLiteral("جدول تیرها (--schedule)");
inline const QString takeoffTable = QStringLiteral("متره میلگرد (--takeoff)");
// A story the export lacks: %1 the file, %2 the story named, %3 the
// export's stories, each quoted, parted by the separator.
inline const QString storyNotFound = QStringLiteral(
    "«%1»: طبقه «%2» در خروجی برنامه تحلیل نیست؛ طبقه‌های آن: %3");
inline const QString quotedStory = QStringLiteral("«%1»");
inline const QString storySeparator = QStringLiteral("، ");

// The options.
inline const QString exportNeedsFiles = QStringLiteral(
    "--export یک خروجی و یک ورودی می‌خواهد: morvalen --export OUT FILE");
inline const QString widthNotWhole = QStringLiteral(
    "--width عرض را به میلی‌متر و عدد درست می‌خواهد، مانند --width 300");
inline const QString widthWithoutExport =
    QStringLiteral("--width همراه --export به کار می‌رود");
inline const QString storyWithoutExport =
    QStringLiteral("--story همراه --export به کار می‌رود");
// %1 the option, %2 and %3 the least and most it takes.
inline const QString strengthNotWhole = QStringLiteral(
    "%1 مقاومت را به مگاپاسکال و عدد درست از %2 تا %3 می‌خواهد، مانند %1 %3");
inline const QString framingNotKnown = QStringLiteral(
    "--framing یکی از special، intermediate یا ordinary را می‌خواهد");
inline const QString scheduleWithTakeoff = QStringLiteral(
    "--schedule و --takeoff با هم به کار نمی‌روند؛ یکی را بخواهید");
// %1 the option.
inline const QString optionWithoutExport =
    QStringLiteral("%1 همراه --export به کار می‌رود");
inline const QString unknownOption = QStringLiteral(
    "گزینه «%1» شناخته نیست؛ morvalen --help گزینه‌ها را نشان می‌دهد");
inline const QString optionsNotRead = QStringLiteral(
    "گزینه‌ها خوانده نشد؛ morvalen --help گزینه‌ها را نشان می‌دهد");

// A beams' schedule is a report, a workbook or text, never a sections file.
inline const QString scheduleNotSectionFile =
    QStringLiteral("جدول تیرها پرونده مقاطع نیست؛ آن را PDF، کارپوشه یا متن بنویسید");

} // namespace ui::texts
