#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A PDF file read back with poppler's tools (poppler-utils), as a person's PDF reader shows it.
namespace Lumo::Testing {

// The poppler tool the functions below need that is not installed, or an empty text.
inline QString missingPopplerTool()
{
    for (const char *tool : {"pdfinfo", "pdftotext"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 (poppler-utils) is not installed").arg(QLatin1String(tool));
    }
    return QString();
}

// What a poppler tool prints about the file.
inline QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The title a PDF reader shows for the file.
inline QString pdfTitle(const QString &file)
{
    const QStringList lines = poppler(QStringLiteral("pdfinfo"), {file}).split(u'\n');
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    }
    return QString();
}

// Text with every run of white space, line and page breaks among them, as one space, and the
// ligatures a PDF draws ("ﬂ") as their letters.
inline QString words(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.normalized(QString::NormalizationForm_KC)
        .replace(space, QStringLiteral(" "))
        .trimmed();
}

// The words of a PDF's pages, without the page number at the foot of each.
inline QString printedWords(const QString &file)
{
    QStringList pages =
        poppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).split(u'\f');
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QString page = pages.at(i).trimmed();
        const QString number = QString::number(i + 1);
        if (page.endsWith(u'\n' + number))
            page.chop(number.size());
        pages[i] = page;
    }
    return words(pages.join(u' '));
}

} // namespace Lumo::Testing
