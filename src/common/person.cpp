#include "person.h"

#include "names.h"

#include <QStringList>

#include <algorithm>

namespace Lumo {

QString Person::fullName() const
{
    QStringList names{firstName.trimmed(), middleName.trimmed(), lastName.trimmed()};
    names.removeAll(QString());
    return names.join(u' ');
}

QString birthDateText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1 %2, %3")
        .arg(monthNames().at(date.month() - 1))
        .arg(date.day())
        .arg(date.year());
}

QString personText(const Person &person)
{
    QString born = birthDateText(person.birthDate);
    // The zone matters most with a time; without one the list stays as short as it was.
    if (person.birthTime.isValid()) {
        born += QStringLiteral(", ") + person.birthTime.toString(QStringLiteral("HH:mm"));
        if (!person.timeZone.isEmpty())
            born += u' ' + QString::fromLatin1(person.timeZone);
    }
    return QStringLiteral("%1 (%2)").arg(person.fullName(), born);
}

bool isNameCharacter(QChar c)
{
    // An accent may come as a mark of its own after its letter, as some keyboards and pasted
    // text give it. The apostrophe is the typewriter's or the typographer's (O’Neil).
    return c.isLetter() || c.isMark() || c == u' ' || c == u'-' || c == u'\'' || c == u'\u2019';
}

std::optional<QString> nameAsEntered(const QString &text)
{
    if (!std::all_of(text.cbegin(), text.cend(), isNameCharacter))
        return std::nullopt;
    return text.toUpper();
}

} // namespace Lumo
