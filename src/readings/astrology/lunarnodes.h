#pragma once

#include "common/names.h"
#include "common/signchanges.h"

#include <QDate>

#include <optional>
#include <span>

namespace Lumo {

// The North Node's sign on a date from 1 January 1900 to 31 December 2100: the program's table's
// from 1940 to 2009, the computed true node's outside those years. Nothing for any other date.
std::optional<Zodiac::Sign> northNodeSign(const QDate &date);

// Every change of the North Node's sign from 1900 to 2100, to the minute in UT, in time order.
std::span<const SignChangeMoment> northNodeMoments();

} // namespace Lumo
