// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/xlsx_file.h"

#include "files/file_problem.h"
#include "files/file_problem_texts.h"
#include "import/zip_archive.h"
#include "report/report_texts.h"
#include "report/xlsxwriter_library.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <string>

namespace ui {

namespace {

// libxlsxwriter writes numbers with the C library's printf, which follows
// LC_NUMERIC: under a comma locale a sheet would get "4,5" and be corrupt.
class CNumbers {
public:
    CNumbers()
    {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        m_saved = current != nullptr ? current : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~CNumbers() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;
    CNumbers(CNumbers&&) = delete;
    CNumbers& operator=(CNumbers&&) = delete;

private:
    std::string m_saved;
};

// libxlsxwriter opens files by 8-bit names, which Windows does not read as
// UTF-8: the workbook is written under a plain name in a folder made current
// for the time, whatever the folder's own name.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder)
        : m_saved(QDir::currentPath()), m_entered(QDir::setCurrent(folder))
    {
    }
    ~CurrentFolder() { QDir::setCurrent(m_saved); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    CurrentFolder(CurrentFolder&&) = delete;
    CurrentFolder& operator=(CurrentFolder&&) = delete;

    [[nodiscard]] bool entered() const { return m_entered; }

private:
    QString m_saved;
    bool m_entered;
};

// The parts libxlsxwriter writes for a workbook of that many sheets. Each
// goes to a temporary file first, whose writes it does not check: on a full
// disk a part is cut short, and the archive holds it so, with a checksum to
// match.
QStringList workbookParts(int sheets)
{
    constexpr std::array<const char*, 9> parts{
        "[Content_Types].xml", "_rels/.rels",       "xl/_rels/workbook.xml.rels",
        "xl/workbook.xml",     "xl/styles.xml",     "xl/theme/theme1.xml",
        "docProps/app.xml",    "docProps/core.xml", "xl/sharedStrings.xml",
    };
    QStringList names;
    for (const char* part : parts) {
        names.append(QString::fromLatin1(part));
    }
    for (int sheet = 1; sheet <= sheets; ++sheet) {
        names.append(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet));
    }
    return names;
}

// Whether an XML part is whole: it ends with the end tag of the element it
// begins with, which a part cut short has lost. (Read to its end, the XML
// would double the workbook's time.)
bool endsWhole(const QByteArray& part)
{
    QXmlStreamReader xml(part);
    if (!xml.readNextStartElement()) {
        return false;
    }
    const QByteArray end = "</" + xml.qualifiedName().toUtf8() + '>';
    return QByteArrayView(part).trimmed().endsWith(end);
}

// Whether the workbook holds every part, each whole.
bool holdsEveryPart(const QByteArray& workbook, int sheets)
{
    const ZipArchive archive(workbook);
    if (!archive.error().isEmpty()) {
        return false;
    }
    for (const QString& name : workbookParts(sheets)) {
        QString error;
        const std::optional<QByteArray> part = archive.read(name, error);
        if (!part || !endsWhole(*part)) {
            return false;
        }
    }
    return true;
}

QString reason(const XlsxWriterLibrary& xlsx, lxw_error error)
{
    return texts::workbookNotWritten.arg(QString::fromUtf8(xlsx.errorText(error)));
}

// Why the library could not close the workbook: where a file failed it, what
// the system said (errno, as the library leaves it), else its own words.
QString closingReason(const XlsxWriterLibrary& xlsx, lxw_error error, const QString& path,
                      int systemError)
{
    constexpr std::array fileErrors{LXW_ERROR_CREATING_XLSX_FILE, LXW_ERROR_CREATING_TMPFILE,
                                    LXW_ERROR_READING_TMPFILE,    LXW_ERROR_ZIP_FILE_OPERATION,
                                    LXW_ERROR_ZIP_FILE_ADD,       LXW_ERROR_ZIP_CLOSE};
    if (systemError != 0 &&
        std::find(fileErrors.begin(), fileErrors.end(), error) != fileErrors.end()) {
        return whyNotWritten(path, qt_error_string(systemError));
    }
    return reason(xlsx, error);
}

} // namespace

ExportResult writeXlsxFile(QIODevice& device, const XlsxContent& content)
{
    const LoadedXlsxWriter loaded = xlsxWriterLibrary();
    if (loaded.functions == nullptr) {
        return {false, texts::workbookLibraryMissing.arg(loaded.error)};
    }
    const XlsxWriterLibrary& xlsx = *loaded.functions;
    const char* const name = "schedule.xlsx";
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        return {false, whyNotWritten(QDir(QDir::tempPath()).filePath(QString::fromLatin1(name)),
                                     folder.errorString())};
    }
    int sheets = 0;
    {
        const CurrentFolder inFolder(folder.path());
        if (!inFolder.entered()) {
            return {false, QDir::toNativeSeparators(folder.path())};
        }
        const CNumbers cNumbers;
        lxw_workbook_options options{};
        std::string here(".");
        options.tmpdir = here.data();
        lxw_workbook* workbook = xlsx.workbookNew(name, &options);
        if (workbook == nullptr) {
            return {false, reason(xlsx, LXW_ERROR_CREATING_XLSX_FILE)};
        }
        XlsxBook book(xlsx, workbook);
        const std::optional<lxw_error> written = content(book);
        sheets = book.sheets();
        if (!written) {
            xlsx.close(workbook);
            return {true, {}};
        }
        errno = 0;
        const lxw_error closed = xlsx.close(workbook);
        const int systemError = errno;
        if (*written != LXW_NO_ERROR) {
            return {false, reason(xlsx, *written)};
        }
        if (closed != LXW_NO_ERROR) {
            return {false, closingReason(xlsx, closed, folder.filePath(QString::fromLatin1(name)),
                                         systemError)};
        }
    }
    QFile written(folder.filePath(QString::fromLatin1(name)));
    if (!written.open(QIODevice::ReadOnly)) {
        return {false, whyNotRead(written)};
    }
    const QByteArray workbook = written.readAll();
    if (workbook.size() != written.size()) {
        return {false, whyNotRead(written)};
    }
    if (!holdsEveryPart(workbook, sheets)) {
        return {false, texts::diskFull};
    }
    if (device.write(workbook) != workbook.size()) {
        return {false, texts::writeFailed.arg(device.errorString())};
    }
    return {};
}

} // namespace ui
