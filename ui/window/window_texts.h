// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Captions of the window's labels and button; every blank is part of the caption.
namespace ui::texts {

inline const QString requiredAreaCaption =
    QStringLiteral(" سطح مقطع آرماتور  را وارد کنيد (cm2 )   ");
inline const QString designCaption = QStringLiteral("  طراحي تعداد و قطر  ميلگرد ");
inline const QString chooseRebarCaption =
    QStringLiteral("لطفا قطر و تعداد ميلگردها را انتخاب کنيد");
// The suggestion's menu item, and the button's tip naming its key (%1).
inline const QString suggestName = QStringLiteral("پیشنهاد آرماتور");
inline const QString suggestTip = QStringLiteral("پیشنهاد آرماتور: %1");
// The strip at the window's foot names the keys of the suggestion (%1), the
// sections table (%2) and the import (%3), each a left-to-right run; the
// mark before them keeps the line right to left.
inline const QString keysLine = QStringLiteral(
    "\u200F\u2066%1\u2069 پیشنهاد آرماتور،  \u2066%2\u2069 جدول مقاطع،  \u2066%3\u2069 وارد کردن از برنامه تحلیل");

// The sections table: its menu item in the main window and the button's tip
// naming its key (%1), its window and its commands.
inline const QString sectionsName = QStringLiteral("جدول مقاطع");
inline const QString sectionsTip = QStringLiteral("جدول مقاطع: %1");
inline const QString sectionsTitle = QStringLiteral("جدول مقاطع - Morvalen");
inline const QString pasteSections = QStringLiteral("چسباندن مقاطع");
inline const QString copySections = QStringLiteral("رونوشت ردیف‌ها");
inline const QString showInWindow = QStringLiteral("نمایش در پنجره اصلی");
inline const QString cutSections = QStringLiteral("برش");
inline const QString selectAll = QStringLiteral("انتخاب همه");
inline const QString attentionOnly =
    QStringLiteral("فقط ردیف‌های نیازمند بررسی");
// The main window's title while it shows a row of the table (%1 the row).
inline const QString linkedTitle = QStringLiteral("%1 - Morvalen");

// The suggestion rules: the menu item in both windows, the dialog, its
// fields, and why it refuses values (%1 the largest diameter in mm, a
// left-to-right run as in the table).
inline const QString settingsName = QStringLiteral("تنظیمات مقطع…");
inline const QString settingsTitle = QStringLiteral("تنظیمات مقطع");
inline const QString settingsCover = QStringLiteral("پوشش بتن تا خاموت c (mm)");
inline const QString settingsStirrup = QStringLiteral("قطر خاموت (mm)");
inline const QString settingsAggregate =
    QStringLiteral("بزرگ‌ترین اندازه سنگدانه (mm)");
inline const QString settingsLayers = QStringLiteral("بیشترین تعداد لایه‌ها");
inline const QString settingsConcrete = QStringLiteral("مقاومت فشاری بتن f'c (MPa)");
inline const QString settingsSteel = QStringLiteral("تنش تسلیم میلگرد fy (MPa)");
inline const QString settingsDiameters = QStringLiteral("قطرهای موجود");
inline const QString settingsBuildable =
    QStringLiteral("فقط چیدمان‌های قابل اجرا");
inline const QString settingsNoDiameters = QStringLiteral("هیچ قطری انتخاب نشده است.");
inline const QString settingsNoRoom = QStringLiteral(
    "دو میلگرد \u2066T %1\u2069 در این عرض کنار هم جا نمی‌شوند.");
inline const QString settingsTooWide =
    QStringLiteral("در این عرض میلگردها برای کنترل ترک بیش از حد از هم دورند.");

// The sections table's file, its history and its messages; new texts use the
// Persian letters yeh and keheh.
inline const QString fileMenu = QStringLiteral("پرونده");
inline const QString editMenu = QStringLiteral("ویرایش");
inline const QString newFile = QStringLiteral("جدول تازه");
inline const QString openFile = QStringLiteral("باز کردن…");
inline const QString saveFile = QStringLiteral("ذخیره");
inline const QString saveFileAs = QStringLiteral("ذخیره با نام…");
inline const QString quitProgram = QStringLiteral("خروج");
inline const QString undoPrefix = QStringLiteral("واگرد");
inline const QString redoPrefix = QStringLiteral("ازنو");
inline const QString fileFilter = QStringLiteral("جدول مقاطع (*.morvalen)");
inline const QString fileSuffix = QStringLiteral("morvalen");
inline const QString unsavedQuestion = QStringLiteral(
    "ردیف‌های جدول مقاطع ذخیره نشده‌اند. پیش از ادامه ذخیره شوند؟");
// A recovery copy that cannot be read: %1 where it is kept, %2 why.
inline const QString recoveryUnreadable = QStringLiteral(
    "ردیف‌های ذخیره‌نشده‌ای که برنامه پیش از بسته شدن نگه داشت خوانده نشد و در «%1» می‌ماند: %2");
inline const QString recoveryQuestion = QStringLiteral(
    "برنامه پیش از ذخیره جدول مقاطع بسته شد. %1 ردیف ذخیره‌نشده بازیابی شود؟");
inline const QString headerLine = QStringLiteral("، سطر اول عنوان بود");
inline const QString copiedRows = QStringLiteral("%1 ردیف رونوشت شد");
inline const QString clearedCells = QStringLiteral("%1 خانه پاک شد");
inline const QString rowAdded = QStringLiteral("ردیف %1 افزوده شد");
inline const QString rowsRemoved = QStringLiteral("%1 ردیف حذف شد");
inline const QString editCancelled = QStringLiteral("ویرایش لغو شد");
inline const QString cellNotEditable = QStringLiteral(
    "این خانه حساب می‌شود؛ نام، سطح مقطع، عرض و ارتفاع را می‌توان نوشت");
inline const QString attentionShown = QStringLiteral("%1 ردیف نیازمند بررسی");
inline const QString allShown = QStringLiteral("همه ردیف‌ها، %1 ردیف");
inline const QString sortedUp = QStringLiteral("به ترتیب «%1»، صعودی");
inline const QString sortedDown = QStringLiteral("به ترتیب «%1»، نزولی");
inline const QString tableOrder = QStringLiteral("به ترتیب خود جدول");
inline const QString countsSeparator = QStringLiteral("، ");
inline const QString savedFile = QStringLiteral("«%1» ذخیره شد");
inline const QString openedFile = QStringLiteral("«%1» باز شد، %2 ردیف");
inline const QString pasteColumnsTitle = QStringLiteral("ستون‌های چسباندن");
inline const QString pasteColumnsQuestion =
    QStringLiteral("کدام ستون نام تیر است، کدام سطح مقطع مورد نیاز، کدام عرض و کدام ارتفاع مقطع؟");
inline const QString pasteColumnsPreview = QStringLiteral("نخستین سطرهای چسبانده");
inline const QString pasteColumn = QStringLiteral("ستون %1");
inline const QString pasteNoNames = QStringLiteral("بدون نام");
inline const QString pasteNameColumn = QStringLiteral("نام تیر:");
inline const QString pasteAreaColumn = QStringLiteral("سطح مقطع مورد نیاز:");
inline const QString pasteWidthColumn = QStringLiteral("عرض مقطع:");
inline const QString pasteHeightColumn = QStringLiteral("ارتفاع مقطع:");
inline const QString pasteNoHeights = QStringLiteral("بدون ارتفاع");

// The import of an analysis program's beam design export: its command, its
// file dialog, its preview (%1 the file's name) and what it did.
inline const QString importCommand = QStringLiteral("وارد کردن از برنامه تحلیل…");
inline const QString importFilter =
    QStringLiteral("خروجی طراحی تیرهای برنامه تحلیل (*.xlsx *.txt *.tsv *.csv)");
inline const QString importTitle = QStringLiteral("وارد کردن «%1»");
inline const QString importTable = QStringLiteral("جدول:");
inline const QString importCode = QStringLiteral("آیین‌نامه طراحی:");
inline const QString importNoCode = QStringLiteral("نام برده نشده");
inline const QString importUnits = QStringLiteral("واحد سطح مقطع:");
inline const QString importUnitsRead =
    QStringLiteral("%1، به cm2 برگردانده می‌شود");
inline const QString importStories = QStringLiteral("طبقه‌ها:");
// The buttons that check every story of the preview, or none.
inline const QString allStoriesChosen = QStringLiteral("همه");
inline const QString noStoriesChosen = QStringLiteral("هیچ‌کدام");
// What a screen reader says of the stories' list and of those buttons.
inline const QString importStoriesDescription = QStringLiteral(
    "طبقه‌های علامت‌خورده وارد می‌شوند؛ دوبار کلیک روی یک طبقه فقط همان را وارد می‌کند");
inline const QString allStoriesName = QStringLiteral("انتخاب همه طبقه‌ها");
inline const QString allStoriesDescription = QStringLiteral(
    "همه طبقه‌های فهرست برای وارد کردن علامت می‌خورند");
inline const QString noStoriesName =
    QStringLiteral("انتخاب هیچ‌کدام از طبقه‌ها");
inline const QString noStoriesDescription =
    QStringLiteral("علامت همه طبقه‌های فهرست برداشته می‌شود");
// A story (%1) and its beams (%2).
inline const QString importStory = QStringLiteral("%1، %2 تیر");
// What cannot be read: %1 area cells without a number, %1 section names
// without a size; or all was read.
inline const QString importUnreadableAreas = QStringLiteral(
    "سطح مقطع %1 ردیف خوانده نمی‌شود (o/s یا خالی) و بی‌نتیجه می‌ماند.");
inline const QString importSectionsWithoutSize = QStringLiteral(
    "اندازه %1 مقطع از نامش خوانده نمی‌شود و عرض تنظیمات مقطع را می‌گیرد.");
inline const QString importAllRead = QStringLiteral(
    "همه سطح مقطع‌ها و اندازه مقطع‌ها خوانده می‌شود.");
inline const QString importButton = QStringLiteral("وارد کردن");
// %1 rows from the file %2.
inline const QString importedRows = QStringLiteral("%1 ردیف از «%2» وارد شد");
// The export holds beams the table has rows of (%1): its rows replace
// those, or are added beside them.
inline const QString importAgainQuestion = QStringLiteral(
    "جدول %1 ردیف از همین تیرها (همان طبقه و همان برچسب) را دارد. ردیف‌های تازه جای آن‌ها را "
    "بگیرند یا کنارشان افزوده شوند؟\nدر جایگزینی، چیدمانی که دستی تعیین شده برای ردیفی که سطح "
    "مقطعش تغییر نکرده می‌ماند.");
inline const QString replaceRows = QStringLiteral("جایگزین کردن");
inline const QString addRows = QStringLiteral("افزودن");
inline const QString cancelImport = QStringLiteral("انصراف");
// A replace: %1 rows from the file %2, %3 of them with a new required area;
// then, when there are any, rows that keep their arrangement set by hand,
// faces that keep their continuous bars typed, new rows and rows removed.
inline const QString replacedRows =
    QStringLiteral("%1 ردیف از «%2» جایگزین شد، سطح مقطع %3 ردیف تغییر کرد");
inline const QString keptByHand = QStringLiteral("، چیدمان دستی %1 ردیف ماند");
inline const QString keptContinuous = QStringLiteral("، میلگرد سراسری دستی %1 وجه ماند");
inline const QString rowsAddedToo = QStringLiteral("، %1 ردیف تازه افزوده شد");
inline const QString rowsRemovedToo = QStringLiteral("، %1 ردیف حذف شد");
// The story filter: its menu, its item for every story, and what it shows
// (%1 the story, %2 its rows).
inline const QString storyMenu = QStringLiteral("طبقه");
inline const QString allStories = QStringLiteral("همه طبقه‌ها");
inline const QString storyShown = QStringLiteral("طبقه «%1»، %2 ردیف");

// Names a screen reader gives the controls; %1 is the group number.
inline const QString diameterListName = QStringLiteral("قطر میلگرد، گروه %1");
inline const QString countListName = QStringLiteral("تعداد میلگرد، گروه %1");
inline const QString requiredAreaName = QStringLiteral("سطح مقطع آرماتور مورد نیاز (cm2)");
inline const QString designName = QStringLiteral("طراحی تعداد و قطر میلگرد");
inline const QString summaryName = QStringLiteral("خلاصه میلگردهای انتخابی");
inline const QString totalAreaName = QStringLiteral("سطح مقطع کل");
inline const QString warningName = QStringLiteral("هشدار");
inline const QString verdictName = QStringLiteral("نتیجه بررسی");

} // namespace ui::texts
