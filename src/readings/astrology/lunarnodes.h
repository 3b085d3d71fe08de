#pragma once

#include "common/names.h"

#include <QDate>

#include <optional>

namespace Lumo {

// The North Node's sign on a date from 1 January 1900 to 31 December 2100: the program's table's
// from 1940 to 2009, the computed true node's outside those years. Nothing for any other date.
std::optional<Zodiac::Sign> northNodeSign(const QDate &date);

} // namespace Lumo
