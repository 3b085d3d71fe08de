/*
 * Builds vendor web page addresses from a base fixed at build time, with the page key appended
 * unescaped.
 */
#include "vendorpages.h"

#include "common/buildconfig.h"

namespace Lumo {

QString vendorPageBase()
{
    return QStringLiteral(LUMO_VENDOR_PAGE_BASE);
}

QUrl vendorPageUrl(const QString &pageKey)
{
    return QUrl(vendorPageBase() + QStringLiteral("ssd.php?page=") + pageKey);
}

} // namespace Lumo
