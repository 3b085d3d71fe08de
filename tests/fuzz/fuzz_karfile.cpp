// Feeds arbitrary bytes to the ".kar" reader and to the character shift: neither may crash,
// hang or read out of bounds, whatever file a user picks by mistake. A saved reading always
// opens again: whatever the reader accepts, saved again, reads back to the same fields.
#include "common/shift.h"
#include "readings/astrology/karfile.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<Lumo::KarFields> fields = Lumo::readKarFile(buffer);
    // An accepted file of the versions this program reads (1 and 2) always has a name, and it
    // holds no control characters; a file of a later version gives its version alone.
    if (fields && fields->version <= 2) {
        if (fields->name.trimmed().isEmpty())
            __builtin_trap();
        for (const QChar c : fields->name) {
            if (c.category() == QChar::Other_Control)
                __builtin_trap();
        }
    } else if (fields && !fields->name.isEmpty()) {
        __builtin_trap();
    }

    buffer.seek(0);
    const Lumo::SavedReadingFile saved = Lumo::readSavedReading(buffer);
    if (saved.reading) {
        // Saved again, in whichever version its name needs, it reads back the same.
        QBuffer again;
        again.setData(Lumo::encodeKarFile(*saved.reading));
        again.open(QIODevice::ReadOnly);
        const Lumo::SavedReadingFile reread = Lumo::readSavedReading(again);
        if (reread.reading != saved.reading)
            __builtin_trap();
    }

    const QString text = QString::fromLatin1(bytes);
    const QString decoded = Lumo::shiftDecode(text);
    // Decoding drops nothing it can map back: encoding the result restores the kept codes.
    if (Lumo::shiftEncode(decoded).size() != decoded.size())
        __builtin_trap();
    return 0;
}
