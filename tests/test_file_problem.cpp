// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be read or written, in Persian: from what the system
// said of it, and else from the file and its folder as they are.
#include "files/file_problem.h"
#include "files/file_problem_texts.h"
#include "support/read_only_file.h"

#include <QDir>
#include <QFile>
#include <QOperatingSystemVersion>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

class FileProblemTest : public QObject {
    Q_OBJECT

private slots:
    void namesWhatTheSystemSaid_data();
    void namesWhatTheSystemSaid();
    void looksAtTheFile_data();
    void looksAtTheFile();
    void namesAFullDiskOnWindows_data();
    void namesAFullDiskOnWindows();
    void namesAReadOnlyFile_data();
    void namesAReadOnlyFile();
};

void FileProblemTest::namesWhatTheSystemSaid_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written");

    QTest::newRow("not found") << ENOENT << ui::texts::fileNotFound << ui::texts::folderNotFound;
    QTest::newRow("a file on the path")
        << ENOTDIR << ui::texts::fileNotFound << ui::texts::folderNotFound;
    QTest::newRow("a folder in the way")
        << EISDIR << ui::texts::folderInTheWay << ui::texts::folderInTheWay;
    QTest::newRow("no permission")
        << EACCES << ui::texts::noReadPermission << ui::texts::noWritePermission;
    QTest::newRow("not permitted")
        << EPERM << ui::texts::noReadPermission << ui::texts::noWritePermission;
    QTest::newRow("read-only") << EROFS << ui::texts::readOnlyDisk << ui::texts::readOnlyDisk;
    QTest::newRow("disk full") << ENOSPC << ui::texts::diskFull << ui::texts::diskFull;
    // Grown past what the disk or the process allows: full, to the user.
    QTest::newRow("file too large")
        << EFBIG << ui::texts::readFailed.arg(qt_error_string(EFBIG)) << ui::texts::diskFull;
    // Nothing else is named: the system's words follow a dash.
    QTest::newRow("other") << EIO << ui::texts::readFailed.arg(qt_error_string(EIO))
                           << ui::texts::writeFailed.arg(qt_error_string(EIO));
}

// On Linux Qt gives the C library's text for the error; the file itself,
// here an ordinary one, is not asked.
void FileProblemTest::namesWhatTheSystemSaid()
{
    QFETCH(int, code);
    QFETCH(QString, read);
    QFETCH(QString, written);
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows) {
        QSKIP("Windows names its errors in texts of its own");
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(ui::whyNotRead(path, qt_error_string(code)), read);
    QCOMPARE(ui::whyNotWritten(path, qt_error_string(code)), written);
}

void FileProblemTest::looksAtTheFile_data()
{
    QTest::addColumn<QString>("name"); // in a folder holding "folder/" and "file"
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written");

    QTest::newRow("missing file") << u"missing.pdf"_qs << ui::texts::fileNotFound
                                  << ui::texts::writeFailed.arg(u"said"_qs);
    QTest::newRow("missing folder")
        << u"missing/out.pdf"_qs << ui::texts::fileNotFound << ui::texts::folderNotFound;
    QTest::newRow("a file as the folder")
        << u"file/out.pdf"_qs << ui::texts::fileNotFound << ui::texts::folderNotFound;
    QTest::newRow("a folder in the way")
        << u"folder"_qs << ui::texts::folderInTheWay << ui::texts::folderInTheWay;
    QTest::newRow("a readable file") << u"file"_qs << ui::texts::readFailed.arg(u"said"_qs)
                                     << ui::texts::writeFailed.arg(u"said"_qs);
}

// Where the system's words name no cause (Windows gives its own), the file
// and its folder tell it.
void FileProblemTest::looksAtTheFile()
{
    QFETCH(QString, name);
    QFETCH(QString, read);
    QFETCH(QString, written);
    const QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QFile file(folder.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString path = folder.filePath(name);
    QCOMPARE(ui::whyNotRead(path, u"said"_qs), read);
    QCOMPARE(ui::whyNotWritten(path, u"said"_qs), written);
}

void FileProblemTest::namesAFullDiskOnWindows_data()
{
    QTest::addColumn<int>("code");
#ifdef Q_OS_WIN
    QTest::newRow("disk full") << int{ERROR_DISK_FULL};
    QTest::newRow("handle's disk full") << int{ERROR_HANDLE_DISK_FULL};
#endif
}

// Windows names a full disk in its own words, in its own language, and
// nothing in the file or its folder tells it: its codes are named.
void FileProblemTest::namesAFullDiskOnWindows()
{
    if (QOperatingSystemVersion::currentType() != QOperatingSystemVersion::Windows) {
        QSKIP("Windows' own texts");
    }
    QFETCH(int, code);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    QCOMPARE(ui::whyNotWritten(path, qt_error_string(code)), ui::texts::diskFull);
}

void FileProblemTest::namesAReadOnlyFile_data()
{
    QTest::addColumn<QString>("said"); // empty: what QSaveFile says of it

    QTest::newRow("refused by the save file") << QString();
    if (QOperatingSystemVersion::currentType() != QOperatingSystemVersion::Windows) {
        QTest::newRow("permission denied") << qt_error_string(EACCES);
    }
    QTest::newRow("anything else") << u"said"_qs;
}

// A read-only file in a folder that can be written is named itself, not
// its folder. Root writes any file: there the file is made immutable, and
// the test is skipped where it cannot be.
void FileProblemTest::namesAReadOnlyFile()
{
    QFETCH(QString, said);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("floor.morvalen"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const ReadOnlyFile readOnly(path);
    if (!readOnly.readOnly()) {
        QSKIP("no file is read-only to this user here (root without chattr +i)");
    }
    if (said.isEmpty()) {
        QSaveFile save(path);
        QVERIFY(!save.open(QIODevice::WriteOnly));
        QCOMPARE(ui::whyNotWritten(save), ui::texts::fileNotWritable);
        return;
    }
    QCOMPARE(ui::whyNotWritten(path, said), ui::texts::fileNotWritable);
}

QTEST_GUILESS_MAIN(FileProblemTest)
#include "test_file_problem.moc"
