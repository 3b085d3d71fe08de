#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

namespace Lumo {

// Numerology value of a letter: 1..9 for the capitals "A".."Z" (A=1 ... I=9, J=1 ... R=9,
// S=1 ... Z=8), a capital with an accent or other mark counting as its base letter (É as E);
// 0 for every other character, lower-case letters included.
int letterValue(QChar c);

// The name as numerology counts it, in the Latin capitals "A".."Z": a letter with an accent as its
// base letter (É as E), a letter without one by its usual spelling in Latin letters (Ł as L, Ø as
// O, ß as SS, Æ as AE, Þ as TH). Spaces, hyphens and apostrophes stay where they are and count for
// nothing; a letter that cannot be counted (Cyrillic, Greek, Chinese...) is left out.
QString countedName(const QString &name);

// The letters of the name that cannot be counted, each once, in the order they first come.
QString uncountableLetters(const QString &name);

// The message for a name with letters that cannot be counted: "These letters cannot be counted:
// И, В, А. Please Enter the name in Latin letters."
QString uncountableLettersMessage(const QString &letters);

// The line a numerology reading shows under its heading where counting changed the name (an
// accent dropped, ß counted as SS): "Counted as: JOSE MULLER". Empty where it did not.
QString countedAsLine(const QString &name);

// The plain (unreduced) sums of the letter values of a name, as countedName counts it. 64-bit so
// that no name length can overflow them.
struct NameNumbers
{
    qint64 destiny = 0;    // all letters
    qint64 soulUrge = 0;   // vowels A, E, I, O, U; Y only when the name has none of them
    qint64 innerDream = 0; // consonants, Y always included
};

NameNumbers nameNumbers(const QString &name);

} // namespace Lumo
