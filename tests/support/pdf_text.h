// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDebug>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A PDF read back by poppler's tools: its pages' text layer (pdftotext)
// and its page count (pdfinfo), as the reports' tests compare them.
namespace pdf {

// The program's standard output; empty, with a warning, when it fails.
inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext gives Arabic letters in their presentation forms, marks the
// direction of each run, breaks lines where cells wrap and moves colons and
// brackets around the runs, and drops the zero-width non-joiner: compare
// letters and digits only, after NFKC.
inline QString comparable(const QString& text)
{
    static const QRegularExpression dropped(QStringLiteral(
        "[\\s\\x{200c}\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}:()]"));
    return text.normalized(QString::NormalizationForm_KC).remove(dropped);
}

inline int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    return pages.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

inline QString pageText(const QString& pdf, int page)
{
    const QString number = QString::number(page);
    return comparable(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                          number, pdf, QStringLiteral("-")}));
}

// Every page's text, comparable, the first page first.
inline QStringList pagesText(const QString& pdf)
{
    QStringList pages = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(u'\f');
    // The text ends with a form feed after its last page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    for (QString& page : pages) {
        page = comparable(page);
    }
    return pages;
}

} // namespace pdf
