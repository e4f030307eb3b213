// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/xlsx_reader.h"

#include "import/import_texts.h"
#include "import/table_bounds.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <utility>

namespace ui {

namespace {

// Turns the zipped XML parts of a workbook into sheet names and rows of cells. The constructor
// opens the archive, maps relationship ids to part names, lists the sheets through that map and
// then loads the shared strings; readSheet later streams one sheet and looks its string cells up
// in that list. A failure while opening empties the lists, so a reader with an error offers no
// sheets. readSheet changes no member and returns its own error text, so one damaged sheet leaves
// the others readable.
constexpr QLatin1StringView workbookPart("xl/workbook.xml");
constexpr QLatin1StringView workbookRelations("xl/_rels/workbook.xml.rels");

bool isElement(const QXmlStreamReader& xml, QLatin1StringView name)
{
    return xml.isStartElement() && xml.name() == name;
}

// The attribute in any namespace: workbooks name the relationships'
// namespace in two ways (transitional and strict).
QString attribute(const QXmlStreamReader& xml, QLatin1StringView name)
{
    // name() leaves out the prefix, so r:id is found as "id", and the whole name must match, so
    // sheetId is not taken for it. An absent attribute reads as an empty string.
    for (const QXmlStreamAttribute& given : xml.attributes()) {
        if (given.name() == name) {
            return given.value().toString();
        }
    }
    return {};
}

// A relationship's target as a part of the archive; relative targets are
// relative to the workbook's folder.
QString partOf(const QString& target)
{
    // The archive looks names up by exact match, so the path must be in its plain form:
    // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both give
    // "xl/worksheets/sheet1.xml". A target that climbs too far, as "../../a.xml", stays
    // "../a.xml", which ZipArchive::read refuses.
    const QString path = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    return QDir::cleanPath(path);
}

QString xmlError(const QString& partName, const QXmlStreamReader& xml)
{
    return texts::exportBadXml.arg(partName, QString::number(xml.lineNumber()));
}

QString cellTooLong(const QString& partName)
{
    return texts::exportCellTooLong.arg(partName, QString::number(largestCellCharacters));
}

// The text of a string item (<si> or <is>): its <t>, or its runs' <t>s,
// without the phonetic guides (<rPh>); nothing past largestCellCharacters.
// The reader is on the item's start.
std::optional<QString> itemText(QXmlStreamReader& xml)
{
    const QString item = xml.name().toString();
    QString text;
    int phonetic = 0;
    // readNextStartElement returns false at an end element too, so the second condition carries
    // the loop past inner ends and stops it at the item's own. A parse error is no end element:
    // the loop stops, and the caller's loop finds the error in xml.
    while (xml.readNextStartElement() || (xml.isEndElement() && xml.name() != item)) {
        if (xml.isEndElement()) {
            phonetic -= xml.name() == QLatin1StringView("rPh") ? 1 : 0;
            continue;
        }
        if (xml.name() == QLatin1StringView("rPh")) {
            ++phonetic;
        } else if (xml.name() == QLatin1StringView("t")) {
            // The text is read inside a guide as well, to move the reader past the element; it is
            // then dropped.
            const QString run = xml.readElementText();
            if (phonetic == 0) {
                text += run;
            }
            if (text.size() > largestCellCharacters) {
                return std::nullopt;
            }
        }
    }
    return text;
}

// The column (from 0) of a cell reference ("C7" → 2), or -1.
int columnOf(QStringView reference)
{
    // Letters are digits of base 26 running from 1 to 26, with no zero: "AA1" gives 1, then 1 * 26
    // + 1 = 27, so column 26. "XFD" gives 16384, the last one allowed. The check within the loop
    // keeps a long run of letters from overflowing the int.
    int column = 0;
    qsizetype letters = 0;
    while (letters < reference.size() && reference.at(letters).isUpper() &&
           reference.at(letters).unicode() < 128) {
        column = column * 26 + (reference.at(letters).unicode() - u'A' + 1);
        if (column > XlsxReader::largestColumn) {
            return -1;
        }
        ++letters;
    }
    return letters == 0 ? -1 : column - 1;
}

} // namespace

// m_error is copied from the archive, so m_archive must stay declared before it in the class.
XlsxReader::XlsxReader(QByteArray bytes) : m_archive(std::move(bytes)), m_error(m_archive.error())
{
    if (m_error.isEmpty()) {
        readSheetList();
    }
    if (!m_error.isEmpty()) {
        m_sheetNames.clear();
        m_sheetParts.clear();
        m_sharedStrings.clear();
    }
}

void XlsxReader::readSheetList()
{
    // The workbook is read only once the relations are there, so m_error keeps the reason of the
    // first failure.
    const std::optional<QByteArray> relations = m_archive.read(QString(workbookRelations), m_error);
    const std::optional<QByteArray> workbook =
        relations ? m_archive.read(QString(workbookPart), m_error) : std::nullopt;
    if (!workbook) {
        return;
    }
    QHash<QString, QString> targets;
    QString sharedStrings;
    QXmlStreamReader xml(*relations);
    while (!xml.atEnd()) {
        xml.readNext();
        if (isElement(xml, QLatin1StringView("Relationship"))) {
            const QString target = partOf(attribute(xml, QLatin1StringView("Target")));
            targets.insert(attribute(xml, QLatin1StringView("Id")), target);
            // Only the end of the type is compared, since its beginning differs between the
            // transitional and strict forms.
            if (attribute(xml, QLatin1StringView("Type"))
                    .endsWith(QLatin1StringView("/sharedStrings"))) {
                sharedStrings = target;
            }
        }
    }
    if (xml.hasError()) {
        m_error = xmlError(QString(workbookRelations), xml);
        return;
    }
    xml.clear();
    xml.addData(*workbook);
    // A part listed again is the same sheet again: it is read once.
    QSet<QString> listed;
    while (!xml.atEnd()) {
        xml.readNext();
        if (isElement(xml, QLatin1StringView("sheet"))) {
            // The id leads to the part through the relationships, which is why they are read
            // first. An id without a relationship gives an empty part name.
            const QString part = targets.value(attribute(xml, QLatin1StringView("id")));
            if (!listed.contains(part)) {
                listed.insert(part);
                // Names and parts are appended together: the index of a name in sheetNames() is
                // the index readSheet takes.
                m_sheetNames.append(attribute(xml, QLatin1StringView("name")));
                m_sheetParts.append(part);
            }
        }
    }
    if (xml.hasError()) {
        m_error = xmlError(QString(workbookPart), xml);
        return;
    }
    // A workbook may have no shared strings; the list then stays empty, and setCell refuses a cell
    // that refers to one.
    if (!sharedStrings.isEmpty()) {
        readSharedStrings(sharedStrings);
    }
}

void XlsxReader::readSharedStrings(const QString& name)
{
    const std::optional<QByteArray> bytes = m_archive.read(name, m_error);
    if (!bytes) {
        return;
    }
    QXmlStreamReader xml(*bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (isElement(xml, QLatin1StringView("si"))) {
            std::optional<QString> text = itemText(xml);
            if (!text) {
                m_error = cellTooLong(name);
                return;
            }
            // Cells refer to strings by position, so an empty item is appended too; leaving it out
            // would shift the strings after it.
            m_sharedStrings.append(std::move(*text));
        }
    }
    if (xml.hasError()) {
        m_error = xmlError(name, xml);
    }
}

bool XlsxReader::setCell(SheetCell& cell, const QString& type, const QString& value) const
{
    if (type == QLatin1StringView("s")) {
        bool read = false;
        // The value is an index from 0 into the shared strings: with 3 strings, "2" is the last
        // one, and "3", "-1" or "x" fail.
        const int index = value.toInt(&read);
        if (!read || index < 0 || index >= m_sharedStrings.size()) {
            return false;
        }
        cell.text = m_sharedStrings.at(index);
    } else if (type == QLatin1StringView("b")) {
        cell.text =
            value == QLatin1StringView("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    } else {
        cell.text = value;
        // Only an untyped cell or one of type "n" counts as a number; other types, such as a
        // formula's string, keep their value as plain text.
        cell.number = type.isEmpty() || type == QLatin1StringView("n");
    }
    return true;
}

QString XlsxReader::readSheet(int sheet, const RowReceiver& receive, const RowWidth& width) const
{
    const QString& name = m_sheetParts.at(sheet);
    QString error;
    const std::optional<QByteArray> bytes = m_archive.read(name, error);
    if (!bytes) {
        return error;
    }
    QXmlStreamReader xml(*bytes);
    int rowsGiven = 0;
    SheetRow row;
    int rowNumber = 0;
    int columns = largestColumn;
    int column = 0;
    // Where the values read go: the cell's column, or none.
    constexpr int noCell = -1;
    // Kept apart from noCell: a value in a skipped cell is passed over, while a value outside a
    // cell means a damaged sheet.
    constexpr int cellLeftOut = -2;
    int cell = noCell;
    QString type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (isElement(xml, QLatin1StringView("row"))) {
            const QString given = attribute(xml, QLatin1StringView("r"));
            // A row without a number follows the one before it. A number that cannot be read
            // becomes 0, which the next check refuses as not past rowsGiven.
            rowNumber = given.isEmpty() ? rowNumber + 1 : given.toInt();
            // Row numbers must rise, so a repeated or earlier row is damage. The upper limit also
            // bounds the blank rows handed out below.
            if (rowNumber <= rowsGiven || rowNumber > largestRow) {
                return rowNumber > largestRow ? texts::exportTooManyRows.arg(m_sheetNames.at(sheet))
                                              : texts::exportDamagedPart.arg(name);
            }
            // The rows a sheet leaves out are blank.
            while (rowsGiven + 1 < rowNumber) {
                // With 2 rows given and row 5 next, this hands out rows 3 and 4. A receiver that
                // returns false ends the reading, which is no error, so the text returned is
                // empty.
                ++rowsGiven;
                if (!receive({})) {
                    return {};
                }
            }
            row.clear();
            // Asked for after the blank rows and before the row's cells, so the receiver can
            // decide by the rows it already has.
            columns = width ? std::clamp(width(), 0, largestColumn) : largestColumn;
            // A first cell without a reference then lands in column 0.
            column = -1;
            cell = noCell;
        } else if (isElement(xml, QLatin1StringView("c"))) {
            const QString reference = attribute(xml, QLatin1StringView("r"));
            column = reference.isEmpty() ? column + 1 : columnOf(reference);
            if (column < 0 || column >= largestColumn) {
                return texts::exportDamagedPart.arg(name);
            }
            type = attribute(xml, QLatin1StringView("t"));
            cell = column < columns ? column : cellLeftOut;
            // The row only grows, and cells left out in between stay empty: a row with only "C7"
            // gets 3 cells. A skipped cell does not lengthen it.
            if (cell >= 0 && static_cast<int>(row.size()) <= column) {
                row.resize(static_cast<std::size_t>(column) + 1);
            }
        } else if (isElement(xml, QLatin1StringView("v")) ||
                   isElement(xml, QLatin1StringView("is"))) {
            if (cell == noCell) {
                return texts::exportDamagedPart.arg(name);
            }
            if (cell == cellLeftOut) {
                xml.skipCurrentElement();
                continue;
            }
            const bool inlineString = xml.name() == QLatin1StringView("is");
            const std::optional<QString> value =
                inlineString ? itemText(xml) : std::optional(xml.readElementText());
            // itemText limits inline strings itself; the size check here is for the plain values.
            if (!value || value->size() > largestCellCharacters) {
                return cellTooLong(name);
            }
            if (!setCell(row.at(static_cast<std::size_t>(cell)), type, *value)) {
                return texts::exportDamagedPart.arg(name);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1StringView("row")) {
            ++rowsGiven;
            if (!receive(std::move(row))) {
                return {};
            }
            // The row was moved from, so it is given a known empty state again.
            row = {};
            // A value after the row's end belongs to no cell of it.
            cell = noCell;
        }
    }
    // Rows before a parse error have already reached the receiver, which must drop them if a text
    // comes back.
    return xml.hasError() ? xmlError(name, xml) : QString();
}

} // namespace ui
