#pragma once

// The replica's stand-in for the program's list: the generated forms build a plain QComboBox.
#include <QComboBox>

namespace Lumo {
using SizeCachingComboBox = QComboBox;
} // namespace Lumo
