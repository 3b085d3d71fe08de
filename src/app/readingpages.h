#pragma once

#include "readings/readings.h"

namespace Lumo {

class InputPage;

// A new input page of the reading, with no parent: the page the reading opens on. Its display
// page follows from it.
InputPage *createInputPage(Reading reading);

} // namespace Lumo
