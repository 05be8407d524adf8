// The example's self-check, for running it without a display (--check): the
// window at two sizes shows exactly the panel's own picture, and the number
// field and the fill type box drive the panel.
#pragma once

#include <QString>

class ExampleWindow;

// Returns an empty string when every check holds, else what went wrong.
QString CheckWindow(ExampleWindow& window);
